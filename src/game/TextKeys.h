#pragma once

#include <optional>
#include <string>
#include <vector>

class Localization;

// Every key of the localization table the screens look up, whether written
// at the lookup or handed through a template's fields. The start refuses a
// table that lacks a text for any of them; a test keeps the list complete
// against the sources.
class TextKeys {
public:
    static const std::vector<std::string>& Used();
    // The first of Used() without a text in every language of texts, or
    // nothing when each has them all.
    static std::optional<std::string> FirstMissing(const Localization& texts);
};
