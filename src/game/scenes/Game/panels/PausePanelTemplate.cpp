/*
 * Makes the pause panel's template: a card with a headline and a column of five buttons, driven by
 * a PausePanel on the root. A table pairs each button with the caption reference and the method it
 * belongs to, and one loop builds, places and connects them. The PausePanel has to be added before
 * the table, whose entries point into it.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/InstructionsTemplate.h"
#include "game/panels/menu/OptionsTemplate.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/panels/PausePanel.h"
#include "game/scenes/Game/panels/PausePanelTemplate.h"
#include "platform/engine/Bind.h"

namespace Panels = GameLayout::Panels;

Engine::Template PausePanelTemplate() {
    return Engine::Template("PausePanel", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, Panels::PauseCardSize);
        auto& panel = root.Add<PausePanel>();
        // The three templates are only stored here; PausePanel instantiates them when a button
        // asks for one.
        panel.optionsPrefab = OptionsTemplate();
        panel.inputDialogPrefab = InputDialogTemplate();
        panel.instructionsPrefab = InstructionsTemplate();

        const float width = Panels::PauseCardSize.x - 2 * Panels::CardPadding;
        panel.headline = PanelParts::BuildHeadline(card, Panels::CardPadding, {width, Panels::HeadlineHeight});

        struct Entry {
            const char* name;
            bool primary;
            // Points at the panel's own member, so the loop fills it directly and Localize can
            // later set the text.
            Engine::Ref<Engine::Text>* caption;
            void (PausePanel::*action)();
        };
        // The order of the entries is the order on the card, from top to bottom.
        const Entry entries[] = {
            {"ResumeButton", true, &panel.resumeText, &PausePanel::CloseAction},
            {"InstructionsButton", false, &panel.instructionsText, &PausePanel::InstructionsAction},
            {"OptionsButton", false, &panel.optionsText, &PausePanel::OptionsAction},
            {"RestartButton", false, &panel.restartText, &PausePanel::RestartGameAction},
            {"EndGameButton", false, &panel.endGameText, &PausePanel::EndGameAction},
        };
        // With padding 40, headline 60, gap 10 and button height 50, the buttons start at 110,
        // 170, 230, 290 and 350.
        float top = Panels::CardPadding + Panels::HeadlineHeight + Panels::ButtonGap;
        for (const Entry& entry : entries) {
            PanelParts::ButtonParts button =
                PanelParts::BuildButton(card, entry.name, {Panels::PauseButtonWidth, Panels::ButtonHeight}, entry.primary);
            PanelParts::PlaceFromTop(*button.rect, top, {Panels::PauseButtonWidth, Panels::ButtonHeight});
            *entry.caption = *button.caption;
            button.button->ClickActions().Add(Engine::Bind(panel, entry.action));
            top += Panels::ButtonHeight + Panels::ButtonGap;
        }
    });
}
