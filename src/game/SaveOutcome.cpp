/*
 * Attempt runs a save, records in lastFailed whether it was refused, and logs a refusal with the
 * text from Message. Message takes the reason from the store's last failure, so it describes
 * whichever refusal the store recorded last.
 */
#include "game/SaveOutcome.h"

#include <algorithm>

#include "core/services/Services.h"

bool SaveOutcome::lastFailed = false;
bool SaveOutcome::readOnlyNoticeShown = false;

namespace {

// The text key of the plain words for a kind of refusal.
const char* ReasonKey(StoreFailure::Kind kind) {
    switch (kind) {
    case StoreFailure::Kind::DiskFull:
        return "SaveFailedDiskFull";
    case StoreFailure::Kind::ReadOnly:
        return "SaveFailedReadOnly";
    default:
        return "SaveFailedDiskError";
    }
}

}  // namespace

bool SaveOutcome::Attempt(const std::function<bool()>& write, const char* leadKey, bool closing) {
    PreferenceStore& store = Services::Store();
    const bool kept = write();
    // A read-only store is reported as success and leaves lastFailed untouched, so an earlier
    // result stays.
    if (!store.Writable()) return true;
    lastFailed = !kept;
    if (lastFailed) {
        std::string line = Message(leadKey, closing);
        // With closing, Message holds a line break; a blank in its place keeps the log entry on
        // one line.
        std::replace(line.begin(), line.end(), '\n', ' ');
        line += " (";
        line += store.LastFailure().Where();
        line += ')';
        Services::Logger().Error(line);
    }
    return !lastFailed;
}

std::string SaveOutcome::Message(const char* leadKey, bool closing) {
    Localization& texts = Services::Texts();
    std::string text = texts.Text(leadKey);
    text += ' ';
    text += texts.Text(ReasonKey(Services::Store().LastFailure().GetKind()));
    if (closing) {
        text += '\n';
        text += texts.Text("CloseAgainToQuit");
    }
    return text;
}

bool SaveOutcome::TakeReadOnlyNotice() {
    // The flag is not set while the store is writable, so the notice stays available.
    if (readOnlyNoticeShown || Services::Store().Writable()) return false;
    readOnlyNoticeShown = true;
    return true;
}

void SaveOutcome::Reset() {
    lastFailed = false;
    readOnlyNoticeShown = false;
}
