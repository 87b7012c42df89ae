#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/data/StoredValue.h"
#include "core/services/FixedCulture.h"
#include "core/services/Services.h"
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

TEST(SystemLocaleTest, ReadsThePlatformsPreferredLocale) {
    // SDL reads the desktop's locale from LANGUAGE, then LC_ALL, LC_MESSAGES
    // and LANG.
    const char* saved = std::getenv("LANGUAGE");
    std::string keep = saved ? saved : "";
    setenv("LANGUAGE", "de_AT", 1);
    EXPECT_EQ(SystemLocale::CultureName(), "de-AT");
    EXPECT_EQ(SystemLocale::SystemLanguage(), "German");
    setenv("LANGUAGE", "en_GB", 1);
    EXPECT_EQ(SystemLocale::CultureName(), "en-GB");
    EXPECT_EQ(SystemLocale::SystemLanguage(), "English");
    if (saved) setenv("LANGUAGE", keep.c_str(), 1); else unsetenv("LANGUAGE");
}

// The plain "C" and "POSIX" locales are the invariant culture: no name, so
// no country code (it stays 0), the point as decimal separator.
TEST(SystemLocaleTest, ThePlainLocalesAreTheInvariantCulture) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string kept[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        kept[i] = v ? v : "";
        unsetenv(names[i]);
    }
    for (const char* plain : {"C", "POSIX", "C.UTF-8"}) {
        setenv("LANG", plain, 1);
        EXPECT_EQ(SystemLocale::CultureName(), "") << plain;
        EXPECT_EQ(SystemLocale::SystemLanguage(), "English") << plain;
        DeviceCulture culture;
        EXPECT_EQ(culture.Name(), "") << plain;
        EXPECT_EQ(culture.DecimalSeparator(), ".") << plain;
    }
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLocale::CultureName(), "fr-FR");
    EXPECT_EQ(DeviceCulture().DecimalSeparator(), ",");
    for (int i = 0; i < 4; ++i) {
        if (had[i]) setenv(names[i], kept[i].c_str(), 1); else unsetenv(names[i]);
    }
}

// Stored floats are written and read in the device culture's number format.
TEST(SystemLocaleTest, StoredFloatsUseTheDeviceCulturesSeparator) {
    const struct {
        const char* culture;
        const char* written;
    } cases[] = {{"fr-FR", "0,75"}, {"de-AT", "0,75"}, {"en-US", "0.75"}, {"de-CH", "0.75"}, {"", "0.75"}};
    for (const auto& c : cases) {
        Services::SetCulture(std::make_shared<DeviceCulture>(c.culture));
        EXPECT_EQ(StoredValue::FormatFloat(0.75f), c.written) << c.culture;
        float back = 0;
        EXPECT_TRUE(StoredValue::ParseFloat(c.written, back)) << c.culture;
        EXPECT_EQ(back, 0.75f) << c.culture;
    }
    Services::SetCulture(std::make_shared<FixedCulture>());
}

}  // namespace
