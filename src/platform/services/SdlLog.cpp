/*
 * Forwards log lines to SDL through "%s", so percent signs stay literal.
 */
#include "platform/services/SdlLog.h"

#include <SDL.h>

void SdlLog::Info(const std::string& line) { SDL_Log("%s", line.c_str()); }

void SdlLog::Error(const std::string& line) { SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }
