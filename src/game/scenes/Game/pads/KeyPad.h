#pragma once

#include <vector>

#include "game/scenes/Game/pads/UIElementSelected.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The number pad of a board size: one button per number, an erase and a
// close button. IsSelected() tells whether the pointer is held on any of
// its controls or on the pad itself.
class KeyPad : public Engine::Component {
public:
    // Entry k enters the number k + 1.
    std::vector<Engine::Ref<Engine::Button>> numberButtons;
    Engine::Ref<Engine::Button> eraseButton;
    Engine::Ref<Engine::Button> closeButton;

    const std::vector<Engine::Ref<Engine::Button>>& NumberButtons() const { return numberButtons; }
    Engine::Button* EraseButton() const { return eraseButton.Get(); }
    Engine::Button* CloseButton() const { return closeButton.Get(); }

    bool IsSelected() const;

protected:
    void OnCreate() override;

private:
    // The number buttons in order, then the pad itself, then the erase and
    // the close button.
    std::vector<Engine::Ref<UIElementSelected>> uiElementsSelected;
};
