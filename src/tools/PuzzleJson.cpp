/*
 * Streams a generated puzzle through a JsonWriter in one fixed key order; the string form runs the
 * same function over a local buffer.
 */
#include "PuzzleJson.h"

namespace ZemraTool {

void WritePuzzleJson(JsonWriter& writer, const Zemra::ZemraGenerator& generator, std::int32_t seed) {
    // The generator must hold a problem by now, since everything but the seed and the draw count
    // is read through this reference.
    const Zemra::Problem& problem = *generator.Problem();
    writer.BeginObject().Key("size").Value(problem.GetSize()).Key("seed").Value(seed);
    writer.Key("solution").BeginArray();
    for (const auto& row : problem.TheSolution()) writer.IntArray(row);
    writer.EndArray();
    writer.Key("cages").BeginArray();
    for (const auto& cage : problem.GetCages()) {
        writer.BeginObject()
            .Key("id")
            .Value(cage->Id())
            .Key("kind")
            .Value(cage->GetKindName())
            .Key("total")
            .Value(cage->GetTotal())
            .Key("cells")
            .IntArray(cage->GetCells())
            .EndObject();
    }
    writer.EndArray();
    writer.Key("draws").Value(generator.Random().Draws()).EndObject();
}

std::string PuzzleJson(const Zemra::ZemraGenerator& generator, std::int32_t seed) {
    std::string out;
    // The writer fills out by reference, so out is declared first and outlives it.
    JsonWriter writer(out);
    WritePuzzleJson(writer, generator, seed);
    return out;
}

}  // namespace ZemraTool
