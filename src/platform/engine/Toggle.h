#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {

// An on/off control. A click flips it; every change of the on state, by a
// click or SetIsOn, runs the change actions with the new state.
// SetIsOnWithoutNotify changes it silently. The checkmark object, when
// set, is shown exactly while the toggle is on.
class Toggle : public Component {
public:
    bool IsOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool>& ChangeActions() { return changeActions; }
    void SetCheckmark(Object* object);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

protected:
    void OnCreate() override { ShowState(); }
    bool TakesPointer() const override { return interactable; }
    void OnClick() override { SetIsOn(!on); }

private:
    void ShowState();

    bool on = false;
    bool interactable = true;
    Ref<Object> checkmark;
    Event<bool> changeActions;
};

} // namespace Engine
