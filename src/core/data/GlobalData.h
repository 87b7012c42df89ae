#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TimePenalty.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/AdService.h"

// Class-wide app state that is not stored: the chosen size, the run-state
// flags the screens pass to each other, the version text and the puzzle
// catalogue. Only the main thread touches it.
//
// The catalogue is read at first use of Seeds() from the text resources
// "<n>x<n>seeds" (at most 92 seeds) and "<n>x<n>seeds_bonus_2019" (at most
// 28) of each board size n, each ordered by its difficulty digit, highest
// first. A size whose resources are missing or unusable has no seeds.
class GlobalData {
public:
    using ResizeFunction = std::function<void()>;

    static constexpr int NumOfDifferentSizes = BoardSize::Count;
    static constexpr int MaxPuzzlesPerCategory = 92;
    static constexpr int BonusPuzzles3 = 28;
    static constexpr float HintUsePenalty = TimePenalty::PerHint;
    static constexpr float ErrorUsePenalty = TimePenalty::PerErrorView;

    static ResizeFunction Resize;
    static int Size;
    static bool RestoreGame;
    static bool IsFirstStart;
    static bool RatingMessageShown;
    // Whether the main menu has told the player, in this run, that the saved
    // progress cannot be read and nothing is saved (PlayerData::WritesRefused).
    static bool RefusalNoticeShown;
    static bool RestartApp;
    static std::string Version;
    static std::string Month;
    static std::string Day;
    static std::string Year;
    static bool Encryption;
    static bool AllowInternet;
    static bool PauseImmediate;

    // Whether the game scene accepts board input. Setting it sets the clock
    // too, except that the clock of a HighscoreGame never stops.
    static bool GameIsRunning() { return gameIsRunning; }
    static void SetGameIsRunning(bool value);
    // While true the game scene advances CurrentGame.TimeSinceStart.
    static bool TimeIsRunning() { return timeIsRunning; }
    // Whether the game scene shows CurrentGame's level beside the puzzle
    // number: set by the ways a game starts from the level list (a level
    // cell, Continue of the saved game, --size without --seed), cleared by
    // a seed given on the command line; a restart keeps it.
    static bool LevelShown() { return levelShown; }
    static void SetLevelShown(bool value) { levelShown = value; }

    // "31/8/2023" and "8/31/2023".
    static std::string EuropeanDate();
    static std::string USDate();

    // The catalogue: Seeds()[BoardSize::Index()] in level order, six lists. Built from
    // Services::Resources() at the first call.
    static const std::array<std::vector<int>, NumOfDifferentSizes>& Seeds();
    // BoardSize::Name() of each size, "4x4" ... "9x9".
    static const std::array<std::string, NumOfDifferentSizes> PuzzleNames;

    // The banner of the main menu, or none.
    static std::shared_ptr<AdBanner> bannerView;
    // Destroys the banner and creates, loads and subscribes a new one for the
    // banner unit of Settings (its events only log); nothing without an
    // advertising service or with ads switched off.
    static void RequestBanner();
    // Destroys the banner, shown or still loading: it belongs to the main
    // menu, and one whose load ends after the menu closed would otherwise
    // be drawn over the next scene's controls.
    static void DropBanner();

    // Every field back to its first-use value; the catalogue is read again
    // at the next Seeds() call (tests, benchmarks).
    static void ResetToDefaults();

private:
    static bool ReadSeedsFromFile(const std::string& fileName, std::size_t seedsIndex, int max);
    static std::vector<std::string> SortByDifficulty(std::vector<std::string> seedList, std::vector<int> difficulties);
    static std::vector<int> ConvertStringListToInt(const std::vector<std::string>& stringList);

    static bool gameIsRunning;
    static bool timeIsRunning;
    static bool levelShown;
    static std::array<std::vector<int>, NumOfDifferentSizes> seeds;
    static bool seedsRead;
};
