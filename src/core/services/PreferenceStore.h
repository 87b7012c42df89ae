#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/services/StoreFailure.h"

// Persistent key-value store of texts. The game keeps everything it remembers
// here; the desktop build backs it with SQLite, tests with a map.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Stores value under key. Returns false when the store could not write it.
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    // The value under key, or nothing when the key is absent or unreadable.
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Removes key; removing an absent key is not an error.
    virtual bool DeleteKey(const std::string& key) = 0;

    // Runs change as one unit, all or nothing: the writes it makes are kept
    // together when it returns true and every one of them succeeded, and none
    // is kept otherwise (false, a failed write, an exception, which passes
    // on). The reads inside see one state of the store. A group started
    // inside a group joins the outer one, and its failure fails the outer.
    // True when the group was kept.
    bool Batch(const std::function<bool()>& change);

    // Whether the store keeps what is written. One opened read-only refuses
    // every write without logging it, and the game skips its saves.
    virtual bool Writable() const { return true; }
    // Why the last refused write was refused (Kind::None before any).
    const StoreFailure& LastFailure() const { return lastFailure; }

protected:
    // The outermost group of Batch: begin (false: the group cannot start and
    // change is not run), keep its writes, or drop them. A failed commit is
    // followed by RollBackGroup.
    virtual bool BeginGroup() = 0;
    virtual bool CommitGroup() = 0;
    virtual void RollBackGroup() = 0;
    // A write of the store failed: the group it belongs to, if any, is not
    // kept.
    void WriteFailed(StoreFailure why) {
        lastFailure = std::move(why);
        groupFailed = true;
    }

private:
    int groupDepth = 0;
    bool groupFailed = false;
    StoreFailure lastFailure;
};
