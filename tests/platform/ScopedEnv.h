#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or, given nullptr, clears) an environment variable for one scope and
// puts back what was there before.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Set(value);
    }
    ~ScopedEnv() { Set(previous ? previous->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Changes the variable again within the scope.
    void Set(const char* value) const {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};
