/*
 * Builds the size selection panel: a headline, a two-column grid with one button per board size,
 * and a Back button. The SelectionPanelFunctions on the root gets the references it fills in
 * later, with each progress label stored at its size's index. Each size button is bound to
 * LoadLevelSelection with its own size.
 */
#include <cstddef>

#include "core/puzzle/BoardSize.h"
#include "game/GameLayout.h"
#include "game/panels/menu/SelectionPanelFunctions.h"
#include "game/panels/menu/SizeSelectionPanelTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"

namespace Panels = GameLayout::Panels;
namespace Palette = GameLayout::Palette;

Engine::Template SizeSelectionPanelTemplate() {
    return Engine::Template("SizeSelectionPanel", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, Panels::SizeCardSize);
        Engine::Text& headline = PanelParts::BuildHeadline(
            card, Panels::CardPadding, {Panels::SizeCardSize.x - 2 * Panels::CardPadding, Panels::HeadlineHeight});

        auto& panel = root.Add<SelectionPanelFunctions>();
        panel.headline = headline;
        panel.canvasGroup = *root.Get<Engine::CanvasGroup>();

        const Engine::Vec2 size = Panels::SizeButtonSize;
        // Distance of each column's centre from the card's middle. With buttons 200 wide and a gap
        // of 20 it is 110, so the left column spans -210 to -10 and the right 10 to 210.
        const float x = (size.x + Panels::SizeGridGap) / 2;
        for (const BoardSize boardSize : BoardSize::All()) {
            const std::size_t i = boardSize.Index();
            const int sizeOfBoard = boardSize.Value();
            PanelParts::ButtonParts button =
                PanelParts::BuildButton(card, "Size" + std::to_string(sizeOfBoard), size, true);
            // Integer division gives two buttons per row: index 3 lands in row 1, and being odd,
            // in the right column.
            const float top = Panels::CardPadding + Panels::HeadlineHeight + Panels::SizeGridTop / 2 +
                              static_cast<float>(i / 2) * (size.y + Panels::SizeGridGap);
            button.rect->Place({0.5f, 1}, {i % 2 == 0 ? -x : x, -top - size.y / 2}, size);
            button.caption->SetText(boardSize.Name());
            button.caption->SetFontSize(Panels::SizeNameSize);
            // The caption keeps off 0.4 of the button's height and the progress label below off
            // 0.6 from the opposite edge, so the two share the button without overlapping. Change
            // both factors together.
            button.caption->Owner().Get<Engine::RectTransform>()->Stretch(16, size.y * 0.4f, 16, 16);
            Engine::Text& progress = PanelParts::BuildLabel(button.button->Owner(), "Progress", GameLayout::PanelFont,
                                                            Panels::SizeProgressSize, Palette::PrimaryButtonText);
            progress.Owner().Get<Engine::RectTransform>()->Stretch(16, 14, 16, size.y * 0.6f);
            panel.progressTexts[i] = progress;
            button.button->ClickActions().Add(
                Engine::Bind(panel, &SelectionPanelFunctions::LoadLevelSelection, sizeOfBoard));
        }

        PanelParts::ButtonParts back = PanelParts::BuildBottomButton(card, "BackButton", "Back", false);
        back.button->ClickActions().Add(Engine::Bind(panel, &SelectionPanelFunctions::Close));
    });
}
