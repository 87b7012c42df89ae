#include "platform/services/SystemLocale.h"

#include <SDL.h>

namespace {
bool IsGerman(const std::string& cultureName) {
    std::string lang = cultureName.substr(0, cultureName.find_first_of("-_"));
    return lang == "de" || lang == "DE";
}
}  // namespace

std::string SystemLocale::CultureName() {
    std::string name;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            name = locales[0].language;
            if (locales[0].country != nullptr && locales[0].country[0] != '\0') {
                name += "-";
                name += locales[0].country;
            }
        }
        SDL_free(locales);
    }
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    return name;
}

std::string SystemLocale::LanguageOf(const std::string& cultureName) {
    return IsGerman(cultureName) ? "German" : "English";
}

std::string SystemLocale::SystemLanguage() { return LanguageOf(CultureName()); }

std::string SystemLocale::DecimalSeparatorOf(const std::string& cultureName) {
    return IsGerman(cultureName) ? "," : ".";
}
