/*
 * Turns tab-separated text into a map from key to one text per language and answers lookups from
 * it. LoadFile reads the whole file and passes it to Parse, which cuts it into lines and fields
 * and unescapes the texts before storing a row. A stored row has exactly as many texts as the
 * header has languages, so a language's position in the header is also its index in a row; the
 * lookups rely on this.
 */
#include "platform/services/TsvLocalization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
// Empty fields are kept: "a", two tabs and "b" give three fields, and a line without tabs gives
// one. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Also true for an empty line, which is what lets Parse call front() straight after this test.
bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool HasSpace(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; });
}

std::string At(std::size_t lineNumber) { return "line " + std::to_string(lineNumber) + ": "; }
}  // namespace

// On failure out holds just the text before the bad escape.
bool TsvLocalization::Unescape(std::string_view field, std::string& out, std::string& error) {
    out.clear();
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (i + 1 == field.size()) {
            error = "a backslash ends the text (write \\\\ for a backslash)";
            return false;
        }
        // Consuming the second character here keeps it from starting an escape of its own: two
        // backslashes and an n become one backslash and the letter n, not a line break.
        char next = field[++i];
        switch (next) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case '\\': out.push_back('\\'); break;
            default:
                error = std::string("unknown escape \\") + next + " (known: \\n, \\t, \\\\)";
                return false;
        }
    }
    return true;
}

// The old table is dropped before anything is checked, so a refused header leaves it empty. New
// messages are appended to errors; earlier ones stay.
bool TsvLocalization::Parse(std::string_view text, std::vector<std::string>& errors) {
    languages.clear();
    keys.clear();
    table.clear();
    // Left in place, the mark would become part of the first field, which would then not equal
    // "key".
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    bool ok = true;
    bool haveHeader = false;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlank(line) || line.front() == '#') continue;

        std::vector<std::string_view> fields = SplitTabs(line);
        if (!haveHeader) {
            if (fields.size() < 2 || fields[0] != "key") {
                errors.push_back(At(lineNumber) + "the header must be \"key\" followed by one tab-separated "
                                                  "column per language");
                return false;
            }
            for (std::size_t i = 1; i < fields.size(); ++i) {
                std::string name(fields[i]);
                if (name.empty() || std::find(languages.begin(), languages.end(), name) != languages.end()) {
                    errors.push_back(At(lineNumber) + "language column " + std::to_string(i) +
                                     " is empty or repeated");
                    languages.clear();
                    return false;
                }
                languages.push_back(std::move(name));
            }
            haveHeader = true;
            continue;
        }

        // With two languages a row needs three fields; an empty last text still needs its tab.
        if (fields.size() != languages.size() + 1) {
            errors.push_back(At(lineNumber) + "expected " + std::to_string(languages.size() + 1) +
                             " tab-separated fields, found " + std::to_string(fields.size()));
            ok = false;
            continue;
        }
        std::string key(fields[0]);
        if (key.empty() || HasSpace(key)) {
            errors.push_back(At(lineNumber) + "the key is empty or holds blanks");
            ok = false;
            continue;
        }
        if (table.count(key) != 0) {
            errors.push_back(At(lineNumber) + "the key " + key + " appears a second time; the first one is kept");
            ok = false;
            continue;
        }
        // Filled aside and stored after the last field passes, so one bad escape drops the whole
        // row.
        std::vector<std::string> texts(languages.size());
        bool good = true;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            std::string error;
            if (!Unescape(fields[i + 1], texts[i], error)) {
                errors.push_back(At(lineNumber) + key + " (" + languages[i] + "): " + error);
                good = false;
                break;
            }
        }
        if (!good) {
            ok = false;
            continue;
        }
        // Copied before the next line moves key away.
        keys.push_back(key);
        table.emplace(std::move(key), std::move(texts));
    }
    if (!haveHeader) {
        errors.push_back("the table has no header line");
        return false;
    }
    return ok;
}

bool TsvLocalization::LoadFile(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("cannot read the localization table " + path);
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::vector<std::string> found;
    // Collected apart so that each message can be prefixed with the path. The temporary string
    // outlives the call, and Parse stores copies, not views.
    bool ok = Parse(content.str(), found);
    for (std::string& e : found) errors.push_back(path + " " + e);
    return ok;
}

// An empty text gives a pointer to an empty string, not null. The pointer is good until the next
// Parse clears the table.
const std::string* TsvLocalization::Find(const std::string& lang, const std::string& key) const {
    auto column = std::find(languages.begin(), languages.end(), lang);
    if (column == languages.end()) return nullptr;
    auto row = table.find(key);
    if (row == table.end()) return nullptr;
    return &row->second[static_cast<std::size_t>(column - languages.begin())];
}

// Looks at the cells without Text's fallback: a key with an empty second column fails here, though
// Text would still show the first.
bool TsvLocalization::HasEveryText(const std::string& key) const {
    const auto row = table.find(key);
    return row != table.end() && !languages.empty() &&
           std::none_of(row->second.begin(), row->second.end(), [](const std::string& text) { return text.empty(); });
}

std::string TsvLocalization::Text(const std::string& key) const {
    auto row = table.find(key);
    if (row == table.end()) return key;
    auto column = std::find(languages.begin(), languages.end(), language);
    if (column != languages.end()) {
        const std::string& text = row->second[static_cast<std::size_t>(column - languages.begin())];
        if (!text.empty()) return text;
    }
    // front() always exists, since rows are stored only after a header naming at least one
    // language. An unknown current language ends up here too.
    return row->second.front().empty() ? key : row->second.front();
}
