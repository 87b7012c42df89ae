/*
 * Sets the how-to-play texts once, then on each frame stacks them into a column and moves that
 * column by wheel or drag. LayOut runs before Scroll, so the scroll limit rests on heights
 * measured in the same frame. Both end in SetScrollOffset, which keeps the shared offset between 0
 * and the part of the column that overhangs the viewport. Text heights and pointer movement come
 * in screen pixels and are converted to canvas units first.
 */
#include "game/panels/menu/Instructions.h"

#include <algorithm>
#include <string>

#include "core/services/Services.h"
#include "game/GameLayout.h"
#include "game/panels/parts/BannerSpace.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"

namespace Panels = GameLayout::Panels;

void Instructions::OnCreate() {
    // Stays hidden until OnStart has set the texts and begins the fade-in.
    fade.Hide(Owner());
}

void Instructions::OnStart() {
    Localization& t = Services::Texts();
    const auto set = PanelParts::SetText;
    set(headlineText, t.Text("Instructions"));
    set(header, t.Text("Title"));
    set(texts[0], t.Text("Instructions01") + "\n\n" + t.Text("Instructions02") + "\n\n" + t.Text("Instructions03"));
    set(texts[1], t.Text("Instructions04") + "\n\n" + t.Text("Instructions05"));
    set(header2, t.Text("Instructions06"));
    set(texts[2], t.Text("Instructions07") + "\n\n" + t.Text("Instructions08") + "\n\n" + t.Text("Instructions09"));
    fade.FadeIn();
}

void Instructions::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Close();
    LayOut();
    Scroll();
}

void Instructions::Close() { fade.Close(Owner()); }

// A viewport 900 units high drawn on 1800 pixels gives 0.5, so a drag of 100 pixels scrolls 50
// units. Without a viewport or a drawn height the factor is 1, which also avoids dividing by zero.
float Instructions::UnitsPerPixel() const {
    if (!viewport) return 1;
    const Engine::Rect local = viewport->LocalRect();
    const Engine::Rect screen = viewport->ScreenRect();
    return screen.height > 0 ? local.height / screen.height : 1;
}

float Instructions::MaxScrollOffset() const {
    if (!viewport) return 0;
    // A column of 1500 in a view of 900 can scroll by 600; one that fits gives 0, which holds the
    // offset at 0.
    return std::max(0.0f, contentHeight - viewport->LocalRect().height);
}

void Instructions::SetScrollOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxScrollOffset());
    if (content) content->SetAnchoredPosition({0, offset});
}

void Instructions::LayOut() {
    if (Engine::RectTransform* card = cardTransform.Get()) {
        if (const Engine::RectTransform* screen = Owner().Get<Engine::RectTransform>()) {
            const Engine::Rect area = screen->LocalRect();
            const float margin = Panels::InstructionsMargin;
            // The card keeps to the room above the banner (CardFit centres it there).
            const float pixels = screen->ScreenRect().height;
            // The banner's reach is in pixels: 100 of them, on a screen 1800 pixels and 900 units
            // high, take 50 units from the card's height.
            const float banner = pixels > 0 ? BannerSpace::Reach() * area.height / pixels : 0;
            card->SetSizeDelta(
                {std::min(area.width - 2 * margin, Panels::InstructionsMaxWidth), area.height - banner - 2 * margin});
        }
    }
    if (!viewport || !content) return;
    const float unitsPerPixel = UnitsPerPixel();
    // The column in order; a header gets a smaller gap below it.
    const Engine::Ref<Engine::Text> column[] = {header, texts[0], texts[1], header2, texts[2]};
    float top = 0;
    for (std::size_t k = 0; k < std::size(column); ++k) {
        Engine::Text* text = column[k].Get();
        // A missing text takes no room, and the others keep their index k.
        if (!text) continue;
        Engine::RectTransform* rect = text->Owner().Get<Engine::RectTransform>();
        const float height = static_cast<float>(text->RenderedHeight()) * unitsPerPixel;
        if (rect) {
            // The y axis points up while top grows downwards, hence the minus sign.
            rect->SetAnchoredPosition({0, -top});
            rect->SetSizeDelta({rect->SizeDelta().x, height});
        }
        // These are the places of header and header2 in the column array; a change of its order
        // must be made here too.
        const bool heading = k == 0 || k == 3;
        top += height + (heading ? Panels::InstructionsGap / 2 : Panels::InstructionsGap);
    }
    contentHeight = top;
    content->SetSizeDelta({content->SizeDelta().x, contentHeight});
    // Clamps the offset again, as the limit may have dropped with new text heights or a new view
    // size.
    SetScrollOffset(offset);

    if (Engine::RectTransform* thumb = scrollThumb.Get()) {
        const float view = viewport->LocalRect().height;
        const bool scrolls = contentHeight > view && view > 0;
        thumb->Owner().SetShown(scrolls);
        if (scrolls) {
            // The thumb is to the view as the view is to the column. A view of 600 on a column of
            // 1500 gives length 240 and travel 360; at offset 450 of 900 the thumb sits at -180,
            // halfway down.
            const float length = view * view / contentHeight;
            const float travel = view - length;
            const float max = MaxScrollOffset();
            thumb->SetSizeDelta({thumb->SizeDelta().x, length});
            thumb->SetAnchoredPosition({thumb->AnchoredPosition().x, max > 0 ? -travel * offset / max : 0});
        }
    }
}

void Instructions::Scroll() {
    if (!viewport || fade.Closing()) return;
    const Engine::Rect view = viewport->ScreenRect();
    const Engine::Vec2 pointer = Engine::Input::PointerPosition();
    if (Engine::Input::Scroll() != 0 && view.Contains(pointer))
        SetScrollOffset(offset - Engine::Input::Scroll() * Panels::InstructionsWheelStep);
    // A drag has to begin inside the viewport but goes on when the pointer leaves it.
    if (Engine::Input::PointerPressed() && view.Contains(pointer)) {
        dragging = true;
        dragStartY = pointer.y;
        dragStartOffset = offset;
    }
    // Measured from the press and not from the last frame, so the column keeps its place under the
    // pointer after a pull past either end.
    if (dragging && Engine::Input::PointerHeld())
        SetScrollOffset(dragStartOffset + (pointer.y - dragStartY) * UnitsPerPixel());
    if (!Engine::Input::PointerHeld()) dragging = false;
}
