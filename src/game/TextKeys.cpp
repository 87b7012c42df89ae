/*
 * Holds the fixed list of text keys and finds the first one that a localization table does not
 * cover in full. FirstMissing walks the list from Used in its written order, so that order decides
 * which key is reported when several are missing.
 */
#include "game/TextKeys.h"

#include <algorithm>

#include "core/services/Localization.h"

const std::vector<std::string>& TextKeys::Used() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and its iterators. The keys are not sorted; where a new one is placed affects only which
    // missing key is named first.
    static const std::vector<std::string> keys{
        "AverageErrorViews", "AverageHints", "AverageTime", "Back", "BestTime", "Cancel", "Caution",
        "ChooseDimension", "ChooseLanguage", "ChooseYourNext", "Close", "CodeAndDesign", "CompletedPuzzles",
        "Congratulations", "ContinuePuzzle", "Copyright", "Credits", "DefaultName", "EndGame",
        "EndMessageWithSave", "ErrorCheck", "ErrorViews", "GamePaused", "GeneratePuzzle", "Hint", "HintsUsed",
        "IconSymbols", "Information", "Instructions", "Instructions01", "Instructions02", "Instructions03",
        "Instructions04", "Instructions05", "Instructions06", "Instructions07", "Instructions08", "Instructions09",
        "Later", "Level", "LevelRangeOf", "LimitedErrorViews", "LimitedHints", "Music", "NextPuzzle", "Notes",
        "NumberShort", "Ok", "Options", "Pause", "PrivacyPolicy", "PrivacyPolicyLink", "Puzzle",
        "QuestionsFeedback", "RateMessage", "RateNow", "Reset", "ResetGame", "ResetGameWarning", "Restart",
        "RestartGameWarning", "SaveGameWarning", "Sound", "SoundEffects", "SpecialThanks", "StartNewPuzzle",
        "Statistics", "SupportEmail", "TimePenaltyErrorViews", "TimePenaltyHints", "Title", "TotalTime", "Welcome",
        "WellDone", "YourTime", "YouveCompleted01", "YouveCompleted02", "YouveSolved", "AdBonusTitle",
        "AdBonusText", "AdStatisticsTitle", "AdStatisticsText", "AdNotesTitle", "AdNotesText", "Play", "AdBadge",
        "DuplicateMarks", "HighlightUnits", "PadBesideBoard", "RemoveNotesOnEntry", "Resume", "Yes",
        "SavesRefused", "Retry", "SaveFailed", "ResetFailed", "SaveFailedDiskFull", "SaveFailedReadOnly",
        "SaveFailedDiskError", "CloseAgainToQuit", "ReadOnlyNotice",
    };
    return keys;
}

std::optional<std::string> TextKeys::FirstMissing(const Localization& texts) {
    const auto& keys = Used();
    const auto missing =
        std::find_if(keys.begin(), keys.end(), [&texts](const std::string& key) { return !texts.HasEveryText(key); });
    // The end iterator means that each key passed; it must be ruled out before missing is
    // dereferenced.
    if (missing == keys.end()) return std::nullopt;
    return *missing;
}
