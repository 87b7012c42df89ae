#pragma once

#include <string>

// The localization table: the text for a key in the current language.
// Languages are named "English" and "German".
class Localization {
public:
    virtual ~Localization() = default;
    // The text for key in the current language; the key itself when unknown.
    virtual std::string Text(const std::string& key) const = 0;
    // Whether key has a text, not empty, in every language of the table
    // (false for a table without languages).
    virtual bool HasEveryText(const std::string& key) const = 0;
    virtual std::string CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(const std::string& language) = 0;
};
