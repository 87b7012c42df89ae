#pragma once

#include <cstdlib>
#include <memory>

#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "platform/audio/Audio.h"

// Fresh services with a log that keeps its lines, SDL's dummy audio driver
// selected and both global volumes at 1; Stop closes the device again.
struct AudioTestEnvironment {
    std::shared_ptr<MemoryLog> log = std::make_shared<MemoryLog>();

    void Start() {
        Services::Reset();
        Services::SetLogger(log);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::ResetVolumes();
    }
    void Stop() {
        Audio::Close();
        Audio::ResetVolumes();
        Services::Reset();
    }
};
