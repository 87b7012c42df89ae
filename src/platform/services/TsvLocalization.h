#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/services/Localization.h"

// The localization table read from a tab-separated file (assets/localization.tsv).
//
// Format: one header line "key<TAB>English<TAB>German" naming the languages,
// then one line per key with one text per language. Empty lines and lines
// starting with '#' are ignored; a UTF-8 byte-order mark and CR-LF line ends
// are accepted. Inside a text, "\n" is a line break, "\t" a tab and "\\" a
// backslash; any other backslash sequence is an error.
//
// Lines that cannot be read (wrong number of fields, empty or duplicate key,
// bad escape) are skipped and reported with their line number; the good lines
// are still loaded, so one bad line never costs the whole table.
//
// Text(key) falls back to the first language's text when the current
// language has none, then to the key itself.
class TsvLocalization : public Localization {
public:
    // Replaces the table with the one in text. Returns false when any line
    // was refused; errors gets one message per refused line.
    bool Parse(std::string_view text, std::vector<std::string>& errors);
    // Parse of a file's contents; a file that cannot be read is an error and
    // leaves the table as it was.
    bool LoadFile(const std::string& path, std::vector<std::string>& errors);

    std::string Text(const std::string& key) const override;
    bool HasEveryText(const std::string& key) const override;
    std::string CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(const std::string& lang) override { language = lang; }

    // The languages of the header, in column order.
    const std::vector<std::string>& Languages() const { return languages; }
    // Every key, in file order.
    const std::vector<std::string>& Keys() const { return keys; }
    // The text for key in lang, or nullptr when there is none.
    const std::string* Find(const std::string& lang, const std::string& key) const;

    // Resolves the escapes of one field; false (with a reason) on a bad one.
    static bool Unescape(std::string_view field, std::string& out, std::string& error);

private:
    std::string language = "English";
    std::vector<std::string> languages;
    std::vector<std::string> keys;
    // key -> one text per language, in the order of `languages`.
    std::unordered_map<std::string, std::vector<std::string>> table;
};
