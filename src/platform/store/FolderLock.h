#pragma once

#include <memory>
#include <string>
#include <utility>

// The lock file of a data folder, <data folder>/zemra.lock, which keeps one
// writer at a time in the folder and keeps readers off a store while it is
// rewritten. It holds no data and is never removed.
//
// Two one-byte ranges of the file carry open-file-description locks
// (fcntl F_OFD_SETLK): they belong to this open of the file, so two holders
// in one process exclude each other as two processes do, and the system
// releases them whenever the process ends, a kill included. The file is
// opened close-on-exec, so no child process keeps them.
//
//   run range    a writer holds it exclusively for its whole run: the game
//                from start to end, save restore for the restore.
//   write range  a writer holds it exclusively while it changes the store's
//                files beyond what SQLite's own locking lets a reader follow:
//                save restore for the whole restore, the game while it opens
//                the store (which may move a file aside or start a fresh
//                one). A reader holds it shared for its whole read.
//
// A reader that holds the write range while no writer holds the run range
// has a settled folder: a writer that starts meanwhile waits for the write
// range before it touches a file. The only take that waits is the one of
// the write range, so no two holders can wait on each other.
class FolderLock {
public:
    static constexpr const char* FileName = "zemra.lock";
    enum class Outcome { Taken, InUse, Failed };

    // The lock file of folder opened for a writer, created when missing;
    // nullptr with the reason in error when it cannot be.
    static std::unique_ptr<FolderLock> OpenForWriting(const std::string& folder, std::string& error);
    // The lock file of folder opened for a reader, which creates nothing;
    // nullptr with error empty when the folder has none (no writer ever ran
    // there), with the reason when it cannot be opened.
    static std::unique_ptr<FolderLock> OpenForReading(const std::string& folder, std::string& error);
    static bool Exists(const std::string& folder);

    // Closing the file releases whatever this lock holds.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A writer's run: the run range exclusively, without waiting; InUse when
    // another writer holds the folder.
    Outcome TakeRun(std::string& error);
    // A writer's change of the store's files: the write range exclusively,
    // waiting for the readers to finish. EndRewrite lets readers in again.
    bool BeginRewrite(std::string& error);
    void EndRewrite();
    // A reader's hold: the write range shared, waiting for a rewrite to end.
    // Settled() tells whether no writer ran then: none can change the files
    // until this lock is gone.
    bool TakeRead(std::string& error);
    bool Settled() const { return settled; }

    const std::string& Path() const { return path; }

private:
    FolderLock(int descriptor, std::string path) : descriptor(descriptor), path(std::move(path)) {}
    enum class Range { Run = 0, Write = 1 };
    // Sets (type F_RDLCK or F_WRLCK) or clears (F_UNLCK) range; false when
    // another holder is in the way of a take that does not wait, or on a
    // failure, which then fills error.
    bool Set(Range range, short type, bool wait, std::string& error);
    // Whether another holder has range exclusively.
    bool HeldExclusively(Range range, std::string& error) const;
    std::string Failure(const char* action, int code) const;

    int descriptor;
    std::string path;
    bool settled = false;
};
