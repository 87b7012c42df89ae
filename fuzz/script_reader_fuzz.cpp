// libFuzzer target for the reader of the game's --script files. Nothing may
// crash; a refused script names its line and yields no commands, an
// accepted one has commands with line numbers in file order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Script script;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Engine::Script::Parse(text, "fuzz.txt", script, error)) {
        if (error.rfind("script fuzz.txt line ", 0) != 0 || !script.Lines().empty()) std::abort();
        return 0;
    }
    int last = 0;
    for (const auto& line : script.Lines()) {
        if (line.number <= last) std::abort();
        last = line.number;
    }
    return 0;
}
