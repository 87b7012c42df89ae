// Export and import of the progress from the information screen, where a
// FileExchange is installed (the browser): the file handed out is the dump
// of the store; a chosen file is checked, asked about, written whole or not
// at all, and the main menu starts anew on it. A fake exchange stands in for
// the page's download and file picker.
//
// Sections: fixture; buttons; export; import; refused files; refused writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/data/PlayerData.h"
#include "core/data/ProgressFile.h"
#include "core/data/SaveSnapshot.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "core/util/DateTime.h"
#include "game/GameApp.h"
#include "game/panels/menu/InfoScreen.h"
#include "game/panels/parts/InputDialog.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/services/FileExchange.h"

namespace {

// ---- Fixture -------------------------------------------------------------------

// The page's download and file picker: offered files are kept, a choice
// waits until the test answers it.
class FakeExchange : public FileExchange {
public:
    struct Offered {
        std::string name, mime, text;
    };
    bool Offer(const std::string& name, const std::string& mime, const std::string& text,
               std::string& error) override {
        if (refuseOffer) {
            error = "downloads are blocked";
            return false;
        }
        offered.push_back({name, mime, text});
        return true;
    }
    void Choose(const std::string& accept, std::size_t limit, ChosenAction done) override {
        chosenAccept = accept;
        chosenLimit = limit;
        waiting = std::move(done);
    }
    // The player picks a file; false when nothing asked for one.
    bool Answer(const Chosen& file) {
        if (!waiting) return false;
        ChosenAction done = std::move(waiting);
        waiting = nullptr;
        done(file);
        return true;
    }

    std::vector<Offered> offered;
    bool refuseOffer = false;
    std::string chosenAccept;
    std::size_t chosenLimit = 0;
    ChosenAction waiting;
};

class ProgressExchangeTest : public GameHarness<> {
protected:
    void SetUp() override {
        GameHarness<>::SetUp();
        exchange = std::make_shared<FakeExchange>();
        FileExchange::Install(exchange);
    }
    void TearDown() override {
        GameHarness<>::TearDown();
        FileExchange::Install(nullptr);
    }
    // The main menu on a store with this player's progress: level 5 of 4x4
    // open, English, and a saved 6x6 game.
    void ToMenu(const std::string& language = "English") {
        GameApp::Options options;
        options.startInMenu = true;
        app = GameApp::StartHeadless(options);
        store = std::make_shared<MemoryPreferenceStore>();
        Services::SetStore(store);
        PlayerData::LevelPointer[0] = 5;
        PlayerData::PreferredLanguage = language;
        ASSERT_TRUE(PlayerData::SavePlayerData());
        ASSERT_TRUE(PlayerData::GameData(6, 321, 2, 3).Save());
        PlayerData::ResetToDefaults();
        Frame(3);
        ASSERT_NE(Find<MainMenu>(), nullptr);
    }
    InfoScreen& OpenInfo() {
        Find<MainMenu>()->ShowInstructionsAction();
        Frame(30);
        InfoScreen* info = Find<InfoScreen>();
        EXPECT_NE(info, nullptr);
        return *info;
    }
    // The file of another player: level 9 of 4x4 open, German, a saved 5x5
    // game. Built in a store of its own; this player's store stays as it is.
    std::string OtherPlayersFile() {
        const std::vector<std::string> profile = PlayerData::StoredEntries();
        Services::SetStore(std::make_shared<MemoryPreferenceStore>());
        PlayerData::LevelPointer[0] = 9;
        PlayerData::PreferredLanguage = "German";
        EXPECT_TRUE(PlayerData::SavePlayerData());
        EXPECT_TRUE(PlayerData::GameData(5, 77, 4, 3).Save());
        SaveSnapshot snapshot;
        std::string error;
        EXPECT_TRUE(SaveSnapshot::Read(snapshot, error)) << error;
        Services::SetStore(store);
        PlayerData::ApplyStoredEntries(profile);
        return ProgressFile::Write(snapshot);
    }
    // The store's progress as a file.
    static std::string Dump() {
        SaveSnapshot snapshot;
        std::string error;
        EXPECT_TRUE(SaveSnapshot::Read(snapshot, error)) << error;
        return ProgressFile::Write(snapshot);
    }
    // Import chosen, then the file given as the player's choice.
    void Choose(InfoScreen& info, const std::string& bytes, const std::string& readError = "") {
        Click(info.Owner(), "Card/ImportButton");
        Frame();
        ASSERT_TRUE(exchange->Answer({"progress.json", bytes, readError}));
        Frame(2);
    }

