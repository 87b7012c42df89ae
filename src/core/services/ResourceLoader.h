#pragma once

#include <optional>
#include <string>

// Text resources shipped with the game, loaded by name (without extension),
// for example "6x6seeds".
class ResourceLoader {
public:
    virtual ~ResourceLoader() = default;
    virtual std::optional<std::string> LoadText(const std::string& name) const = 0;
};
