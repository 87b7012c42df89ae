/*
 * Holds the texts of every language and, apart from them, the current language, so switching only
 * changes which inner map Text reads.
 */
#pragma once

#include <map>
#include <string>

#include "core/services/Localization.h"

// A localization table in memory, filled by Set.
class MemoryLocalization : public Localization {
public:
    std::string Text(const std::string& key) const override;
    bool HasEveryText(const std::string& key) const override;
    std::string CurrentLanguage() const override { return language; }
    // A name without texts is accepted too; Text then returns each key unchanged.
    void SetCurrentLanguage(const std::string& lang) override { language = lang; }
    void Set(const std::string& lang, const std::string& key, const std::string& text);

private:
    std::string language = "English";
    std::map<std::string, std::map<std::string, std::string>> table;
};
