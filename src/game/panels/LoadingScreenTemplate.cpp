/*
 * Builds the loading overlay from a backdrop and a card with one label, and hands the label to the
 * LoadingScreen component, which fills in its text on start.
 */
#include "game/GameLayout.h"
#include "game/panels/LoadingScreen.h"
#include "game/panels/MenuTemplates.h"
#include "game/panels/PanelParts.h"

Engine::Template LoadingScreenTemplate() {
    return Engine::Template("LoadingScreen", [](Engine::Object& root) {
        PanelParts::BuildBackdrop(root);
        Engine::Object& card = PanelParts::BuildCard(root, "Card", {GameLayout::Panels::DialogCardSize.x, 240});
        Engine::Text& text = PanelParts::BuildLabel(card, "Text", GameLayout::PanelBoldFont,
                                                    GameLayout::Panels::LoadingTextSize, GameLayout::Palette::PanelText);
        // Stretching ties the label to the card less its margins, giving best fit a fixed box to
        // work in.
        text.Owner().Get<Engine::RectTransform>()->Stretch(40, 20, 40, 20);
        text.SetBestFit(true, 24);
        root.Add<LoadingScreen>().text = text;
    });
}
