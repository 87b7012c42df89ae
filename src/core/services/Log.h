#pragma once

#include <string>

// The platform log, two levels. Never pass secrets (keys, raw saves) here.
class Log {
public:
    virtual ~Log() = default;
    virtual void Info(const std::string& line) = 0;
    virtual void Error(const std::string& line) = 0;
};
