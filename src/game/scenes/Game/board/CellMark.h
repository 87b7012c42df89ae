#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Ref.h"

// A shape beside the colour of a checked cell, so the error view reads
// without telling colours apart: while the cell's picture has the error
// colour the error mark shows, while it has the valid colour the valid
// mark shows, otherwise neither. Lives on the cell background object.
class CellMark : public Engine::Component {
public:
    Engine::Color errorColor;
    Engine::Color validColor;
    Engine::Ref<Engine::Object> errorMark;
    Engine::Ref<Engine::Object> validMark;

    // Shows the mark for the picture's current colour.
    void Refresh();

protected:
    void OnCreate() override { Refresh(); }
    void OnFrame() override { Refresh(); }
};
