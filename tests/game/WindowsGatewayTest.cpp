// The store gateway: its first-use values, the support e-mail URI, the URL
// escaping and the social-media page, with the URIs recorded instead of
// opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/Settings.h"
#include "core/services/Services.h"
#include "game/WindowsGateway.h"
#include "platform/services/Uri.h"

namespace {

// Launches a game for the texts and settings the gateway reads, and replaces the opener so that
// URIs land in a list and no browser or mail program starts.
class WindowsGatewayTest : public GameHarness<> {
protected:
    void SetUp() override {
        GameHarness<>::SetUp();
        Launch(4, 11);
        WindowsGateway::ResetForTests();
        Uri::SetOpener([this](const std::string& uri) {
            opened.push_back(uri);
            return true;
        });
    }
    void TearDown() override {
        // The recording opener captures this fixture, so it is replaced before the fixture goes
        // away; a later call would otherwise write into a dead object.
        Uri::SetOpener([](const std::string&) { return true; });
        WindowsGateway::ResetForTests();
        GameHarness<>::TearDown();
    }

    std::vector<std::string> opened;
};

TEST_F(WindowsGatewayTest, StartsWithTheValuesOfItsFirstUse) {
    // Both flags are first set to the opposite of their initial values, so the checks prove that
    // the reset restores them.
    WindowsGateway::FirstRun = false;
    WindowsGateway::ShowRatingMessage = true;
    WindowsGateway::ResetForTests();
    EXPECT_EQ(WindowsGateway::MinWidth, 500);
    EXPECT_TRUE(WindowsGateway::FirstRun);
    EXPECT_FALSE(WindowsGateway::OpenSideMenu);
    EXPECT_FALSE(WindowsGateway::ShowInputDialog);
    EXPECT_FALSE(WindowsGateway::ShowRatingMessage);
    ASSERT_TRUE(WindowsGateway::HostLoaded);
    // The initial action can be called right after a reset and opens no URI.
    WindowsGateway::HostLoaded();
    EXPECT_TRUE(opened.empty());
}

TEST_F(WindowsGatewayTest, TheEmailGoesToTheLocalizedAddressWithTitleVersionAndOneBlank) {
    // The version holds only characters the escaping keeps.
    ASSERT_EQ(GlobalData::Version, "V1.1.0.40");
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        // Emptied for each language, so that exactly one URI per call can be checked.
        opened.clear();
        Services::Texts().SetCurrentLanguage(language);
        WindowsGateway::ShowEmailTask();
        ASSERT_EQ(opened.size(), 1u);
        // The recipient goes into the to field of the query, and the subject ends in one escaped
        // blank after the version.
        EXPECT_EQ(opened[0], "mailto:?to=" + Services::Texts().Text("SupportEmail") + "&subject=Zemra%20V1.1.0.40%20");
        EXPECT_EQ(opened[0], WindowsGateway::EmailTaskUri());
    }
    // Read while German is still the current language from the loop.
    EXPECT_EQ(Services::Texts().Text("SupportEmail"), "support@zemra.example.org");
}

TEST(WindowsGatewayEscapeTest, EscapesEverythingButUnreservedCharactersAndNeverWritesAPlus) {
    struct Case {
        std::string in, out;
    };
    // A blank becomes %20 and a real plus %2B, so no plus is ever written. The percent sign is
    // escaped too, which means escaping a text twice changes it again: %20 turns into %2520. Other
    // characters are escaped byte by byte in UTF-8, so ä gives two groups. The case with a zero
    // byte passes its length, as a plain literal would end at that byte.
    const Case cases[] = {
        {"", ""},
        {"Zemra", "Zemra"},
        {"a b", "a%20b"},
        {"  ", "%20%20"},
        {"a+b", "a%2Bb"},
        {"1+1 = 2", "1%2B1%20%3D%202"},
        {"Zemra V1.1.0.40 ", "Zemra%20V1.1.0.40%20"},
        {"x&y=z?#/", "x%26y%3Dz%3F%23%2F"},
        {"-_.~", "-_.~"},
        {"Rätsel", "R%C3%A4tsel"},
        {"%20", "%2520"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const Case& c : cases) {
        const std::string escaped = WindowsGateway::GetEscapeURL(c.in);
        EXPECT_EQ(escaped, c.out) << c.in;
        EXPECT_EQ(escaped.find('+'), std::string::npos) << c.in;
    }
}

TEST_F(WindowsGatewayTest, TheSocialPageComesFromTheSettings) {
    WindowsGateway::ShowTwitterScreen();
    ASSERT_TRUE(Settings::IsLoaded());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Settings::SocialPageUrl());
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << opened[0];
}

}  // namespace
