/*
 * Builds the credits card: a headline, five wrapped text blocks stacked below it and a close
 * button, with the labels stored in the order in which Credits fills them.
 */
#include <iterator>
#include <string>

#include "game/GameLayout.h"
#include "game/panels/menu/Credits.h"
#include "game/panels/menu/CreditsTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::Template CreditsTemplate() {
    return Engine::Template("Credits", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, Panels::CreditsCardSize);
        auto& panel = root.Add<Credits>();
        const float pad = Panels::CardPadding;
        const float width = Panels::CreditsCardSize.x - 2 * pad;
        panel.texts[0] = PanelParts::BuildHeadline(card, pad, {width, Panels::HeadlineHeight});

        // Code and design, icons and fonts, sounds, libraries, music.
        static_assert(std::size(Panels::CreditsSlotHeights) == 5);
        // Distance from the card's top. With padding 40, headline 60 and gap 20 the first block
        // starts at 120; if it is 100 high, the next starts at 240.
        float top = pad + Panels::HeadlineHeight + Panels::CreditsGap;
        for (std::size_t i = 1; i < panel.texts.size(); ++i) {
            Engine::Text& text = PanelParts::BuildLabel(card, "Text " + std::to_string(i), GameLayout::PanelFont,
                                                        Panels::CreditsTextSize, Palette::PanelText, Engine::Align::Top);
            text.SetWrap(true);
            // Index 0 of texts is the headline, so block i takes height i - 1. The assert above
            // ties the five heights to the indices 1 to 5 used here.
            const float height = Panels::CreditsSlotHeights[i - 1];
            PanelParts::PlaceFromTop(*text.Owner().Get<Engine::RectTransform>(), top, {width, height});
            panel.texts[i] = text;
            top += height + Panels::CreditsGap;
        }

        PanelParts::BuildCloseButton(card, Engine::Bind(panel, &Credits::CloseAction));
    });
}
