#include "core/services/MemoryPreferenceStore.h"

bool MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (failWrites) return false;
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
    values.erase(key);
    return true;
}
