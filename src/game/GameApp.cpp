#include "game/GameApp.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "core/catalogue/LevelCatalogue.h"
#include "core/data/IniFile.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/AssetPaths.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "core/util/SeedText.h"
#include "game/GameLayout.h"
#include "game/TextKeys.h"
#include "game/SaveOutcome.h"
#include "game/WindowMemory.h"
#include "game/panels/ads/AdTemplates.h"
#include "game/scenes/Game/GameScene.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/LevelSelection/LevelSelectionScene.h"
#include "game/scenes/MainMenu/MainMenuScene.h"
#include "game/scenes/Startup/Initialize.h"
#include "game/scenes/Startup/StartupScene.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Focus.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/World.h"
#include "platform/services/PlatformServices.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FolderLock.h"
#include "platform/store/SqlitePreferenceStore.h"

std::unique_ptr<FolderLock> GameApp::folderLock;

namespace {

// The whole text must be the number: "6x" stops at the x and is refused, as are "+6" and values
// too large for Int. The output may already be written when this returns false, so use it only on
// success.
template <class Int>
bool ParseWhole(const std::string& text, Int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A store in memory that refuses every write, for a data folder that cannot
// be written and holds no store to read.
std::shared_ptr<PreferenceStore> ReadOnlyMemoryStore(const std::string& folder, const std::string& reason) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    store->SetFailure(StoreFailure(StoreFailure::Kind::ReadOnly, folder, reason));
    store->SetReadOnly(true);
    return store;
}

// The preference store, in the folder of the engine's --data-dir or else the
// one found, or in memory for a headless run without --data-dir. A folder
// (or store file) that cannot be written is only read: the store is opened
// read-only and writes nothing there, and the main menu says so once; with
// no writer there, there is no lock to take either. A store that cannot be
// opened leaves the game running on memory, with the reason logged. The
// game is the folder's one writer for its whole run and holds its lock
// (FolderLock) in folderLock; false with the line to show when another
// Zemra holds the folder.
bool InstallStore(const Engine::AppOptions& engine, std::unique_ptr<FolderLock>& folderLock, std::string& inUse) {
    if (engine.dataDir.empty() && engine.headless) {
        Services::SetStore(std::make_shared<MemoryPreferenceStore>());
        return true;
    }
    std::string error;
    std::string folder = DataFolder::Resolve(engine.dataDir, error);
    const std::string file = folder + "/" + SqlitePreferenceStore::FileName;
    const bool fileExists = access(file.c_str(), F_OK) == 0;
    if (!folder.empty() && (access(folder.c_str(), W_OK) != 0 || (fileExists && access(file.c_str(), W_OK) != 0))) {
        const std::string reason = std::strerror(errno);
        auto readOnly = fileExists ? SqlitePreferenceStore::OpenReadOnly(folder, error) : nullptr;
        Services::Logger().Error("The data folder " + folder + " cannot be written (" + reason +
                                 "): the player's data is only read, and nothing is kept" +
                                 (fileExists && !readOnly ? "; it cannot be read either: " + error : ""));
        if (readOnly)
            Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(readOnly)));
        else
            Services::SetStore(ReadOnlyMemoryStore(folder, reason));
        return true;
    }
    std::unique_ptr<SqlitePreferenceStore> store;
    if (!folder.empty()) {
        folderLock = FolderLock::OpenForWriting(folder, error);
        if (folderLock && folderLock->TakeRun(error) == FolderLock::Outcome::InUse) {
            folderLock.reset();
            inUse = "Another Zemra is using the data folder " + folder + ".";
            return false;
        }
        // Opening may move a damaged file aside or start a fresh one: no
        // reader is let in meanwhile.
        bool rewriting = folderLock && folderLock->BeginRewrite(error);
        store = SqlitePreferenceStore::Open(folder, error);
        if (rewriting) folderLock->EndRewrite();
    }
    if (!store) {
        Services::Logger().Error("The player's data cannot be kept this time: " + error);
        Services::SetStore(std::make_shared<MemoryPreferenceStore>());
        return true;
    }
    Services::SetStore(std::shared_ptr<PreferenceStore>(std::move(store)));
    return true;
}

