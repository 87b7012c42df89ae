#pragma once

#include "platform/engine/Component.h"

// The pressed look of a pad control that is not a button (the note
// toggles): while the pointer is held down on the control, every graphic of
// its subtree is darkened, whichever of its faces is showing.
class PressedLook : public Engine::Component {
public:
    bool Pressed() const { return pressed; }

protected:
    bool TakesPointer() const override { return true; }
    void OnPointerDown() override { SetPressed(true); }
    void OnPointerUp() override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool on);

    bool pressed = false;
};
