#pragma once

#include "core/services/Clock.h"

// A clock that shows a set time and hands out numbered GUIDs, for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t ticks = 0) : ticks(ticks) {}
    std::int64_t NowTicks() const override { return ticks; }
    std::string NewGuid() override;
    void SetTicks(std::int64_t t) { ticks = t; }
    void Advance(std::int64_t t) { ticks += t; }

private:
    std::int64_t ticks;
    unsigned counter = 0;
};
