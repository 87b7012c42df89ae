#pragma once

#include <cstdint>
#include <string>

#include "core/util/JsonWriter.h"
#include "core/puzzle/ZemraGenerator.h"

namespace ZemraTool {

// Writes the generator's puzzle as one JSON object:
// {"size":N,"seed":S,"solution":[[row 0],...],"cages":[{"id":0,"kind":"...",
// "total":T,"cells":[...]},...],"draws":D} with the cages in id order, the
// cells in cage order and draws the RandomInt outputs the construction used.
void WritePuzzleJson(JsonWriter& writer, const Zemra::ZemraGenerator& generator, std::int32_t seed);
// The same object as a string.
std::string PuzzleJson(const Zemra::ZemraGenerator& generator, std::int32_t seed);

}  // namespace ZemraTool
