/*
 * Builds the rating dialog on the shared dialog card and ties its confirm button to RateYes and
 * its cancel button to RateCancel.
 */
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/menu/RatingPanel.h"
#include "game/panels/menu/RatingPanelTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"

Engine::Template RatingPanelTemplate() {
    return Engine::Template("RatingPanel", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, GameLayout::Panels::DialogCardSize);
        auto& panel = root.Add<RatingPanel>();
        const PanelParts::DialogParts parts = PanelParts::BuildDialogCard(card, "RateButton");
        panel.headlineText = *parts.headline;
        panel.questionText = *parts.question;

        // The button captions get their text by key from a LocalizedText, while the headline and
        // the question are set by the panel's OnCreate.
        parts.cancel.caption->Owner().Add<LocalizedText>().SetKey("Later");
        parts.cancel.button->ClickActions().Add(Engine::Bind(panel, &RatingPanel::RateCancel));
        parts.confirm.caption->Owner().Add<LocalizedText>().SetKey("RateNow");
        parts.confirm.button->ClickActions().Add(Engine::Bind(panel, &RatingPanel::RateYes));
    });
}
