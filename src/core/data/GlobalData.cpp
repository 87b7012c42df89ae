/*
 * Holds the app's unsaved state in static fields, which a file-local object fills with defaults
 * before main runs. The puzzle catalogue is built lazily: the first request reads two resources
 * per board size, and each passes through sorting, conversion to integers and trimming before it
 * is appended to that size's list. A flag keeps later requests from reading again until a reset
 * clears it. The banner functions keep at most one advertising banner, destroying the old one
 * before a new one is requested.
 */
#include "core/data/GlobalData.h"

#include <algorithm>
#include <utility>

#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/data/Settings.h"
#include "core/data/StoredLimits.h"
#include "core/data/StoredValue.h"
#include "core/data/Utf8.h"
#include "core/services/Services.h"

// The stored levels are checked against the lists read here.
static_assert(GlobalData::MaxPuzzlesPerCategory + GlobalData::BonusPuzzles3 == StoredLimits::LevelsPerSize);

GlobalData::ResizeFunction GlobalData::Resize;
int GlobalData::Size;
bool GlobalData::RestoreGame;
bool GlobalData::IsFirstStart;
bool GlobalData::RatingMessageShown;
bool GlobalData::RefusalNoticeShown;
bool GlobalData::RestartApp;
std::string GlobalData::Version;
std::string GlobalData::Month;
std::string GlobalData::Day;
std::string GlobalData::Year;
bool GlobalData::Encryption;
bool GlobalData::AllowInternet;
bool GlobalData::PauseImmediate;
bool GlobalData::gameIsRunning;
bool GlobalData::timeIsRunning;
bool GlobalData::levelShown;
std::array<std::vector<int>, GlobalData::NumOfDifferentSizes> GlobalData::seeds;
bool GlobalData::seedsRead;
// Filled by Index(), so a name and its seed list share the same position whatever order All()
// yields.
const std::array<std::string, GlobalData::NumOfDifferentSizes> GlobalData::PuzzleNames = [] {
    std::array<std::string, NumOfDifferentSizes> names;
    for (const BoardSize size : BoardSize::All()) names[size.Index()] = size.Name();
    return names;
}();

namespace {
// Statics of one source file are initialised in the order of their definitions, so this object
// must stay below the fields that ResetToDefaults assigns.
struct FirstUse {
    FirstUse() { GlobalData::ResetToDefaults(); }
} firstUse;
}  // namespace

void GlobalData::ResetToDefaults() {
    Resize = nullptr;
    Size = 4;
    RestoreGame = false;
    IsFirstStart = true;
    RatingMessageShown = false;
    RefusalNoticeShown = false;
    RestartApp = false;
    gameIsRunning = false;
    timeIsRunning = false;
    levelShown = false;
    // Built as temporaries: GCC 12 warns falsely on short literal assignment.
    Version = std::string("V1.1.0.40");
    Month = std::string("8");
    Day = std::string("31");
    Year = std::string("2023");
    Encryption = true;
    AllowInternet = true;
    PauseImmediate = false;
    for (auto& list : seeds) list.clear();
    // Without this the emptied lists would count as read and Seeds() would keep returning them.
    seedsRead = false;
}

void GlobalData::SetGameIsRunning(bool value) {
    gameIsRunning = value;
    timeIsRunning = value;
    // HighscoreGame is looked at only during this call, so CurrentGame must be set up beforehand.
    // Passing false in such a game also starts a clock that was stopped.
    if (!value && PlayerData::CurrentGame.HighscoreGame) timeIsRunning = true;
}

std::string GlobalData::EuropeanDate() { return Day + "/" + Month + "/" + Year; }

std::string GlobalData::USDate() { return Month + "/" + Day + "/" + Year; }

const std::array<std::vector<int>, GlobalData::NumOfDifferentSizes>& GlobalData::Seeds() {
    if (!seedsRead) {
        // Set before reading, so a missing resource is not tried again on every call.
        seedsRead = true;
        for (auto& list : seeds) list.clear();
        for (const BoardSize size : BoardSize::All())
            ReadSeedsFromFile(size.Name() + "seeds", size.Index(), MaxPuzzlesPerCategory);
        // Bonus seeds are appended after the main ones: with 92 main seeds they start at index 92,
        // with 80 at index 80.
        for (const BoardSize size : BoardSize::All())
            ReadSeedsFromFile(size.Name() + "seeds_bonus_2019", size.Index(), BonusPuzzles3);
    }
    return seeds;
}

