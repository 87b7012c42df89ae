#pragma once

#include <string>

// One puzzle of the level list.
struct LevelModel {
    std::string level;  // the level number, decimal, counted from 1
    int seed = 0;
    bool locked = false;    // beyond the first level not solved yet
    bool finished = false;  // up to the progress pointer
};
