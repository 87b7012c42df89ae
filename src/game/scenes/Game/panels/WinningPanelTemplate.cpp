/*
 * Builds the result card in code and wires it to WinningPanel. The builder stores each text in
 * panel.texts under the index that WinningPanel::OnStart writes to later, so the indices here and
 * there must agree. The headline lines and the total band sit at fixed offsets from the card's
 * top, while the label/value rows follow one another through a running offset. The OK button is
 * left at its landscape place, and the portrait place is handed over as a field.
 */
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/panels/WinningPanel.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

Engine::Text& Label(Engine::Object& parent, const std::string& name, const char* font, float size, Engine::Color color,
                    Engine::Align align, float top, Engine::Vec2 box) {
    Engine::Text& text = PanelParts::BuildLabel(parent, name, font, size, color, align);
    // Long translations may shrink to 0.6 of the nominal size, for example from 40 to 24.
    text.SetBestFit(true, size * 0.6f);
    PanelParts::PlaceFromTop(*text.Owner().Get<Engine::RectTransform>(), top, box);
    return text;
}

}  // namespace

Engine::Template WinningPanelTemplate() {
    return Engine::Template("WinningPanel", [](Engine::Object& root) {
        const Engine::Vec2 size = Panels::WinningCardSize;
        Engine::Object& card = PanelParts::BuildPanel(root, size);
        auto& panel = root.Add<WinningPanel>();
        panel.penaltyTextColor = Palette::PenaltyText;
        panel.inputDialogPrefab = InputDialogTemplate();
        panel.buttonPortraitPosition = Panels::OkayButtonPortrait;
        const float width = size.x - 2 * Panels::CardPadding;

        // The headline and the line below it.
        panel.texts[0] = Label(card, "Headline", GameLayout::PanelBoldFont, Panels::WinningHeadlineSize,
                               Palette::PanelHeadline, Engine::Align::Center, 40, {width, 100});
        panel.texts[1] = Label(card, "Solved", GameLayout::PanelFont, Panels::WinningSublineSize,
                               Palette::PanelTextMuted, Engine::Align::Center, 140, {width, 56});

        // The total time on a tinted band.
        Engine::Object& band = Engine::Object::Create("TotalBand", &card);
        // The two texts of the total are children of the band, so their offsets count from its
        // top: the value at 68 lies 215 + 68 = 283 below the card's top.
        PanelParts::PlaceFromTop(band.Add<Engine::RectTransform>(), 215, {width, Panels::WinningTotalHeight});
        auto& plate = band.Add<Engine::Image>();
        plate.SetColor(Palette::SecondaryButton);
        plate.SetCornerRadius(Panels::ButtonRadius);
        plate.SetRaycastTarget(false);
        panel.texts[20] = Label(band, "TotalLabel", GameLayout::PanelBoldFont, Panels::WinningTotalLabelSize,
                                Palette::PanelTextMuted, Engine::Align::Center, 18, {width - 40, 50});
        panel.texts[21] = Label(band, "TotalValue", GameLayout::ClockFont, Panels::WinningTotalSize,
                                Palette::PrimaryButton, Engine::Align::Center, 68, {width - 40, 116});

        // Label/value rows: this game, then the size's statistics.
        const std::size_t rows[] = {2, 8, 16, 12, 18, 4, 6, 10, 14};
        float top = Panels::WinningRowsTop;
        const float labelWidth = width - Panels::WinningValueWidth;
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            // The first five rows belong to this game, the last four to the size. The divider is 2
            // units high and centred in the gap: for a gap of 40 it starts at top + 19. After it,
            // top skips the whole gap.
            if (k == 5) {
                Engine::Object& divider = Engine::Object::Create("Divider", &card);
                PanelParts::PlaceFromTop(divider.Add<Engine::RectTransform>(), top + Panels::WinningGroupGap / 2 - 1,
                                         {width, 2});
                auto& line = divider.Add<Engine::Image>();
                line.SetColor(Palette::PanelDivider);
                line.SetRaycastTarget(false);
                top += Panels::WinningGroupGap;
            }
            const std::size_t i = rows[k];
            const Engine::Vec2 box{labelWidth, Panels::WinningRowHeight};
            Engine::Text& label = Label(card, "Label " + std::to_string(i), GameLayout::PanelFont,
                                        Panels::WinningRowSize, Palette::PanelText, Engine::Align::Left, top, box);
            // PlaceFromTop centres the box, so x is set again here, and with it y, as the call
            // replaces both. With a width of 800 and values 200 wide, the label is 600 wide and
            // centred at -100, covering -400 to 200; the value is centred at 300 and covers 200 to
            // 400.
            label.Owner().Get<Engine::RectTransform>()->SetAnchoredPosition({-(width - labelWidth) / 2, -top});
            Engine::Text& value =
                Label(card, "Value " + std::to_string(i + 1), GameLayout::PanelBoldFont, Panels::WinningRowSize,
                      Palette::PanelText, Engine::Align::Right, top, {Panels::WinningValueWidth, box.y});
            value.Owner().Get<Engine::RectTransform>()->SetAnchoredPosition({(width - Panels::WinningValueWidth) / 2, -top});
            panel.texts[i] = label;
            panel.texts[i + 1] = value;
            top += Panels::WinningRowHeight;
        }

        // The OK button under the rows: its anchors follow the screen.
        PanelParts::ButtonParts okay = PanelParts::BuildButton(card, "OkayButton", Panels::OkayButtonSize, true);
        // WinningPanel::OnStart reads this position back as the landscape one, so the button has
        // to start here and not at the portrait place.
        okay.rect->Place({0, 0}, Panels::OkayButtonLandscape, Panels::OkayButtonSize);
        okay.caption->Owner().Add<LocalizedText>().SetKey("Ok");
        okay.button->ClickActions().Add(Engine::Bind(panel, &WinningPanel::OkayButtonAction));
        panel.buttonTransform = *okay.rect;
    });
}
