/*
 * Keeps preferences in a map and can simulate failing writes. Sets and deletes pass MayWrite
 * before touching the map, and a refusal goes to WriteFailed, which makes a surrounding Batch roll
 * back.
 */
#include "core/services/MemoryPreferenceStore.h"

#include <utility>

bool MemoryPreferenceStore::MayWrite() {
    bool allowed = writesBeforeFailure != 0 && !readOnly;
    // From 2, two calls pass and leave 0, which refuses the rest; a negative count is never
    // lowered. Read-only refusals use up the count too.
    if (writesBeforeFailure > 0) --writesBeforeFailure;
    if (!allowed) WriteFailed(failure);
    return allowed;
}

bool MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    // Checked before MayWrite, so these failures leave the count alone.
    if (failWrites) {
        WriteFailed(failure);
        return false;
    }
    if (!MayWrite()) return false;
    values[key] = value;
    return true;
}

std::optional<std::string> MemoryPreferenceStore::GetString(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferenceStore::Writable() const { return !readOnly; }

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

bool MemoryPreferenceStore::DeleteKey(const std::string& key) {
    if (!MayWrite()) return false;
    values.erase(key);
    return true;
}

bool MemoryPreferenceStore::BeginGroup() {
    saved = values;
    return true;
}

bool MemoryPreferenceStore::CommitGroup() {
    saved.clear();
    return true;
}

void MemoryPreferenceStore::RollBackGroup() {
    values = std::move(saved);
    // A moved-from map has unspecified contents, hence the clear.
    saved.clear();
}
