// Preloaded into a process (LD_PRELOAD), this makes every sync wait
// $SLOW_SYNC_MS milliseconds and every positioned read $SLOW_READ_MS, as a
// slow disk would: a restore it slows keeps the store's files changing,
// and a dump it slows keeps reading them, long enough for the two to meet.
#include <dlfcn.h>
#include <sys/types.h>
#include <time.h>

#include <cstdlib>

namespace {
long Milliseconds(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : 0;
}

void Wait(long milliseconds) {
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000};
    if (milliseconds > 0) nanosleep(&pause, nullptr);
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fsync");
    static const long delay = Milliseconds("SLOW_SYNC_MS");
    Wait(delay);
    return next(descriptor);
}

extern "C" __attribute__((visibility("default"))) int fdatasync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    static const long delay = Milliseconds("SLOW_SYNC_MS");
    Wait(delay);
    return next(descriptor);
}

extern "C" __attribute__((visibility("default"))) ssize_t pread64(int descriptor, void* buffer, size_t count,
                                                                  off64_t offset) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    static const long delay = Milliseconds("SLOW_READ_MS");
    Wait(delay);
    return next(descriptor, buffer, count, offset);
}
