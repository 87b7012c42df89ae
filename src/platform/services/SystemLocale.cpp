#include "platform/services/SystemLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#if ZEMRA_SDL_LOCALE
#include <SDL.h>
#endif

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The language subtag of a culture name, lower case: "de" of "de-AT", "de_CH"
// and "DE".
std::string LanguageSubtag(const std::string& cultureName) {
    return Lower(cultureName.substr(0, cultureName.find_first_of("-_")));
}

// The region subtag, lower case: the first later subtag of two letters or
// three digits ("at" of "de-AT", "rs" of "sr-Latn-RS", "419" of "es-419");
// empty when there is none.
std::string RegionSubtag(const std::string& cultureName) {
    std::size_t start = cultureName.find_first_of("-_");
    while (start != std::string::npos) {
        const std::size_t end = cultureName.find_first_of("-_", start + 1);
        const std::string part = cultureName.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        const bool letters = part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
                             std::isalpha(static_cast<unsigned char>(part[1]));
        const bool digits = part.size() == 3 && std::all_of(part.begin(), part.end(), [](unsigned char c) {
                                return std::isdigit(c) != 0;
                            });
        if (letters || digits) return Lower(part);
        start = end;
    }
    return "";
}

// Languages whose number format writes a decimal comma in all their regions
// but those listed below (the common locale data of the desktop and phone
// platforms).
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "fy",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "nb", "nl", "nn",
    "no", "pl", "pt", "rm", "ro", "ru", "se", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
};

// Regions whose separator differs from their language's.
struct RegionRule {
    std::string_view language;
    std::string_view region;
    const char* separator;
};
constexpr RegionRule kRegionRules[] = {
    {"de", "ch", "."}, {"de", "li", "."}, {"it", "ch", "."},  {"es", "mx", "."}, {"es", "us", "."},
    {"es", "419", "."}, {"es", "pr", "."}, {"es", "do", "."}, {"es", "gt", "."}, {"es", "hn", "."},
    {"es", "ni", "."}, {"es", "pa", "."}, {"es", "sv", "."}, {"es", "ph", "."}, {"en", "za", ","},
    {"en", "be", ","}, {"en", "de", ","}, {"en", "at", ","}, {"en", "dk", ","}, {"en", "fi", ","},
    {"en", "nl", ","}, {"en", "se", ","}, {"en", "si", ","},
};

bool IsInvariant(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX";
}

#if !ZEMRA_SDL_LOCALE
// The desktop's preferred locales read the way the SDL library reads them,
// so that the game and the command-line tool (which does not load SDL) name
// the same culture: LANG, then the fallbacks in LANGUAGE, ':' between
// entries; each entry loses its encoding (".UTF-8") and modifier ("@euro"),
// and the plain "C" entry is passed over. Of the first remaining entry, the
// language runs to the first '_' or blank (never empty), the country from
// after the last '_' to the next blank or ','.
struct PreferredLocale {
    std::string language;
    std::string country;
};

// The library keeps each of the two texts in 128 bytes.
constexpr std::size_t LocaleTextLimit = 127;

void AppendLimited(std::string& text, std::string_view more) {
    text.append(more.substr(0, LocaleTextLimit - std::min(LocaleTextLimit, text.size())));
}

std::optional<PreferredLocale> FirstPreferredLocale() {
    std::string raw;
    if (const char* lang = std::getenv("LANG")) AppendLimited(raw, lang);
    if (const char* language = std::getenv("LANGUAGE")) {
        if (!raw.empty()) AppendLimited(raw, ":");
        AppendLimited(raw, language);
    }
    std::string list;
    std::size_t start = 0;
    while (start <= raw.size()) {
        std::size_t end = raw.find(':', start);
        if (end == std::string::npos) end = raw.size();
        std::string entry = raw.substr(start, end - start);
        entry = entry.substr(0, entry.find('.'));
        entry = entry.substr(0, entry.find('@'));
        if (!entry.empty() && entry != "C") {
            if (!list.empty()) AppendLimited(list, ",");
            AppendLimited(list, entry);
        }
        start = end + 1;
    }
    std::size_t at = list.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    PreferredLocale locale;
    std::size_t languageEnd = std::string::npos, countryStart = std::string::npos, countryEnd = std::string::npos;
    for (std::size_t i = at + 1; i < list.size() && list[i] != ','; ++i) {
        if (list[i] == '_' || list[i] == ' ') {
            if (languageEnd == std::string::npos) languageEnd = i;
            if (countryStart != std::string::npos && countryEnd == std::string::npos) countryEnd = i;
            if (list[i] == '_') countryStart = i + 1, countryEnd = std::string::npos;
        }
    }
    const std::size_t entryEnd = std::min(list.find(',', at + 1), list.size());
    locale.language = list.substr(at, std::min(languageEnd, entryEnd) - at);
    if (countryStart != std::string::npos)
        locale.country = list.substr(countryStart, std::min(countryEnd, entryEnd) - countryStart);
    return locale;
}
#endif

}  // namespace

std::string SystemLocale::CultureName() {
    std::string name;
#if ZEMRA_SDL_LOCALE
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
#else
    if (const auto locale = FirstPreferredLocale()) {
        name = locale->language;
        if (!locale->country.empty()) name += "-" + locale->country;
    }
#endif
    if (IsInvariant(name)) return "";
    return name;
}

std::string SystemLocale::LanguageOf(const std::string& cultureName) {
    return LanguageSubtag(cultureName) == "de" ? "German" : "English";
}

std::string SystemLocale::SystemLanguage() { return LanguageOf(CultureName()); }

std::string SystemLocale::DecimalSeparatorOf(const std::string& cultureName) {
    const std::string language = LanguageSubtag(cultureName);
    const std::string region = RegionSubtag(cultureName);
    for (const RegionRule& rule : kRegionRules)
        if (rule.language == language && rule.region == region) return rule.separator;
    const bool comma = std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages), language) != std::end(kCommaLanguages);
    return comma ? "," : ".";
}