    std::shared_ptr<FakeExchange> exchange;
    std::shared_ptr<MemoryPreferenceStore> store;
};

// ---- Buttons ---------------------------------------------------------------------

TEST_F(ProgressExchangeTest, TheButtonsShowOnlyWhereFilesCanBeExchangedInEitherLanguage) {
    for (const std::string language : {"English", "German"}) {
        SCOPED_TRACE(language);
        ToMenu(language);
        InfoScreen& info = OpenInfo();
        EXPECT_EQ(TextOf(info.exportText), Services::Texts().Text("ExportProgress"));
        EXPECT_EQ(TextOf(info.importText), Services::Texts().Text("ImportProgress"));
        EXPECT_EQ(TextOf(info.importText), language == "English" ? "Import progress" : "Fortschritt importieren");
        app.reset();
    }
    FileExchange::Install(nullptr);
    ToMenu();
    InfoScreen& info = OpenInfo();
    EXPECT_EQ(info.Owner().Find("Card/ExportButton"), nullptr);
    EXPECT_EQ(info.Owner().Find("Card/ImportButton"), nullptr);
    EXPECT_NE(info.Owner().Find("Card/CreditsButton"), nullptr);
}

// ---- Export ----------------------------------------------------------------------

TEST_F(ProgressExchangeTest, ExportHandsOutTheDumpOfTheStoreAndChangesNothing) {
    ToMenu();
    InfoScreen& info = OpenInfo();
    const auto before = store->Values();
    const std::vector<std::string> inMemory = PlayerData::StoredEntries();
    Click(info.Owner(), "Card/ExportButton");
    Frame();
    ASSERT_EQ(exchange->offered.size(), 1u);
    const FakeExchange::Offered& file = exchange->offered[0];
    const DateTime today(Services::Time().NowTicks());
    char name[40];
    std::snprintf(name, sizeof name, "zemra-progress-%04d-%02d-%02d.json", today.Year(), today.Month(), today.Day());
    EXPECT_EQ(file.name, name);
    EXPECT_EQ(file.mime, "application/json");
    EXPECT_EQ(file.text, Dump());
    // The file reads back as what the store holds: level 5 open, the saved 6x6 game.
    SaveSnapshot back;
    std::string error;
    ASSERT_TRUE(ProgressFile::Read(file.text, file.name, back, error)) << error;
    EXPECT_TRUE(back.Check(error)) << error;
    EXPECT_NE(file.text.find("\"LevelPointer\":[\"5\""), std::string::npos) << file.text;
    EXPECT_NE(file.text.find("\"Size\":\"6\""), std::string::npos) << file.text;
    EXPECT_EQ(store->Values(), before);
    EXPECT_EQ(PlayerData::StoredEntries(), inMemory);
    EXPECT_EQ(TopDialog(), nullptr);

    // A browser that refuses the download says why.
    exchange->refuseOffer = true;
    Click(info.Owner(), "Card/ExportButton");
    Frame();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TextOf(TopDialog()->questionText),
              "The progress could not be exported: downloads are blocked");
}

// ---- Import ----------------------------------------------------------------------

TEST_F(ProgressExchangeTest, ImportAsksThenReplacesTheProgressAndTheMenuStartsAnewOnIt) {
    ToMenu();
    const std::string file = OtherPlayersFile();
    const auto before = store->Values();
    InfoScreen& info = OpenInfo();
    Choose(info, file);
    EXPECT_EQ(exchange->chosenAccept, ".json,application/json");
    EXPECT_EQ(exchange->chosenLimit, ProgressFile::MaxBytes);

    // Cancel keeps everything.
    InputDialog* ask = TopDialog();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(TextOf(ask->questionText), Services::Texts().Text("ImportProgressWarning"));
    ask->cancelButton->Click();
    Frame(2);
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_EQ(store->Values(), before);

    // Yes writes the file's progress, and says so in the file's language.
    Choose(info, file);
    ASSERT_NE(TopDialog(), nullptr);
    TopDialog()->yesButton->Click();
    Frame(2);
    EXPECT_EQ(Dump(), file);
    EXPECT_EQ(PlayerData::LevelPointer[0], 9);
    InputDialog* done = TopDialog();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(TextOf(done->questionText), "Dein Fortschritt wurde importiert.");
    EXPECT_FALSE(done->cancelButton->Owner().ShownInTree());
    done->yesButton->Click();
    Frame(5);
    EXPECT_EQ(Engine::SceneManager::Current(), "MainMenu");
    EXPECT_EQ(Find<InfoScreen>(), nullptr);
    EXPECT_EQ(Services::Texts().CurrentLanguage(), "German");
    EXPECT_EQ(Dump(), file);
}

