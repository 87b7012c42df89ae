#pragma once

#include <string>
#include <vector>

#include "core/services/Log.h"

// Keeps every line; optionally echoes errors to stderr (the default log before
// the platform installs its own).
class MemoryLog : public Log {
public:
    explicit MemoryLog(bool echoErrors = false) : echoErrors(echoErrors) {}
    void Info(const std::string& line) override { infos.push_back(line); }
    void Error(const std::string& line) override;

    std::vector<std::string> infos;
    std::vector<std::string> errors;

private:
    bool echoErrors;
};
