/*
 * Maps the run, rewrite and read holds onto fcntl locks on single bytes of one file. The two
 * factories open the descriptor and pass it to the object, which owns it until the destructor
 * closes it. Takes and releases go through Set, while HeldExclusively only queries.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string LockPath(const std::string& folder) { return folder + "/" + FolderLock::FileName; }
}  // namespace

std::unique_ptr<FolderLock> FolderLock::OpenForWriting(const std::string& folder, std::string& error) {
    const std::string path = LockPath(folder);
    // Readable by all, so that another user's dump of the folder can wait
    // on it like the owner's.
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(descriptor, path));
}

std::unique_ptr<FolderLock> FolderLock::OpenForReading(const std::string& folder, std::string& error) {
    const std::string path = LockPath(folder);
    // Read access is enough for a shared lock; the exclusive takes need the O_RDWR of
    // OpenForWriting.
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = errno == ENOENT ? "" : "cannot open the lock file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(descriptor, path));
}

bool FolderLock::Exists(const std::string& folder) {
    struct stat info {};
    return stat(LockPath(folder).c_str(), &info) == 0;
}

FolderLock::~FolderLock() { close(descriptor); }

std::string FolderLock::Failure(const char* action, int code) const {
    return std::string("cannot ") + action + " " + path + ": " + std::strerror(code);
}

bool FolderLock::Set(Range range, short type, bool wait, std::string& error) {
    // Zeroed because open-file-description locks require l_pid to be 0.
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    // The enum value is the byte offset: Run locks byte 0, Write byte 1. The file can stay empty,
    // since locks may lie past its end.
    request.l_start = static_cast<off_t>(range);
    request.l_len = 1;
    while (fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &request) != 0) {
        if (errno == EINTR) continue;
        // Contention leaves error untouched, which is how TakeRun tells InUse from Failed.
        if (!wait && (errno == EAGAIN || errno == EACCES)) return false;
        error = Failure("lock", errno);
        return false;
    }
    return true;
}

bool FolderLock::HeldExclusively(Range range, std::string& error) const {
    // A shared request meets only an exclusive holder.
    struct flock request {};
    request.l_type = F_RDLCK;
    request.l_whence = SEEK_SET;
    request.l_start = static_cast<off_t>(range);
    request.l_len = 1;
    if (fcntl(descriptor, F_OFD_GETLK, &request) != 0) {
        error = Failure("look at the locks of", errno);
        return false;
    }
    // The query overwrites l_type with the blocking lock's type, or F_UNLCK when nothing
    // conflicts.
    return request.l_type != F_UNLCK;
}

FolderLock::Outcome FolderLock::TakeRun(std::string& error) {
    // Old text left in error would turn InUse into Failed.
    error.clear();
    if (Set(Range::Run, F_WRLCK, false, error)) return Outcome::Taken;
    return error.empty() ? Outcome::InUse : Outcome::Failed;
}

bool FolderLock::BeginRewrite(std::string& error) { return Set(Range::Write, F_WRLCK, true, error); }

void FolderLock::EndRewrite() {
    std::string ignored;
    Set(Range::Write, F_UNLCK, false, ignored);
}

bool FolderLock::TakeRead(std::string& error) {
    if (!Set(Range::Write, F_RDLCK, true, error)) return false;
    error.clear();
    // Queried only once the write range is held; asked earlier, a writer could start and rewrite
    // in between. Settled() counts only if this call returns true.
    settled = !HeldExclusively(Range::Run, error);
    return error.empty();
}
