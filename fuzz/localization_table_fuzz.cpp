// libFuzzer target for the localization table (tab-separated texts). Nothing
// may crash; every refused line is reported, and every key read has a text
// in every language of the header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/TsvLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TsvLocalization table;
    std::vector<std::string> errors;
    const bool clean = table.Parse(std::string_view(reinterpret_cast<const char*>(data), size), errors);
    if (clean != errors.empty()) std::abort();
    for (const auto& key : table.Keys()) {
        for (const auto& language : table.Languages())
            if (!table.Find(language, key)) std::abort();
        (void)table.Text(key);
    }
    return 0;
}
