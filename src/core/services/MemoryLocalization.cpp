/*
 * Finds a text by current language, then by key, and falls back to the key when either is absent.
 */
#include "core/services/MemoryLocalization.h"

std::string MemoryLocalization::Text(const std::string& key) const {
    auto lang = table.find(language);
    if (lang == table.end()) return key;
    auto it = lang->second.find(key);
    return it == lang->second.end() ? key : it->second;
}

void MemoryLocalization::Set(const std::string& lang, const std::string& key, const std::string& text) {
    // Creates the language's table on first use and replaces an earlier text.
    table[lang][key] = text;
}
