/*
 * Holds the on state and mirrors it on the checkmark; SetIsOn updates both before the change
 * actions run, so a listener sees the new state.
 */
#include "platform/engine/Toggle.h"

#include "platform/engine/Object.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == on) {
        return;
    }
    on = value;
    ShowState();
    changeActions.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowState();
}

void Toggle::SetCheckmark(Object* object) {
    checkmark = object;
    ShowState();
}

void Toggle::ShowState() {
    if (Object* mark = checkmark.Get()) {
        mark->SetShown(on);
    }
}

} // namespace Engine
