// zemra-puzzle json: the puzzle of a (size, seed) as one JSON line, or one
// line per seed of a range.
#include <cstdio>
#include <string>

#include "CommandRegistry.h"
#include "PuzzleJson.h"
#include "ToolArgs.h"

namespace ZemraTool {

namespace {

int Run(const Args& input) {
    Args args = input;
    const bool mod = TakeFlag(args, "--mod");
    const auto [from, to, range] = TakeSeeds(args, "json");
    const int size = ParseSize(args[0]);

    std::string out;
    out.reserve(1 << 16);
    for (std::int64_t number = from; number <= to; ++number) {
        const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        const Zemra::ZemraGenerator generator(size, seed, mod);
        JsonWriter writer(out);
        WritePuzzleJson(writer, generator, seed);
        out += '\n';
        if (out.size() > (1 << 16) - 4096) {
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) return 1;
            out.clear();
        }
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) return 1;
    return 0;
}

const RegisterCommand registration("json", {"json SIZE SEED [--mod]", "json SIZE --seeds FROM TO [--mod]"}, Run);

}  // namespace

}  // namespace ZemraTool
