/*
 * Returns the text stored under a name, or nothing when there is none.
 */
#include "core/services/MemoryResourceLoader.h"

std::optional<std::string> MemoryResourceLoader::LoadText(const std::string& name) const {
    auto it = texts.find(name);
    if (it == texts.end()) return std::nullopt;
    return it->second;
}
