// libFuzzer target for the settings file: the INI reader, then the checks
// of every value. Nothing may crash; a refused file throws SettingsError
// with a message and installs nothing, an accepted one reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/data/IniFile.h"
#include "core/data/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings::Reset();
    try {
        IniFile ini = IniFile::Parse(text, "fuzz.ini");
        Settings::Apply(ini);
        if (!Settings::IsLoaded()) std::abort();
        if (Settings::StorePageUri() != Settings::StoreDetailsUri() + "?id=" + Settings::StorePackageId())
            std::abort();
    } catch (const SettingsError& e) {
        if (std::string(e.what()).empty() || Settings::IsLoaded()) std::abort();
    }
    return 0;
}