// Where tap-cell of a script taps: the centre of the cell's background on
// the screen, through the main camera; nothing without a board or a shown
// cell at (column, row).
std::optional<Engine::Vec2> LocateCell(int column, int row) {
    Engine::World* world = Engine::World::Current();
    Engine::Object* controller = world ? world->Find("GameController") : nullptr;
    ZemraGame* game = controller ? controller->Get<ZemraGame>() : nullptr;
    Engine::Camera* camera = Engine::Camera::Main();
    // The board is checked before size is used, and column and row must be within it before
    // FieldAt is called.
    if (!game || !camera || !game->HasBoard() || column < 0 || row < 0 || column >= game->size || row >= game->size) {
        return std::nullopt;
    }
    Engine::Object* cell = game->FieldAt(column, row).Transform();
    if (!cell || !cell->ShownInTree()) return std::nullopt;
    const Engine::Vec3 point = camera->WorldToScreenPoint(cell->WorldPosition());
    return Engine::Vec2{point.x, point.y};
}

}  // namespace

void GameApp::StartNewGame(int size, std::optional<std::int32_t> givenSeed) {
    const std::optional<BoardSize> board = BoardSize::FromInt(size);
    if (!board) {
        Services::Logger().Error("No new game of size " + std::to_string(size) + ": the board size must be 4 to 9");
        return;
    }
    const std::size_t index = board->Index();
    const std::vector<int>& seeds = GlobalData::Seeds()[index];
    std::int32_t seed = 1;
    int level = 0;
    if (givenSeed) {
        seed = *givenSeed;
        level = LevelCatalogue::LevelOfSeed(seeds, seed);
    } else if (!seeds.empty()) {
        const int open = LevelCatalogue::FirstOpenIndex(seeds, PlayerData::LevelPointer[index]);
        seed = seeds[static_cast<std::size_t>(open)];
        level = open + 1;
    }
    GlobalData::Size = size;
    GlobalData::RestoreGame = false;
    // A seed of the command line names a puzzle, not a place in the list.
    GlobalData::SetLevelShown(!givenSeed);
    PlayerData::InitNewGame(size, seed, level);
}

Engine::AppOptions::ExtraParser GameApp::OptionParser(Options& into) {
    return [&into](const std::vector<std::string>& args, std::size_t index, std::string& error) -> int {
        const std::string& arg = args[index];
        if (arg == "--ads") {
            into.ads = true;
            return 1;
        }
        // "--size 4" or "--size=4", and the same for --seed.
        const std::string name = arg.substr(0, arg.find('='));
        if (name != "--size" && name != "--seed") return 0;
        const bool joined = name.size() < arg.size();
        if (!joined && index + 1 >= args.size()) {
            error = arg + " needs a value";
            return 0;
        }
        const std::string value = joined ? arg.substr(name.size() + 1) : args[index + 1];
        if (name == "--size") {
            int size = 0;
            if (!ParseWhole(value, size) || !BoardSize::FromInt(size)) {
                error = "--size needs a board size from 4 to 9, not '" + value + "'";
                return 0;
            }
            into.size = size;
            into.startInMenu = false;
        } else {
            const std::optional<std::int32_t> seed = SeedText::Parse(value);
            if (!seed) {
                error = std::string("--seed needs a whole number from ") + SeedText::RangeText + ", not '" + value + "'";
                return 0;
            }
            // A seed picks a puzzle of the size given; the menu's run has none.
            if (std::none_of(args.begin(), args.end(), [](const std::string& a) {
                    return a == "--size" || a.starts_with("--size=");
                })) {
                error = "--seed needs --size";
                return 0;
            }
            into.seed = *seed;
        }
        return joined ? 1 : 2;
    };
}

