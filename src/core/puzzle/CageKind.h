#pragma once

#include <string_view>

namespace Zemra {

// The kinds of cage; Bare is the placeholder and scratch cage.
enum class CageKind { Bare, Addition, Multiplication, Subtraction, Division, Modulo, Unit };

// "AdditionCage", "MultiplicationCage", ...; "Cage" for a bare cage.
std::string_view KindName(CageKind kind);
// The text after the total in a clue: " (+)", " (×)", " (-)", " (÷)", " %",
// " " (one space) for a unit cage, nothing for a bare cage.
std::string_view ClueSuffix(CageKind kind);

}  // namespace Zemra
