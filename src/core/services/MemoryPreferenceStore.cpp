#include "core/services/MemoryPreferenceStore.h"

#include <utility>

bool MemoryPreferenceStore::MayWrite() {
    bool allowed = writesBeforeFailure != 0;
    if (writesBeforeFailure > 0) --writesBeforeFailure;
    if (!allowed) batchFailed = true;
    return allowed;
}

bool MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (failWrites) {
        batchFailed = true;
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

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values.count(key) != 0; }

bool MemoryPreferenceStore::DeleteKey(const std::string& key) {
    if (!MayWrite()) return false;
    values.erase(key);
    return true;
}

bool MemoryPreferenceStore::Batch(const std::function<bool()>& change) {
    if (batchDepth > 0) {
        ++batchDepth;
        bool ok = false;
        try {
            ok = change();
        } catch (...) {
            --batchDepth;
            batchFailed = true;
            throw;
        }
        --batchDepth;
        if (!ok) batchFailed = true;
        return ok;
    }
    std::map<std::string, std::string> saved = values;
    batchDepth = 1;
    batchFailed = false;
    bool ok = false;
    try {
        ok = change();
    } catch (...) {
        batchDepth = 0;
        values = std::move(saved);
        throw;
    }
    batchDepth = 0;
    if (ok && !batchFailed) return true;
    values = std::move(saved);
    return false;
}
