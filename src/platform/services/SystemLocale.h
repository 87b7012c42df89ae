#pragma once

#include <string>

#include "core/services/Culture.h"

// The device's language and culture, from the first of the system's
// preferred locales (the desktop's LANG and LANGUAGE, read as the SDL
// library reads them; the phone's settings through SDL).
class SystemLocale {
public:
    // The culture name of the first preferred locale: language and country
    // joined by '-' ("de-DE", "en-GB"), the language alone when no country
    // is given ("de"), and the invariant culture's empty name when the
    // platform reports none or the plain "C"/"POSIX" locale (no country:
    // the player's country code stays 0).
    static std::string CultureName();
    // "German" when the culture's language is German, else "English": the
    // game's two interface languages.
    static std::string SystemLanguage();
    // The same two rules for a given culture name.
    static std::string LanguageOf(const std::string& cultureName);
    // The decimal separator of a culture's number format: "," for the
    // languages that write a decimal comma ("de-DE", "de-AT", "fr-FR",
    // "es-ES", "pt-BR", "ru", ...) except in the regions that write a point
    // ("de-CH", "es-MX", ...), and the reverse for a few ("en-ZA"); "." for
    // every other culture and for the invariant one ("").
    static std::string DecimalSeparatorOf(const std::string& cultureName);
};

// The device culture, fixed when it is made (the default: the system's).
class DeviceCulture : public Culture {
public:
    DeviceCulture() : DeviceCulture(SystemLocale::CultureName()) {}
    explicit DeviceCulture(std::string cultureName)
        : name(std::move(cultureName)), separator(SystemLocale::DecimalSeparatorOf(name)) {}
    std::string Name() const override { return name; }
    std::string DecimalSeparator() const override { return separator; }

private:
    std::string name;
    std::string separator;
};
