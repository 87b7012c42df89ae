#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/services/SystemLocale.h"

namespace {

TEST(SystemLocaleTest, LanguageAndSeparatorFollowTheCultureName) {
    struct Case {
        const char* culture;
        const char* language;
        const char* separator;
    };
    const Case cases[] = {
        {"de-DE", "German", ","}, {"de-AT", "German", ","}, {"de_CH", "German", ","}, {"de", "German", ","},
        {"en-US", "English", "."}, {"en-GB", "English", "."}, {"fr-FR", "English", "."},
        {"dee", "English", "."},  // not German just because it starts with "de"
        {"", "English", "."},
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

}  // namespace
