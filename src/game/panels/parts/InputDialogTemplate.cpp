/*
 * Defines the dialog's template: its builder lays out the panel and hands the parts of the card to
 * an InputDialog.
 */
#include "game/GameLayout.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"

Engine::Template InputDialogTemplate() {
    return Engine::Template("InputDialog", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, GameLayout::Panels::DialogCardSize);
        // Sits on root, not on the card, because Replace looks for it there and its Destroy must
        // take the backdrop along.
        auto& dialog = root.Add<InputDialog>();
        const PanelParts::DialogParts parts = PanelParts::BuildDialogCard(card, "YesButton");
        dialog.headlineText = *parts.headline;
        dialog.questionText = *parts.question;
        dialog.yesButton = *parts.confirm.button;
        dialog.cancelButton = *parts.cancel.button;
    });
}
