/*
 * Points standard error at the null device on construction and restores the saved duplicate on
 * destruction.
 */
#include "platform/audio/QuietStderr.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // If the swap fails, -1 tells the destructor there is nothing to restore.
    if (saved >= 0 && dup2(null, STDERR_FILENO) < 0) {
        close(saved);
        saved = -1;
    }
    close(null);
}

QuietStderr::~QuietStderr() {
    if (saved < 0) return;
    // Text still buffered must go to the null device before the original returns.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}
#else
QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;
#endif
