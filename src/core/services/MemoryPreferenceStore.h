#pragma once

#include <map>
#include <string>

#include "core/services/PreferenceStore.h"

// A preference store in memory: the default before the platform installs its
// own, and the store the core tests use.
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool SetString(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    bool DeleteKey(const std::string& key) override;

    std::map<std::string, std::string>& Values() { return values; }
    // When set, every SetString fails and changes nothing.
    void SetFailWrites(bool fail) { failWrites = fail; }

private:
    std::map<std::string, std::string> values;
    bool failWrites = false;
};
