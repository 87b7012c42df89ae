/*
 * Builds the pause panel: a card with a headline and a column of buttons over the backdrop. The
 * PausePanel component on the root gets the templates of the panels it can open and references to
 * the texts. A local table ties each button to its caption field and to the PausePanel method it
 * calls, and one loop builds the column from it.
 */
#include "game/GameLayout.h"
#include "game/panels/PanelParts.h"
#include "game/panels/PanelTemplates.h"
#include "game/panels/PausePanel.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::Template PausePanelTemplate() {
    return Engine::Template("PausePanel", [](Engine::Object& root) {
        PanelParts::BuildBackdrop(root);
        Engine::Object& card = PanelParts::BuildCard(root, "Card", Panels::PauseCardSize);
        auto& panel = root.Add<PausePanel>();
        // These are templates, not finished panels; this code creates no instance of them.
        panel.optionsPrefab = OptionsTemplate();
        panel.inputDialogPrefab = InputDialogTemplate();
        panel.instructionsPrefab = InstructionsTemplate();

        const float width = Panels::PauseCardSize.x - 2 * Panels::CardPadding;
        Engine::Text& headline = PanelParts::BuildLabel(card, "Headline", GameLayout::PanelBoldFont,
                                                        Panels::HeadlineSize, Palette::PanelHeadline);
        headline.SetBestFit(true, 30);
        PanelParts::PlaceFromTop(*headline.Owner().Get<Engine::RectTransform>(), Panels::CardPadding,
                                 {width, Panels::HeadlineHeight});
        panel.headline = headline;

        struct Entry {
            const char* name;
            bool primary;
            Engine::Ref<Engine::Text>* caption;
            void (PausePanel::*action)();
        };
        // The order here is the order on the card from top to bottom. A new row also needs room in
        // PauseCardSize, as the loop does not check the height.
        const Entry entries[] = {
            {"ResumeButton", true, &panel.resumeText, &PausePanel::CloseAction},
            {"InstructionsButton", false, &panel.instructionsText, &PausePanel::InstructionsAction},
            {"OptionsButton", false, &panel.optionsText, &PausePanel::OptionsAction},
            {"RestartButton", false, &panel.restartText, &PausePanel::RestartGameAction},
            {"EndGameButton", false, &panel.endGameText, &PausePanel::EndGameAction},
        };
        // With a padding of 40, a headline of 60, a gap of 20 and buttons 80 high, the tops would
        // be 120, 220, 320 and so on.
        float top = Panels::CardPadding + Panels::HeadlineHeight + Panels::ButtonGap;
        for (const Entry& entry : entries) {
            PanelParts::ButtonParts button =
                PanelParts::BuildButton(card, entry.name, {Panels::PauseButtonWidth, Panels::ButtonHeight}, entry.primary);
            PanelParts::PlaceFromTop(*button.rect, top, {Panels::PauseButtonWidth, Panels::ButtonHeight});
            *entry.caption = *button.caption;
            // The action is copied because the table is gone once the builder returns. The panel
            // is held as a Ref and looked up at each click, so a click that finds no panel does
            // nothing.
            button.button->ClickActions().Add([self = Engine::Ref<PausePanel>(panel), action = entry.action] {
                if (PausePanel* p = self.Get()) (p->*action)();
            });
            top += Panels::ButtonHeight + Panels::ButtonGap;
        }
    });
}
