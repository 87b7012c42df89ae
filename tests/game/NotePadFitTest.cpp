#include <gtest/gtest.h>

#include "game/scenes/Game/pads/NotePad.h"
#include "game/scenes/Game/pads/NotePadFit.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace {

// The side note pad loses the toggle rows its board does not use: the pad
// gets shorter by whole rows, its anchored position, its top edge and its
// toggles stay put and the buttons under the grid move up with the bottom
// edge.
TEST(NotePadFitTest, TheSidePadLosesTheRowsOfHiddenToggles) {
    struct Case {
        int shown;
        int rowsRemoved;
    };
    for (const Case c : {Case{9, 0}, Case{7, 0}, Case{6, 1}, Case{5, 1}, Case{4, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.shown);
        Engine::World world;
        Engine::Object& canvas = Engine::Object::Create("Canvas");
        canvas.Add<Engine::Canvas>();
        Engine::Object& object = PadTemplates::NotePadSideTemplate().Instantiate(&canvas, true);
        NotePad& pad = *object.Get<NotePad>();
        NotePadFit& fit = *object.Get<NotePadFit>();
        const Engine::RectTransform& rect = *pad.rectTransform;
        const Engine::Vec2 at = rect.AnchoredPosition();
        auto top = [&] { return rect.AnchoredPosition().y + (1 - rect.Pivot().y) * rect.SizeDelta().y; };
        const float topBefore = top();
        const float height = rect.SizeDelta().y;
        const Engine::Vec2 close = pad.closeButton->Owner().Get<Engine::RectTransform>()->AnchoredPosition();
        const Engine::Vec2 toggle = pad.toggleButtons[0]->Owner().Get<Engine::RectTransform>()->AnchoredPosition();

        for (int k = c.shown; k < NotePad::NumOfToggleButtons; ++k) pad.toggleButtons[k]->Owner().SetShown(false);
        world.Step(1.0 / 60);

        EXPECT_EQ(fit.RowsRemoved(), c.rowsRemoved);
        const float lost = static_cast<float>(c.rowsRemoved) * fit.rowPitch;
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, height - lost);
        EXPECT_FLOAT_EQ(top(), topBefore);
        EXPECT_EQ(rect.AnchoredPosition(), at);
        EXPECT_FLOAT_EQ(pad.closeButton->Owner().Get<Engine::RectTransform>()->AnchoredPosition().y, close.y + lost);
        EXPECT_EQ(pad.toggleButtons[0]->Owner().Get<Engine::RectTransform>()->AnchoredPosition(), toggle);

        // Showing every toggle again gives the whole pad back.
        for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) pad.toggleButtons[k]->Owner().SetShown(true);
        world.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, height);
        EXPECT_FLOAT_EQ(top(), topBefore);
        EXPECT_FLOAT_EQ(pad.closeButton->Owner().Get<Engine::RectTransform>()->AnchoredPosition().y, close.y);
    }
}

}  // namespace
