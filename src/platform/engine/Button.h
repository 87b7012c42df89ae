#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Engine {

// A control that runs its click actions when the pointer goes down and up on
// its object (the object needs a raycast graphic, usually an Image). While
// pressed, the object's graphics are tinted.
class Button : public Component {
public:
    Event<>& ClickActions() { return clickActions; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool Pressed() const { return pressed; }
    // Runs the click actions as a click would.
    void Click();

protected:
    bool TakesPointer() const override { return interactable; }
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() override { Click(); }
    void OnDisable() override;

private:
    void SetPressedLook(bool on);

    Event<> clickActions;
    bool interactable = true;
    bool pressed = false;
};

} // namespace Engine
