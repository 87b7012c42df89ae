#pragma once

#include "platform/engine/Component.h"

// Marks a control of the key pad as held: IsSelected is true from a pointer
// press on the control until the pointer goes up, and false again whenever
// the control is enabled. The game asks for it so that a press on the pad
// never also selects the cell below it.
class UIElementSelected : public Engine::Component {
public:
    bool IsSelected() const { return isSelected; }

protected:
    void OnCreate() override { isSelected = false; }
    void OnEnable() override { isSelected = false; }
    bool TakesPointer() const override { return true; }
    void OnPointerDown() override { isSelected = true; }
    void OnPointerUp() override { isSelected = false; }

private:
    bool isSelected = false;
};
