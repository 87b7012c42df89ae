#pragma once

#include <vector>

namespace Zemra {

// A list of rows, each a list of ints; element [r][c] is the value in row r,
// column c. The solution square of a problem has this form (N rows of N).
using RowList = std::vector<std::vector<int>>;

}  // namespace Zemra
