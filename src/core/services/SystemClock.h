#pragma once

#include "core/services/Clock.h"

// The machine's local time; GUIDs from std::random_device.
class SystemClock : public Clock {
public:
    std::int64_t NowTicks() const override;
    std::string NewGuid() override;
};
