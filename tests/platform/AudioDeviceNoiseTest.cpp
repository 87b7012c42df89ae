// A device that cannot be opened is told in one line of the game's log;
// what the sound libraries print while they look for one does not reach
// standard error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ScopedEnv.h"
#include "platform/AudioTestEnvironment.h"

namespace {

// Everything written to file descriptor 2 while `f` runs.
template <class F>
std::string CaptureStderr(F&& f) {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

TEST(AudioDeviceNoiseTest, AMissingDeviceIsOneLogLineAndNoLibraryNoise) {
    AudioTestEnvironment env;
    env.Start();
    // The ALSA library complains on standard error about a device it cannot
    // find; a driver SDL lacks fails quietly by itself.
    for (const char* driver : {"alsa", "no-such-driver"}) {
        const ScopedEnv driverChoice("SDL_AUDIODRIVER", driver), device("AUDIODEV", "zemra-no-such-device");
        env.log->infos.clear();
        bool opened = true;
        const std::string noise = CaptureStderr([&] { opened = Audio::Open(); });
        EXPECT_FALSE(opened) << driver;
        EXPECT_EQ(noise, "") << driver;
        ASSERT_EQ(env.log->infos.size(), 1u) << driver;
        EXPECT_EQ(env.log->infos[0].rfind("No audio device, the game runs silent: ", 0), 0u) << env.log->infos[0];
        EXPECT_EQ(env.log->infos[0].find('\n'), std::string::npos) << env.log->infos[0];
        // Standard error works again afterwards.
        EXPECT_EQ(CaptureStderr([] { std::fputs("after\n", stderr); }), "after\n") << driver;
    }
    env.Stop();
}

}  // namespace