bool GlobalData::ReadSeedsFromFile(const std::string& fileName, std::size_t seedsIndex, int max) {
    std::vector<std::string> texts;
    std::vector<int> difficulties;
    if (!Helper::ReadDataFromFile(fileName, texts, difficulties)) return false;
    std::vector<int> list = ConvertStringListToInt(SortByDifficulty(std::move(texts), std::move(difficulties)));
    // The cut comes after sorting, so the seeds dropped are those of lowest difficulty. Texts
    // skipped in the conversion do not count towards max.
    if (list.size() > static_cast<std::size_t>(max)) list.resize(static_cast<std::size_t>(max));
    auto& target = seeds[seedsIndex];
    target.insert(target.end(), list.begin(), list.end());
    return true;
}

std::vector<std::string> GlobalData::SortByDifficulty(std::vector<std::string> seedList,
                                                      std::vector<int> difficulties) {
    // Difficulty i goes with seed text i by position. A line with more than
    // one blank gives more difficulties than texts; those extra ones have no
    // text to move and are left out of the sort.
    std::size_t m = std::min(difficulties.size(), seedList.size());
    // Bubble sort in which each pass moves the smallest remaining difficulty to position i.
    // Difficulties 1, 3, 2 with texts a, b, c become 3, 2, 1 with b, c, a after the first pass.
    // With m of 0 or 1 the body never runs.
    for (std::size_t i = m; i-- > 1;) {
        for (std::size_t j = 1; j <= i; ++j) {
            // The strict comparison keeps texts of equal difficulty in file order, which keeps
            // level numbers stable.
            if (difficulties[j - 1] < difficulties[j]) {
                std::swap(difficulties[j - 1], difficulties[j]);
                std::swap(seedList[j - 1], seedList[j]);
            }
        }
    }
    return seedList;
}

std::vector<int> GlobalData::ConvertStringListToInt(const std::vector<std::string>& stringList) {
    std::vector<int> values;
    values.reserve(stringList.size());
    for (const auto& text : stringList) {
        // The length in characters (UTF-16 units, as every stored text is
        // measured), so one character of several bytes is skipped too.
        if (Utf8::ToUtf16(text).size() < 2) continue;
        int value = 0;
        if (!StoredValue::ParseInt(text, value)) {
            Services::Logger().Info("Input string was not in a correct format: \"" + text + "\"");
            // One refused text discards the values already gathered, so this resource adds no
            // puzzles; the other resource of the same size is unaffected.
            return {};
        }
        values.push_back(value);
    }
    return values;
}

std::shared_ptr<AdBanner> GlobalData::bannerView;

void GlobalData::DropBanner() {
    if (bannerView) {
        // Releasing the pointer drops just this reference, and another holder could keep the
        // object alive, so the banner is destroyed explicitly first.
        bannerView->Destroy();
        bannerView.reset();
    }
}

void GlobalData::RequestBanner() {
    // Comes before the checks, so a call with ads switched off still removes the old banner and
    // leaves bannerView empty.
    DropBanner();
    AdService* service = AdService::Current();
    if (!service || !Settings::AdsEnabled()) return;
    bannerView = service->CreateBanner(Settings::BannerUnitId());
    if (!bannerView) return;
    bannerView->LoadAd();
    BannerEvents events;
    // The handlers capture nothing, so they stay valid however long the banner keeps them.
    events.loaded = [] { Services::Logger().Info("HandleAdLoaded event received"); };
    events.failedToLoad = [](const std::string& error) {
        Services::Logger().Info("HandleFailedToReceiveAd event received with message: " + error);
    };
    events.clicked = [] { Services::Logger().Info("HandleOnAdClicked event received."); };
    events.impressionRecorded = [] { Services::Logger().Info("HandleOnAdImpressionRecorded event received."); };
    bannerView->Subscribe(std::move(events));
}
