#pragma once

#include "core/services/Log.h"

// Log lines to SDL's log, application category: Info through SDL_Log,
// Error through SDL_LogError.
class SdlLog : public Log {
public:
    void Info(const std::string& line) override;
    void Error(const std::string& line) override;
};