// ---- Refused files ---------------------------------------------------------------

TEST_F(ProgressExchangeTest, AFileThatIsNotAGoodDumpIsRefusedWithItsFaultAndNothingChanges) {
    ToMenu();
    const std::string good = OtherPlayersFile();
    std::string badValue = good;
    badValue.replace(badValue.find("\"LevelPointer\":[\"9\""), 19, "\"LevelPointer\":[\"x\"");
    std::string noGame = good.substr(0, good.find(",\"SaveGame\"")) + "}";
    struct Case {
        const char* what;
        std::string bytes;
        std::string readError;
        const char* fault;  // a part of the text shown
    };
    const std::vector<Case> cases = {
        {"not JSON", "hello", "", "progress.json: "},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, "", "byte-order mark"},
        {"an unknown member", "{\"PlayerData\":{},\"Other\":1}", "", "unknown member \"Other\""},
        {"no saved game member", noGame, "", "SaveGame is missing"},
        {"a bad value", badValue, "", "LevelPointer"},
        {"larger than 1 MiB", std::string(ProgressFile::MaxBytes + 1, ' '), "", "larger than 1048576 bytes"},
        {"unreadable", "", "NotReadableError", "progress.json: NotReadableError"},
    };
    InfoScreen& info = OpenInfo();
    const auto before = store->Values();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(info, c.bytes, c.readError);
        InputDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        const std::string text = TextOf(dialog->questionText);
        EXPECT_EQ(text.rfind("The progress could not be imported: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.fault), std::string::npos) << text;
        EXPECT_EQ(Caption(dialog->yesButton), "OK");
        dialog->yesButton->Click();
        Frame(2);
        EXPECT_EQ(TopDialog(), nullptr);
        EXPECT_EQ(store->Values(), before);
        EXPECT_EQ(PlayerData::LevelPointer[0], 5);
    }
}

// ---- Refused writes --------------------------------------------------------------

TEST_F(ProgressExchangeTest, ARefusedWriteKeepsTheOldProgressEverywhereAndRetrySavesIt) {
    ToMenu();
    const std::string file = OtherPlayersFile();
    const auto before = store->Values();
    InfoScreen& info = OpenInfo();
    store->SetFailure(StoreFailure(StoreFailure::Kind::DiskFull, "/data", "No space left on device"));
    store->SetFailWritesAfter(1);
    Choose(info, file);
    TopDialog()->yesButton->Click();
    Frame(2);
    InputDialog* retry = TopDialog();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(TextOf(retry->questionText), "The progress could not be imported: the disk is full.");
    EXPECT_EQ(Caption(retry->yesButton), "Retry");
    // Neither list changed, nor the profile in memory, which the next save would store.
    EXPECT_EQ(store->Values(), before);
    EXPECT_EQ(PlayerData::LevelPointer[0], 5);
    EXPECT_EQ(PlayerData::PreferredLanguage, "English");

    store->SetFailWritesAfter(-1);
    retry->yesButton->Click();
    Frame(2);
    EXPECT_EQ(Dump(), file);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TextOf(TopDialog()->questionText), "Dein Fortschritt wurde importiert.");

    // A store that keeps nothing is not told that it took the file.
    app.reset();
    ToMenu();
    store->SetReadOnly(true);
    InfoScreen& again = OpenInfo();
    Choose(again, file);
    TopDialog()->yesButton->Click();
    Frame(2);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TextOf(TopDialog()->questionText),
              "The progress could not be imported: the data folder cannot be written.");
    EXPECT_EQ(PlayerData::LevelPointer[0], 5);
}

}  // namespace
