#pragma once

// The seconds a solved game's time grows by for each hint and each error
// view used; the player data adds them when a puzzle is solved and the
// global data names them for the screens.
class TimePenalty {
public:
    static constexpr float PerHint = 20.0f;
    static constexpr float PerErrorView = 15.0f;
};
