#pragma once

#include <array>

#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The how-to-play panel: the headline, then a column of the game's title,
// two texts, a second header and a third text, which scrolls (drag or
// wheel) inside its viewport when it is taller than the screen.
class Instructions : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> header2;
    std::array<Engine::Ref<Engine::Text>, 3> texts;
    // The card, sized to the screen (up to a readable line length).
    Engine::Ref<Engine::RectTransform> cardTransform;
    // The clipped area and the column that moves inside it.
    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform> content;
    // The thumb that shows where the view is in the column.
    Engine::Ref<Engine::RectTransform> scrollThumb;

    // Fades out over 0.25 s, then the panel is destroyed.
    void Close();

    // Canvas units the column is scrolled up by, and the most it can be.
    float ScrollOffset() const { return offset; }
    float MaxScrollOffset() const;
    void SetScrollOffset(float value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // Stacks the column by the texts' drawn heights.
    void LayOut();
    void Scroll();
    // Canvas units per screen pixel of the viewport.
    float UnitsPerPixel() const;

    PanelFade fade;
    float offset = 0;
    float contentHeight = 0;
    bool dragging = false;
    float dragStartY = 0;
    float dragStartOffset = 0;
};
