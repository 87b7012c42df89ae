/*
 * Builds the reset confirmation as a template whose function runs on the root object of an
 * instance. It lays out a shared dialog card, hands the card's texts and the refusal dialog's
 * template to a ResetGamePanel on the root, then wires cancel to DestroyPanel and confirm to
 * Reset. The captions get their words through LocalizedText keys.
 */
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/menu/ResetGamePanel.h"
#include "game/panels/menu/ResetGamePanelTemplate.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"

Engine::Template ResetGamePanelTemplate() {
    return Engine::Template("ResetGamePanel", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, GameLayout::Panels::DialogCardSize);
        // Sits on the root, not on the card, and must exist before the buttons below can bind to
        // it.
        auto& panel = root.Add<ResetGamePanel>();
        const PanelParts::DialogParts parts = PanelParts::BuildDialogCard(card, "ResetButton");
        panel.headlineText = *parts.headline;
        panel.questionText = *parts.question;
        panel.inputDialogPrefab = InputDialogTemplate();

        parts.cancel.caption->Owner().Add<LocalizedText>().SetKey("Cancel");
        parts.cancel.button->ClickActions().Add(Engine::Bind(panel, &ResetGamePanel::DestroyPanel));
        // Resetting cannot be undone: its button is the warning red, not a plain yes.
        parts.confirm.button->Owner().Get<Engine::Image>()->SetColor(GameLayout::Palette::DestructiveButton);
        parts.confirm.caption->SetColor(GameLayout::Palette::DestructiveButtonText);
        parts.confirm.caption->Owner().Add<LocalizedText>().SetKey("Reset");
        parts.confirm.button->ClickActions().Add(Engine::Bind(panel, &ResetGamePanel::Reset));
    });
}
