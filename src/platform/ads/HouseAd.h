#pragma once

#include <string>

// One of the game's own notices shown in place of a network ad: localization
// keys of its headline and its line of text.
struct HouseAd {
    std::string headlineKey;
    std::string textKey;
};
