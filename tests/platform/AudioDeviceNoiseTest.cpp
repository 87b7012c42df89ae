// A device that cannot be opened is told in one line of the game's log;
// what the sound libraries print while they look for one does not reach
// standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/AudioTestEnvironment.h"

namespace {

// Everything written to file descriptor 2 while `f` runs.
template <class F>
std::string CaptureStderr(F&& f) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zemra_audio_stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* sink = std::fopen(file.c_str(), "w");
    EXPECT_NE(sink, nullptr);
    if (sink == nullptr || saved < 0) return "(not captured)";
    dup2(fileno(sink), STDERR_FILENO);
    f();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    return text.str();
}

TEST(AudioDeviceNoiseTest, AMissingDeviceIsOneLogLineAndNoLibraryNoise) {
    AudioTestEnvironment env;
    env.Start();
    // The ALSA library complains on standard error about a device it cannot
    // find; a driver SDL lacks fails quietly by itself.
    for (const char* driver : {"alsa", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("AUDIODEV", "zemra-no-such-device", 1);
        env.log->infos.clear();
        bool opened = true;
        const std::string noise = CaptureStderr([&] { opened = Audio::Open(); });
        unsetenv("AUDIODEV");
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
