/*
 * Builds the panel that offers to continue or start a puzzle, with its card, three buttons and a
 * hidden loading screen. All references and click actions are handed to the StartGamePanel on the
 * root, which later hides, moves or shows these parts. The warning dialog and the size panel are
 * passed only as templates, and StartGamePanel instantiates them when they are needed.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/LoadingScreenTemplate.h"
#include "game/panels/menu/SizeSelectionPanelTemplate.h"
#include "game/panels/menu/StartGamePanel.h"
#include "game/panels/menu/StartGamePanelTemplate.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"

namespace Panels = GameLayout::Panels;

Engine::Template StartGamePanelTemplate() {
    return Engine::Template("StartGamePanel", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, Panels::StartCardSize);
        Engine::Text& welcome = PanelParts::BuildHeadline(card, Panels::CardPadding,
                                                          {Panels::StartCardSize.x - 2 * Panels::CardPadding,
                                                           Panels::HeadlineHeight});
        const Engine::Vec2 size{Panels::StartButtonWidth, Panels::ButtonHeight};
        PanelParts::ButtonParts resume = PanelParts::BuildButton(card, "ContinueButton", size, true);
        // Both choices are anchored to the card's centre, so StartGamePanel can move the start
        // button to offset 0 when there is no save, and the shrinking card keeps it centred.
        resume.rect->Place({0.5f, 0.5f}, {0, Panels::StartContinueY}, size);
        PanelParts::ButtonParts fresh = PanelParts::BuildButton(card, "StartNewButton", size, false);
        fresh.rect->Place({0.5f, 0.5f}, {0, Panels::StartNewY}, size);
        PanelParts::ButtonParts back = PanelParts::BuildBottomButton(card, "BackButton", "Back", false);

        // Created after the card so that it lies over it, and kept hidden until ContinueAction has
        // loaded the save.
        Engine::Object& loading = LoadingScreenTemplate().Instantiate(&root, true);
        loading.SetShown(false);

        auto& panel = root.Add<StartGamePanel>();
        panel.inputDialogPrefab = InputDialogTemplate();
        panel.modeSelectionPanelPrefab = SizeSelectionPanelTemplate();
        // The card's own transform, not the root's: without a save only the card gets shorter,
        // while the root is what the opening tween scales.
        panel.cardTransform = *card.Get<Engine::RectTransform>();
        panel.welcomeText = welcome;
        panel.startNewButtonText = *fresh.caption;
        panel.continueButtonText = *resume.caption;
        panel.startNewButtonTransform = *fresh.rect;
        panel.continueButton = *resume.button;
        panel.loadingPanel = loading;
        resume.button->ClickActions().Add(Engine::Bind(panel, &StartGamePanel::ContinueAction));
        fresh.button->ClickActions().Add(Engine::Bind(panel, &StartGamePanel::StartNewPuzzle));
        back.button->ClickActions().Add(Engine::Bind(panel, &StartGamePanel::Close));
    });
}
