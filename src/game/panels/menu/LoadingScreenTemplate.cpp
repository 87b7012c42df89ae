/*
 * Builds a backdrop, a card 240 high and a label on it, then hands the label to a LoadingScreen on
 * the root, which sets the text.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/LoadingScreen.h"
#include "game/panels/menu/LoadingScreenTemplate.h"
#include "game/panels/parts/PanelParts.h"

Engine::Template LoadingScreenTemplate() {
    return Engine::Template("LoadingScreen", [](Engine::Object& root) {
        PanelParts::BuildBackdrop(root);
        Engine::Object& card = PanelParts::BuildCard(root, "Card", {GameLayout::Panels::DialogCardSize.x, 240});
        Engine::Text& text = PanelParts::BuildLabel(card, "Text", GameLayout::PanelBoldFont,
                                                    GameLayout::Panels::LoadingTextSize, GameLayout::Palette::PanelText);
        // Keeps 40 units free at the sides and 20 above and below.
        text.Owner().Get<Engine::RectTransform>()->Stretch(40, 20, 40, 20);
        text.SetBestFit(true, 24);
        root.Add<LoadingScreen>().text = text;
    });
}
