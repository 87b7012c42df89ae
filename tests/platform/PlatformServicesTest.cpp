/*
 * Runs PlatformServices::Install on a folder of small files made for each test, then checks what
 * the installed services, the log and Uri::Open do. SdlLogCapture replaces SDL's log function, so
 * it has to exist before the call whose output is checked. The services, the URI opener and SDL's
 * log function are shared by the whole process: TearDown resets the first two, and the capture's
 * destructor puts the third back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Services.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/Uri.h"

namespace {

// Captures what reaches SDL's log while it lives.
class SdlLogCapture {
public:
    SdlLogCapture() {
        // The function in use is saved before it is replaced, because the destructor needs it.
        SDL_LogGetOutputFunction(&previous, &previousData);
        SDL_LogSetOutputFunction(&SdlLogCapture::Write, this);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(previous, previousData); }

    std::vector<std::pair<SDL_LogPriority, std::string>> lines;

private:
    // SDL takes a plain function pointer, so this is static and finds its object through the user
    // data given at registration.
    static void Write(void* self, int, SDL_LogPriority priority, const char* message) {
        static_cast<SdlLogCapture*>(self)->lines.emplace_back(priority, message);
    }
    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
};

class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests of one run out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("zemra-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "resources");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // An opener may hold references to a test's local variables, so it must not outlive the
        // test.
        Uri::SetOpener(nullptr);
        Services::Reset();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    PlatformServices::Options Options(bool headless = false) { return {dir.string(), headless}; }

    std::filesystem::path dir;
};

TEST_F(PlatformServicesTest, InstallsTextsResourcesAndTheSdlLog) {
    Write("localization.tsv", "key\tEnglish\tGerman\nTitle\tZemra\tZemra\nHint\tHint\tTipp\n");
    Write("resources/4x4seeds.txt", "1234 5\n");
    SdlLogCapture log;
    EXPECT_TRUE(PlatformServices::Install(Options()));
    EXPECT_EQ(Services::Texts().Text("Hint"), "Hint");
    // The English text equals its key, so only the German one proves that the table was read.
    Services::Texts().SetCurrentLanguage("German");
    EXPECT_EQ(Services::Texts().Text("Hint"), "Tipp");
    EXPECT_EQ(Services::Resources().LoadText("4x4seeds"), "1234 5\n");

    Services::Logger().Info("plain line");
    Services::Logger().Error("error line");
    // Exactly two lines: Install itself must log nothing when all goes well.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], std::make_pair(SDL_LOG_PRIORITY_INFO, std::string("plain line")));
    EXPECT_EQ(log.lines[1], std::make_pair(SDL_LOG_PRIORITY_ERROR, std::string("error line")));
}

TEST_F(PlatformServicesTest, DamagedOrMissingTableIsLoggedAndTheGameStillRuns) {
    Write("localization.tsv", "key\tEnglish\tGerman\nHint\tHint\tTipp\nBroken line without tabs\n");
    {
        SdlLogCapture log;
        EXPECT_FALSE(PlatformServices::Install(Options()));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, SDL_LOG_PRIORITY_ERROR);
        EXPECT_NE(log.lines[0].second.find("localization.tsv line 3"), std::string::npos) << log.lines[0].second;
        EXPECT_EQ(Services::Texts().Text("Hint"), "Hint");
    }
    std::filesystem::remove(dir / "localization.tsv");
    // A new capture starts with no lines, so the count below belongs to the second Install alone.
    SdlLogCapture log;
    EXPECT_FALSE(PlatformServices::Install(Options()));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("cannot read"), std::string::npos);
    EXPECT_EQ(Services::Texts().Text("Hint"), "Hint");  // the key stands in for its text
}

TEST_F(PlatformServicesTest, HeadlessRunsOnlyLogTheUrisTheyWouldOpen) {
    // A table with only its header is enough to keep Install from logging, which leaves the URI as
    // the single line.
    Write("localization.tsv", "key\tEnglish\n");
    SdlLogCapture log;
    PlatformServices::Install(Options(true));
    EXPECT_TRUE(Uri::Open("https://zemra.example.org/privacy"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("https://zemra.example.org/privacy"), std::string::npos);
}

TEST_F(PlatformServicesTest, UriOpenerReceivesTheUriAndEmptyOnesAreRefused) {
    std::vector<std::string> opened;
    Uri::SetOpener([&](const std::string& uri) {
        opened.push_back(uri);
        return true;
    });
    EXPECT_TRUE(Uri::Open("mailto:?to=support@zemra.example.org&subject=Zemra V1 "));
    EXPECT_FALSE(Uri::Open(""));
    // The URI arrives character for character, with its blank at the end, and the empty one never
    // reaches the opener.
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:?to=support@zemra.example.org&subject=Zemra V1 "}));
}

}  // namespace
