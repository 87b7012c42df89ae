#pragma once

#include <functional>
#include <string>

// What became of the game's saves in this run: the class-wide record behind
// the dialogs that tell of a refused save, the notice of a data folder that
// cannot be written, and the exit status of a run whose last save failed.
class SaveOutcome {
public:
    // The process's exit status when the last save of the run was refused.
    static constexpr int FailedExitCode = 3;
    // Lead texts of the message: a save, or the reset of the options.
    static constexpr const char* SaveLead = "SaveFailed";
    static constexpr const char* ResetLead = "ResetFailed";

    // Runs write, a save through Services::Store(). True when it was kept, or
    // when the store is read-only: the store then writes nothing and nothing
    // is said (the main menu's notice told the player). A refusal is logged with
    // the folder, the system's reason and the text Message gives, and is
    // remembered for LastFailed.
    static bool Attempt(const std::function<bool()>& write, const char* leadKey = SaveLead, bool closing = false);
    // The localized text of the store's last refusal: text(leadKey), the
    // reason in plain words, and with closing the hint that a second close
    // quits without saving.
    static std::string Message(const char* leadKey, bool closing = false);
    // Whether the last save of the run was refused.
    static bool LastFailed() { return lastFailed; }
    // Marks the run as ending with its last save refused (the player closed
    // again without saving).
    static void EndUnsaved() { lastFailed = true; }

    // Whether the main menu still has to say that progress will not be
    // kept (a read-only store, said once per run); then counts it said.
    static bool TakeReadOnlyNotice();

    // Back to the state at start (for tests and the end of a run).
    static void Reset();

private:
    static bool lastFailed;
    static bool readOnlyNoticeShown;
};
