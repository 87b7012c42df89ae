#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "ScopedEnv.h"
#include "core/data/StoredValue.h"
#include "core/services/FixedCulture.h"
#include "core/services/Services.h"
#include "core/util/FloatText.h"
#include "platform/services/SystemLocale.h"

namespace {

TEST(SystemLocaleTest, LanguageAndSeparatorFollowTheCultureName) {
    struct Case {
        const char* culture;
        const char* language;
        const char* separator;
    };
    const Case cases[] = {
        {"de-DE", "German", ","}, {"de-AT", "German", ","}, {"de", "German", ","}, {"DE", "German", ","},
        // Switzerland writes a decimal point, in German as in Italian.
        {"de_CH", "German", "."}, {"it-CH", "English", "."}, {"it-IT", "English", ","},
        {"en-US", "English", "."}, {"en-GB", "English", "."}, {"en-ZA", "English", ","},
        {"fr-FR", "English", ","}, {"fr_CA", "English", ","}, {"es-ES", "English", ","}, {"es-MX", "English", "."},
        {"es-419", "English", "."}, {"pt-BR", "English", ","}, {"ru", "English", ","}, {"sr-Latn-RS", "English", ","},
        {"nl-NL", "English", ","}, {"ja-JP", "English", "."}, {"zh-CN", "English", "."},
        {"dee", "English", "."},  // not German just because it starts with "de"
        {"", "English", "."},     // the invariant culture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLocale::LanguageOf(c.culture), c.language) << c.culture;
        EXPECT_EQ(SystemLocale::DecimalSeparatorOf(c.culture), c.separator) << c.culture;
        DeviceCulture culture(c.culture);
        EXPECT_EQ(culture.DecimalSeparator(), c.separator) << c.culture;
    }
}

// The culture name SDL's first preferred locale gives, as the game named it
// before it read the desktop's locale itself.
std::string SdlCultureName() {
    std::string name;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            name = locales[0].language;
            if (locales[0].country && *locales[0].country) name += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
    }
    return name == "C" || name == "POSIX" ? "" : name;
}

// The game and the tool read the desktop's locale without SDL; they must
// name the culture SDL names, odd settings included, so that stored numbers
// keep their separator.
TEST(SystemLocaleTest, ReadsTheDesktopLocaleAsSdlDoes) {
    const struct {
        const char* lang;
        const char* language;
        const char* expected;
    } cases[] = {
        {"de_AT.UTF-8", nullptr, "de-AT"},
        {nullptr, "de_AT", "de-AT"},
        {"en_GB.UTF-8", "de_DE:fr", "en-GB"},  // LANG comes first
        {"C", "fr_FR:en", "fr-FR"},            // the plain C entry is passed over
        {"C.UTF-8", nullptr, ""},
        {"POSIX", nullptr, ""},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {"sr_RS@latin", nullptr, "sr-RS"},
        {"de_AT@euro.x", nullptr, "de-AT"},
        {":de_CH", nullptr, "de-CH"},
        {"de-DE", nullptr, "de-DE"},
        {"_DE", nullptr, "_DE"},
        {"de_", nullptr, "de"},
        {"de_DE_x", nullptr, "de-x"},
        {"  de_DE", nullptr, "de-DE"},
        {"de DE_CH x", nullptr, "de-CH"},
        {"de,fr_FR", nullptr, "de"},
        {",de", nullptr, ",de"},
        {"@x:.y:fr_BE", nullptr, "fr-BE"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_DE",
         nullptr, nullptr},
    };
    const ScopedEnv lang("LANG", nullptr), language("LANGUAGE", nullptr);
    for (const auto& c : cases) {
        lang.Set(c.lang);
        language.Set(c.language);
        const std::string where = std::string(c.lang ? c.lang : "(unset)") + " / " + (c.language ? c.language : "(unset)");
        const std::string ours = SystemLocale::CultureName();
        EXPECT_EQ(ours, SdlCultureName()) << where;
        if (c.expected) {
            EXPECT_EQ(ours, c.expected) << where;
        }
    }
    lang.Set("de_AT.UTF-8");
    EXPECT_EQ(SystemLocale::SystemLanguage(), "German");
    lang.Set("en_GB.UTF-8");
    EXPECT_EQ(SystemLocale::SystemLanguage(), "English");
}

// The plain "C" and "POSIX" locales are the invariant culture: no name, so
// no country code (it stays 0), the point as decimal separator.
TEST(SystemLocaleTest, ThePlainLocalesAreTheInvariantCulture) {
    const ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr),
        lang("LANG", nullptr);
    for (const char* plain : {"C", "POSIX", "C.UTF-8"}) {
        lang.Set(plain);
        EXPECT_EQ(SystemLocale::CultureName(), "") << plain;
        EXPECT_EQ(SystemLocale::SystemLanguage(), "English") << plain;
        DeviceCulture culture;
        EXPECT_EQ(culture.Name(), "") << plain;
        EXPECT_EQ(culture.DecimalSeparator(), ".") << plain;
    }
    lang.Set("fr_FR.UTF-8");
    EXPECT_EQ(SystemLocale::CultureName(), "fr-FR");
    EXPECT_EQ(DeviceCulture().DecimalSeparator(), ",");
}

// Stored floats are written and read in the device culture's number format.
TEST(SystemLocaleTest, StoredFloatsUseTheDeviceCulturesSeparator) {
    const struct {
        const char* culture;
        const char* written;
    } cases[] = {{"fr-FR", "0,75"}, {"de-AT", "0,75"}, {"en-US", "0.75"}, {"de-CH", "0.75"}, {"", "0.75"}};
    for (const auto& c : cases) {
        Services::SetCulture(std::make_shared<DeviceCulture>(c.culture));
        EXPECT_EQ(FloatText::Format(0.75f), c.written) << c.culture;
        float back = 0;
        EXPECT_TRUE(StoredValue::ParseFloat(c.written, back)) << c.culture;
        EXPECT_EQ(back, 0.75f) << c.culture;
    }
    Services::SetCulture(std::make_shared<FixedCulture>());
}

}  // namespace
