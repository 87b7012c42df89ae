/*
 * Looks texts up in a two-level map, language first and then key; reads use find, so a miss adds
 * no entry.
 */
#include "core/services/MemoryLocalization.h"

std::string MemoryLocalization::Text(const std::string& key) const {
    auto lang = table.find(language);
    if (lang == table.end()) return key;
    auto it = lang->second.find(key);
    // A key stored with an empty text gives that empty text; only a missing key falls back to
    // itself.
    return it == lang->second.end() ? key : it->second;
}

bool MemoryLocalization::HasEveryText(const std::string& key) const {
    if (table.empty()) return false;
    for (const auto& [lang, texts] : table) {
        const auto it = texts.find(key);
        if (it == texts.end() || it->second.empty()) return false;
    }
    return true;
}

void MemoryLocalization::Set(const std::string& lang, const std::string& key, const std::string& text) {
    table[lang][key] = text;
}
