/*
 * Builds the how-to-play panel: a card with a headline, a masked viewport around the text column,
 * a scroll thumb and a close button. The parts are handed to the Instructions component by
 * reference, and its LayOut measures and places them on each frame. The sizes given here to the
 * card, the column's height and the thumb's length are therefore only starting values, while the
 * anchors and pivots are what that layout builds on.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/Instructions.h"
#include "game/panels/menu/InstructionsTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectMask.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

// A wrapped text of the column, full width, hanging from its top.
Engine::Text& ColumnText(Engine::Object& content, const std::string& name, const char* font, float size,
                         Engine::Color color) {
    Engine::Text& text = PanelParts::BuildLabel(content, name, font, size, color, Engine::Align::TopLeft);
    text.SetWrap(true);
    auto* rect = text.Owner().Get<Engine::RectTransform>();
    // Anchored to both top corners, the text is as wide as the column when its width delta is 0,
    // and its y position counts from the column's top.
    rect->SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, a new height extends the text downwards and leaves its upper edge
    // in place.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    return text;
}

}  // namespace

Engine::Template InstructionsTemplate() {
    return Engine::Template("Instructions", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, {Panels::InstructionsMaxWidth, 1000});
        auto& panel = root.Add<Instructions>();
        panel.cardTransform = card.Get<Engine::RectTransform>();
        const float pad = Panels::CardPadding;

        // Across the card inside its padding, however wide the card grows.
        Engine::Text& headline = PanelParts::BuildHeadline(card, pad / 2, {-2 * pad, Panels::HeadlineHeight});
        // The headline's negative width needs these anchors: with a padding of 40 on a card 800
        // wide, -80 comes out as 720.
        headline.Owner().Get<Engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
        panel.headlineText = headline;

        Engine::Object& viewport = Engine::Object::Create("Viewport", &card);
        auto& view = viewport.Add<Engine::RectTransform>();
        // The margins are left, bottom, right, top. The bottom one leaves room for the close
        // button and the top one for the headline, so the texts scroll between them.
        view.Stretch(pad, pad + Panels::ButtonHeight + Panels::ButtonGap, pad / 2,
                     pad / 2 + Panels::HeadlineHeight + Panels::ButtonGap / 2);
        viewport.Add<Engine::RectMask>();
        panel.viewport = view;

        Engine::Object& content = Engine::Object::Create("Content", &viewport);
        auto& column = content.Add<Engine::RectTransform>();
        column.SetAnchors({0, 1}, {1, 1});
        // The pivot at the left puts the whole width taken off below on the right, where the thumb
        // runs.
        column.SetPivot({0, 1});
        column.SetSizeDelta({-pad, 0});
        column.SetAnchoredPosition({0, 0});
        panel.content = column;

        panel.header = ColumnText(content, "Header", GameLayout::PanelBoldFont, Panels::InstructionsHeaderSize,
                                  Palette::PrimaryButton);
        panel.texts[0] = ColumnText(content, "Text 0", GameLayout::PanelFont, Panels::InstructionsTextSize,
                                    Palette::PanelText);
        panel.texts[1] = ColumnText(content, "Text 1", GameLayout::PanelFont, Panels::InstructionsTextSize,
                                    Palette::PanelText);
        panel.header2 = ColumnText(content, "Header2", GameLayout::PanelBoldFont, Panels::InstructionsHeaderSize,
                                   Palette::PrimaryButton);
        panel.texts[2] = ColumnText(content, "Text 2", GameLayout::PanelFont, Panels::InstructionsTextSize,
                                    Palette::PanelText);

        // The scroll thumb along the viewport's right edge.
        Engine::Object& thumb = Engine::Object::Create("ScrollThumb", &viewport);
        // The thumb is a child of the viewport and not of the content, so it does not move along
        // with the column.
        auto& thumbRect = thumb.Add<Engine::RectTransform>();
        // Hangs from the top right corner. LayOut changes only its height and y position; the
        // width of 10 and the x position stay as set here.
        thumbRect.Place({1, 1}, {0, 0}, {10, 100}, {1, 1});
        auto& thumbImage = thumb.Add<Engine::Image>();
        thumbImage.SetColor(Palette::ToggleOff);
        // Half the width of 10, which rounds the ends fully.
        thumbImage.SetCornerRadius(5);
        thumbImage.SetRaycastTarget(false);
        panel.scrollThumb = thumbRect;

        PanelParts::BuildCloseButton(card, Engine::Bind(panel, &Instructions::Close));
    });
}
