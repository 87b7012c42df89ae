/*
 * Packs a list of texts into one string and unpacks it again. Encode and Decode touch neither
 * store nor log and hand their reason back in error; WriteStringArray and ReadStringArray add the
 * store access and log that reason. The length bytes alone say where an entry ends, so entries may
 * hold any byte, "|" included.
 */
#include "core/data/StringArray.h"

#include "core/data/Crypt.h"
#include "core/services/Services.h"

std::optional<std::string> StringArray::Encode(const std::vector<std::string>& entries, const std::string& key,
                                               std::string& error) {
    Crypt::Bytes header;
    header.reserve(entries.size() + 1);
    header.push_back(Kind);
    std::size_t bodyLength = 0;
    for (const auto& entry : entries) {
        if (entry.size() > MaxEntryLength) {
            error = "Strings cannot be longer than 255 characters when setting " + key;
            return std::nullopt;
        }
        // The test above keeps the size within 255, so the cast to one byte loses nothing.
        header.push_back(static_cast<unsigned char>(entry.size()));
        bodyLength += entry.size();
    }
    std::string value = Crypt::ToBase64(header);
    value.reserve(value.size() + 1 + bodyLength);
    value += '|';
    for (const auto& entry : entries) value += entry;
    return value;
}

std::optional<std::vector<std::string>> StringArray::Decode(std::string_view value, const std::string& key,
                                                            std::string& error) {
    const std::string corrupt = "Corrupt preference file for " + key;
    // Base64 has no "|", so the first one ends the header even when entries contain more.
    std::size_t p = value.find('|');
    // Even the one-byte header of an empty list takes four Base64 characters.
    if (p == std::string_view::npos || p < 4) {
        error = corrupt;
        return std::nullopt;
    }
    Crypt::Bytes header;
    try {
        header = Crypt::FromBase64(value.substr(0, p));
    } catch (const CryptError&) {
        error = corrupt;
        return std::nullopt;
    }
    if (header.empty() || header[0] != Kind) {
        error = key + " is not a string array";
        return std::nullopt;
    }
    std::vector<std::string> entries;
    entries.reserve(header.size() - 1);
    std::size_t r = p + 1;
    // Starts at 1 to skip the kind byte. Lengths 2 and 1 over "abc" give "ab" and "c".
    for (std::size_t i = 1; i < header.size(); ++i) {
        std::size_t length = header[i];
        // r starts just past the bar and grows only by lengths checked here, so it never exceeds
        // value.size() and the subtraction cannot wrap.
        if (length > value.size() - r) {
            error = corrupt;
            return std::nullopt;
        }
        entries.emplace_back(value.substr(r, length));
        r += length;
    }
    return entries;
}

bool StringArray::WriteStringArray(const std::string& key, const std::vector<std::string>& entries) {
    std::string error;
    auto value = Encode(entries, key, error);
    // A refused list returns before the store is touched.
    if (!value) {
        Services::Logger().Error(error);
        return false;
    }
    if (!Services::Store().SetString(key, *value)) {
        // A read-only store refuses every write; the game said so once.
        if (Services::Store().Writable()) Services::Logger().Error("The preference store could not write " + key);
        return false;
    }
    return true;
}

std::vector<std::string> StringArray::ReadStringArray(const std::string& key) {
    auto value = Services::Store().GetString(key);
    // An absent key and a damaged value both come back as an empty list; SolvingAids::Load calls
    // Decode itself and can tell them apart.
    if (!value) return {};
    std::string error;
    auto entries = Decode(*value, key, error);
    if (!entries) {
        Services::Logger().Error(error);
        return {};
    }
    return std::move(*entries);
}
