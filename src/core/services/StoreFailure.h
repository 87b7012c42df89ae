#pragma once

#include <string>
#include <utility>

// Why the preference store refused a write, in the terms the player is told
// (Kind) and in the system's own words (Reason, e.g. "No space left on
// device"), with the data folder it concerns.
class StoreFailure {
public:
    enum class Kind { None, DiskFull, ReadOnly, DiskError };

    StoreFailure() = default;
    StoreFailure(Kind kind, std::string folder, std::string reason)
        : kind(kind), folder(std::move(folder)), reason(std::move(reason)) {}

    // The kind a system error number stands for: ENOSPC and EDQUOT a full
    // disk, EROFS, EACCES and EPERM a folder that cannot be written, any
    // other a disk error; 0 (none known) gives fallback.
    static Kind KindOfErrno(int number, Kind fallback);

    Kind GetKind() const { return kind; }
    const std::string& Folder() const { return folder; }
    const std::string& Reason() const { return reason; }
    // "in FOLDER: REASON", for log lines and the tool's errors.
    std::string Where() const;

private:
    Kind kind = Kind::None;
    std::string folder;
    std::string reason;
};