bool GameApp::Setup(Engine::Application& app, const Options& options, std::string& error) {
    if (!BoardSize::FromInt(options.size)) {
        error = "the board size must be 4 to 9";
        return false;
    }
    // The build's settings first: a file that cannot be read or fails its
    // checks stops the start before the player's store is opened.
    if (!Settings::LoadDefaultIfNeeded(error)) return false;
    PlatformServices::Install(PlatformServices::Options{"", app.Headless()});
    if (const std::optional<std::string> key = TextKeys::FirstMissing(Services::Texts())) {
        error = AssetPaths::Path("localization.tsv") + ": no text in every language for the key " + *key;
        return false;
    }
    if (!InstallStore(app.Options(), folderLock, error)) return false;
    WindowMemory::Install(app);
    if (!app.Headless() || options.ads) AdTemplates::InstallAdvertising(app.Headless());
    Audio::Open();
    StartupScene::Register();
    GameScene::Register();
    MainMenuScene::Register();
    LevelSelectionScene::Register();
    Engine::ScriptRunner::SetCellLocator(LocateCell);
    // The keyboard focus of every scene.
    Engine::Object& focus = Engine::Object::Create("KeyboardFocus");
    focus.KeepAcrossScenes();
    focus.Add<Engine::Focus>().SetRingColor(GameLayout::Palette::FocusRing);
    if (options.startInMenu) {
        Engine::SceneManager::LoadNow(SceneName::Startup);
        return true;
    }
    Initialize::PrepareRun();
    StartNewGame(options.size, options.seed);
    Engine::SceneManager::LoadNow(SceneName::Game);
    return true;
}

int GameApp::Main(int argc, const char* const* argv) {
    Options options;
    options.startInMenu = true;
    // Whether the run's last save was refused, read before the records reset.
    bool unsaved = false;
    const int code = Engine::Application::Main(
        argc, argv, "Zemra", OptionParser(options),
        [&options](Engine::Application& app, std::string& error) { return Setup(app, options, error); },
        UsageTail,
        [&unsaved] {
            unsaved = SaveOutcome::LastFailed();
            // The process ends next: the device is left to its exit.
            Audio::CloseAtExit();
            Shutdown();
        },
        HelpTail);
    return code == 0 && unsaved ? SaveOutcome::FailedExitCode : code;
}

std::unique_ptr<GameApp> GameApp::StartHeadless(const Options& options, const std::string& dataDir) {
    Engine::AppOptions appOptions;
    appOptions.headless = true;
    appOptions.width = options.width;
    appOptions.height = options.height;
    appOptions.windowGiven = true;
    appOptions.dataDir = dataDir;
    std::unique_ptr<GameApp> game(new GameApp());
    game->app = std::make_unique<Engine::Application>(appOptions);
    std::string error;
    if (!Setup(*game->app, options, error)) throw std::runtime_error(error);
    return game;
}

GameApp::~GameApp() {
    // Objects go first, while audio and services are still there for their OnDestroy code, such as
    // SceneWatch stopping music. The application is released last.
    if (app) app->GetWorld().DestroyAll();
    Shutdown();
    app.reset();
}

// Looks the controller up on each call, so the result follows scene changes; don't keep the
// pointer across a load.
ZemraGame* GameApp::Game() const {
    Engine::World* world = Engine::World::Current();
    Engine::Object* controller = world ? world->Find("GameController") : nullptr;
    return controller ? controller->Get<ZemraGame>() : nullptr;
}

void GameApp::Shutdown() {
    Audio::Close();
    Audio::ResetVolumes();
    GlobalData::Resize = nullptr;
    Engine::ScriptRunner::SetCellLocator(nullptr);
    GlobalData::ResetToDefaults();
    PlayerData::ResetToDefaults();
    Engine::SceneManager::Reset();
    AdTemplates::StopAdvertising();
    Services::Reset();
    // The store is closed: the next writer may have the folder.
    folderLock.reset();
    SaveOutcome::Reset();
    Engine::Application::SetCloseGuard(nullptr);
}
