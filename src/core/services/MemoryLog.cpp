/*
 * Errors are kept whether or not they are also echoed.
 */
#include "core/services/MemoryLog.h"

#include <cstdio>

void MemoryLog::Error(const std::string& line) {
    errors.push_back(line);
    if (echoErrors) std::fprintf(stderr, "%s\n", line.c_str());
}
