#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AppOptions.h"
#include "platform/engine/Application.h"

class FolderLock;
class ZemraGame;

// Starting the game: the platform services, the preference store, the
// audio device and the scenes, then the start-up scene (which loads the
// player data and opens the main menu), or with a size given the player
// data and a new game of that size straight in the scene "Game". main.cpp,
// the screenshot tests and the benchmarks all start the game through this
// class.
class GameApp {
public:
    struct Options {
        // Board size 4-9.
        int size = 6;
        // Whether the run starts with the start-up scene and the main menu
        // instead of a game of size. The command line sets it unless it
        // gives "--size".
        bool startInMenu = false;
        // The puzzle's seed; none: the first puzzle of the size not solved
        // yet, from the catalogue.
        std::optional<std::int32_t> seed;
        // Whether a headless run shows house ads ("--ads"); they then load
        // at once and never fail. A window always follows settings.ini.
        bool ads = false;
        // The headless screen size in pixels.
        int width = 720;
        int height = 1280;
    };

    // Takes "--size N" (4-9, clearing startInMenu), "--seed S" (a 32-bit
    // integer, -2147483648 to 4294967295, see SeedText; refused without
    // "--size") and "--ads" for Engine::AppOptions::Parse.
    static Engine::AppOptions::ExtraParser OptionParser(Options& into);
    // The game's options after the engine's in the usage line.
    static constexpr const char* UsageTail = " [--size N] [--seed S] [--ads]";
    // The game's options in --help, after the engine's.
    static constexpr const char* HelpTail =
        "  --size N             start straight on a puzzle of size N (4 to 9)\n"
        "  --seed S             with --size: the puzzle of seed S (-2147483648 to 4294967295)\n"
        "  --ads                show house ads in a headless run too\n";

    // Everything before the first frame, ending with the start-up scene
    // (startInMenu) or the scene "Game" loaded; its objects start in the first
    // frame. The preference store takes its folder from the engine's options
    // (app.Options().dataDir, the --data-dir of the command line) and holds
    // that folder's lock until Shutdown. False with the reason, in one line:
    // before the store is opened, settings.ini that cannot be read or fails
    // its checks (the file and line named), or a localization table without
    // a text of a key the screens use; when another Zemra holds the folder,
    // "Another Zemra is using the data folder DIR.", also shown in a message
    // box over a window.
    static bool Setup(Engine::Application& app, const Options& options, std::string& error);
    // The whole program (see Engine::Application::Main for the exit codes;
    // a run that ends with its last save refused exits with
    // SaveOutcome::FailedExitCode).
    static int Main(int argc, const char* const* argv);

    // A new PlayerData::CurrentGame of the size (4-9; another size is
    // logged and changes nothing): the given seed (its level when the
    // catalogue lists it), else the first level of the size not solved yet.
    // Sets GlobalData::Size and clears GlobalData::RestoreGame.
    static void StartNewGame(int size, std::optional<std::int32_t> seed = std::nullopt);

    // The game headless with its first scene loaded (see Setup) and not
    // yet stepped: the first Frame() starts it. dataDir is the engine's
    // --data-dir of the run, the folder of the player's data; empty, the
    // store is in memory (a headless run leaves the player's data alone
    // unless it is given a folder). Throws std::runtime_error when it
    // cannot start.
    static std::unique_ptr<GameApp> StartHeadless(const Options& options, const std::string& dataDir = "");

    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    Engine::Application& App() { return *app; }
    // The controller of the current scene, or none.
    ZemraGame* Game() const;

    // Closes the audio device and puts the class-wide records and services
    // back to their first-use state (the store included), then lets go of
    // the data folder.
    static void Shutdown();

private:
    GameApp() = default;
    std::unique_ptr<Engine::Application> app;
    // The lock of the data folder the run's store is in, held from Setup to
    // Shutdown; none for a store in memory.
    static std::unique_ptr<FolderLock> folderLock;
};
