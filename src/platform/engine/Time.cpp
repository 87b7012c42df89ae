/*
 * Keeps the frame clock: BeginFrame stores the frame's length, adds it to the running time and
 * counts the frame, and Reset zeroes all three.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Engine {

double Time::delta = 0;
double Time::now = 0;
long Time::frames = 0;

Duration Time::Delta() { return Duration::FromSecondsF(delta); }

double Time::FixedDeltaSeconds() { return World::FixedStepSeconds; }

void Time::Reset() {
    delta = 0;
    now = 0;
    frames = 0;
}

void Time::BeginFrame(double seconds) {
    delta = seconds;
    now += seconds;
    ++frames;
}

} // namespace Engine
