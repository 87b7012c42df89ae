/*
 * Serves texts from a map given at construction or filled later through Set, which replaces a text
 * of the same name.
 */
#pragma once

#include <map>
#include <string>

#include "core/services/ResourceLoader.h"

// Resources from a map of name to text.
class MemoryResourceLoader : public ResourceLoader {
public:
    MemoryResourceLoader() = default;
    // Taken by value and moved, so a temporary map is not copied.
    explicit MemoryResourceLoader(std::map<std::string, std::string> texts) : texts(std::move(texts)) {}
    std::optional<std::string> LoadText(const std::string& name) const override;
    void Set(const std::string& name, const std::string& text) { texts[name] = text; }

private:
    std::map<std::string, std::string> texts;
};
