/*
 * Sorts errno values into failure kinds and words a failure for logs.
 */
#include "core/services/StoreFailure.h"

#include <cerrno>

StoreFailure::Kind StoreFailure::KindOfErrno(int number, Kind fallback) {
    switch (number) {
    case 0:
        return fallback;
    case ENOSPC:
    case EDQUOT:
        return Kind::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return Kind::ReadOnly;
    default:
        return Kind::DiskError;
    }
}

std::string StoreFailure::Where() const {
    // The in-memory store's default failure reads "in memory: Input/output error"; without a
    // reason the colon goes too.
    std::string text = "in " + (folder.empty() ? std::string("memory") : folder);
    if (!reason.empty()) text += ": " + reason;
    return text;
}
