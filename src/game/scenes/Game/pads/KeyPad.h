#pragma once

#include <vector>

#include "game/scenes/Game/pads/UIElementSelected.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

// The number pad of a board size: one button per number, an erase and a
// close button. IsSelected() tells whether the pointer is held on any of
// its controls or on the pad itself.
class KeyPad : public Engine::Component {
public:
    // How the keys stand on the card:
    //   Grid  two rows up to size 6, else three columns; the erase key takes
    //         the slot after the last number and the rest of its row, the
    //         round close button sits on the card's top-right corner, half
    //         outside
    //   Row   one row: the numbers, the erase key, then the close button in
    //         a slot of its own, so nothing reaches out of the card (the
    //         shape for a low room such as the strip under a portrait board)
    enum class Shape { Grid, Row };

    // Entry k enters the number k + 1.
    std::vector<Engine::Ref<Engine::Button>> numberButtons;
    Engine::Ref<Engine::Button> eraseButton;
    Engine::Ref<Engine::Button> closeButton;

    const std::vector<Engine::Ref<Engine::Button>>& NumberButtons() const { return numberButtons; }
    Engine::Button* EraseButton() const { return eraseButton.Get(); }
    Engine::Button* CloseButton() const { return closeButton.Get(); }

    // Lays the card and its keys out in shape (sizes from GameLayout's key
    // pad section); the close button of a grid goes to the top-right corner.
    Shape CurrentShape() const { return shape; }
    void SetShape(Shape value);
    // The card with the close button, in canvas units about the card's
    // centre at scale 1.
    Engine::Rect Footprint() const;

    bool IsSelected() const;

protected:
    void OnCreate() override;

private:
    Shape shape = Shape::Grid;
    // The number buttons in order, then the pad itself, then the erase and
    // the close button.
    std::vector<Engine::Ref<UIElementSelected>> uiElementsSelected;
};
