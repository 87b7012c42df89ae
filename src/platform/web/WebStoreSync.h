#pragma once

#include <optional>
#include <string>

#include "core/services/StoreFailure.h"

// The browser keeps the data folder in IndexedDB: the page mounts it
// (IDBFS) and reads it before main runs, and a change of the store is kept
// once the folder's changed files are written there, all in one IndexedDB
// transaction. Persist waits for that transaction (Asyncify) so that its
// result is the real one.
class WebStoreSync {
public:
    // Nothing when the folder is kept, else why not (a full quota, a
    // browser that keeps no data, ...).
    static std::optional<StoreFailure> Persist(const std::string& folder);
    // A Persist waits: the program is suspended in it, and nothing else may
    // run the game until it is back.
    static bool Waiting();
};
