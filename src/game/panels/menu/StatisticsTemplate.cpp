/*
 * Builds the statistics panel from top to bottom: headline, a row of six size toggles, then five
 * label/value rows. A running top offset places the toggle row and the rows below it. The
 * Statistics component on the root receives the toggles by size index and the texts as consecutive
 * pairs, and writes the row texts itself later, so the rows are built empty.
 */
#include "game/panels/menu/StatisticsTemplate.h"

#include <string>

#include "core/puzzle/BoardSize.h"
#include "game/GameLayout.h"
#include "game/panels/menu/Statistics.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

// Adds a rounded, coloured plate that fills its parent. It ignores touches by default, so a plate
// that is mere decoration cannot take a press from what lies under it; a caller that needs touches
// turns them on through the returned image.
Engine::Image& Plate(Engine::Object& parent, const std::string& name, Engine::Color color) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::RectTransform>().Stretch();
    auto& image = object.Add<Engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(Panels::ButtonRadius / 2);
    image.SetRaycastTarget(false);
    return image;
}

// A size toggle: a pale plate, ink blue with white text while on.
Engine::Toggle& ModeToggle(Engine::Object& row, BoardSize size, float x) {
    Engine::Object& object = Engine::Object::Create("Mode" + std::to_string(size.Value()), &row);
    object.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {x, 0}, Panels::StatisticsToggleSize);
    // The "On" plate with its own label lies over the pale one while on.
    // The pale plate, always shown, catches the touch for the toggle.
    Plate(object, "Off", Palette::SecondaryButton).SetRaycastTarget(true);
    const std::string name = size.Name();
    Engine::Text& offText = PanelParts::BuildLabel(object, "Label", GameLayout::PanelBoldFont, Panels::BodySize,
                                                   Palette::PanelText);
    offText.SetText(name);
    offText.Owner().Get<Engine::RectTransform>()->Stretch();
    // Made after the pale plate and its label so that it covers both. Its own label is its child
    // and therefore appears and vanishes with it.
    Engine::Image& on = Plate(object, "On", Palette::ToggleOn);
    Engine::Text& onText = PanelParts::BuildLabel(on.Owner(), "Label", GameLayout::PanelBoldFont, Panels::BodySize,
                                                  Palette::PrimaryButtonText);
    onText.SetText(name);
    onText.Owner().Get<Engine::RectTransform>()->Stretch();
    auto& toggle = object.Add<Engine::Toggle>();
    // The toggle shows and hides this whole object, which is how the look changes without any code
    // in Statistics touching colours.
    toggle.SetCheckmark(&on.Owner());
    return toggle;
}

Engine::Text& RowText(Engine::Object& row, const std::string& name, const char* font, float size,
                      Engine::Color color, Engine::Align align) {
    Engine::Text& text = PanelParts::BuildLabel(row, name, font, size, color, align);
    // Lets a long text shrink to 0.6 of its size, for example from 30 to 18, instead of
    // overflowing its fixed box.
    text.SetBestFit(true, size * 0.6f);
    return text;
}

}  // namespace

Engine::Template StatisticsTemplate() {
    return Engine::Template("Statistics", [](Engine::Object& root) {
        const Engine::Vec2 size = Panels::StatisticsCardSize;
        Engine::Object& card = PanelParts::BuildPanel(root, size);
        const float width = size.x - 2 * Panels::CardPadding;
        auto& panel = root.Add<Statistics>();
        panel.headline = PanelParts::BuildHeadline(card, Panels::CardPadding / 2, {width, Panels::HeadlineHeight});

        // The six size toggles, centred in one row.
        float top = Panels::CardPadding / 2 + Panels::HeadlineHeight + Panels::ButtonGap / 2;
        Engine::Object& modes = Engine::Object::Create("Modes", &card);
        PanelParts::PlaceFromTop(modes.Add<Engine::RectTransform>(), top, {width, Panels::StatisticsToggleSize.y});
        // Indexed by BoardSize::Index(), so the order must match BoardSize::All(). A larger
        // BoardSize::Count would leave the added entries null, and they would be bound to toggles
        // below.
        void (Statistics::*selects[BoardSize::Count])() = {&Statistics::Select4x4, &Statistics::Select5x5,
                                                           &Statistics::Select6x6, &Statistics::Select7x7,
                                                           &Statistics::Select8x8, &Statistics::Select9x9};
        const float pitch = Panels::StatisticsToggleSize.x + Panels::StatisticsToggleGap;
        for (const BoardSize boardSize : BoardSize::All()) {
            const std::size_t k = boardSize.Index();
            // Centres six toggles around the row's middle: index 0 sits at -2.5 pitches, index 5
            // at +2.5. The 2.5 is half of 6 - 1 and has to change with the number of sizes.
            Engine::Toggle& toggle = ModeToggle(modes, boardSize, (static_cast<float>(k) - 2.5f) * pitch);
            toggle.ChangeActions().Add(Engine::Bind(panel, selects[k]));
            panel.modeButtons[k] = toggle;
        }
        top += Panels::StatisticsToggleSize.y + Panels::ButtonGap;

        // Five label/value rows on alternating plates.
        const float labelWidth = width - Panels::StatisticsValueWidth - 2 * Panels::StatisticsRowInset;
        // Label and value boxes fill the row between its insets. With a width of 600, a value
        // width of 200 and insets of 20, the label is 360 wide and spans 20 to 380, where the
        // value begins and runs to 580.
        for (std::size_t r = 0; r < 5; ++r) {
            Engine::Object& row = Engine::Object::Create("Row " + std::to_string(r + 1), &card);
            PanelParts::PlaceFromTop(row.Add<Engine::RectTransform>(), top, {width, Panels::StatisticsRowHeight});
            // Rows 0, 2 and 4 get a plate, made before the texts so that it lies behind them.
            if (r % 2 == 0) Plate(row, "Plate", Palette::SecondaryButton);
            Engine::Text& label = RowText(row, "Label", GameLayout::PanelFont, Panels::StatisticsLabelSize,
                                          Palette::PanelText, Engine::Align::Left);
            label.Owner().Get<Engine::RectTransform>()->Place({0, 0.5f}, {Panels::StatisticsRowInset + labelWidth / 2, 0},
                                                              {labelWidth, Panels::StatisticsRowHeight});
            Engine::Text& value = RowText(row, "Value", GameLayout::PanelBoldFont, Panels::StatisticsValueSize,
                                          Palette::PrimaryButton, Engine::Align::Right);
            value.Owner().Get<Engine::RectTransform>()->Place(
                {1, 0.5f}, {-Panels::StatisticsRowInset - Panels::StatisticsValueWidth / 2, 0},
                {Panels::StatisticsValueWidth, Panels::StatisticsRowHeight});
            // Pairs sit side by side, the label at the even index: the last row, r = 4, fills 8
            // and 9. Statistics::FillContent depends on this layout.
            panel.contentTexts[2 * r] = label;
            panel.contentTexts[2 * r + 1] = value;
            top += Panels::StatisticsRowHeight + Panels::ButtonGap / 2;
        }

        PanelParts::BuildCloseButton(card, Engine::Bind(panel, &Statistics::CloseAction));
    });
}
