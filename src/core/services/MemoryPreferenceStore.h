#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/services/PreferenceStore.h"

// A preference store in memory: the default before the platform installs its
// own, and the store the core tests use. A group of writes works on the map
// itself and puts back a copy taken at its start when it fails.
class MemoryPreferenceStore : public PreferenceStore {
public:
    bool SetString(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    bool DeleteKey(const std::string& key) override;
    bool Writable() const override;

    std::map<std::string, std::string>& Values() { return values; }
    // When set, every SetString fails and changes nothing.
    void SetFailWrites(bool fail) { failWrites = fail; }
    // The next count sets and deletes succeed, every one after them fails and
    // changes nothing; a negative count lets all succeed.
    void SetFailWritesAfter(int count) { writesBeforeFailure = count; }
    // What a failing write reports (a disk error by default).
    void SetFailure(StoreFailure why) { failure = std::move(why); }
    // When set, the store is not Writable and refuses every set and delete.
    void SetReadOnly(bool value) { readOnly = value; }

protected:
    bool BeginGroup() override;
    bool CommitGroup() override;
    void RollBackGroup() override;

private:
    // Whether a set or delete may go ahead; counts it.
    bool MayWrite();

    std::map<std::string, std::string> values;
    bool failWrites = false;
    int writesBeforeFailure = -1;
    bool readOnly = false;
    StoreFailure failure{StoreFailure::Kind::DiskError, "", "Input/output error"};
    // The values at the start of the group running.
    std::map<std::string, std::string> saved;
};
