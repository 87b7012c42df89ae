#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Square-ended line pieces that meet cleanly. A line object is stretched by
// its local scale in line units (GameLayout::LineUnitsPerPitch to a cell
// pitch): its thickness is the smaller scale, its length the larger, made of
// whole pitches between the centres of the lines it meets plus an overhang
// shared by its two ends (two units for a cage border of scale 34, none for
// a frame line of size × 32). The piece draws the whole pitches plus half
// its thickness at each end, so it reaches exactly the outer edge of a
// crossing line of the same thickness: no tick sticks out of a T-junction
// and a corner closes square. Lives on the line object beside its Picture,
// whose size it sets from the object's local scale at start and whenever
// that scale changes.
class LinePiece : public Engine::Component {
public:
    // The drawn length in line units of a piece `length` units long and
    // `thickness` units thick. A piece shorter than a pitch is drawn as it is.
    static float DrawnLength(float length, float thickness);

    // Sets the picture's size for the current local scale.
    void Fit();

protected:
    void OnStart() override { Fit(); }
    void OnFrame() override;

private:
    Engine::Vec3 fittedScale;
};
