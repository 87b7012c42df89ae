/*
 * Builds the reset dialog as a template whose callback lays out a card with a headline, a question
 * and two buttons. The component sits on the root and receives the two labels, which it fills
 * itself. Labels are placed by their distance from the card's top, the buttons by their distance
 * from its bottom edge.
 */
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/PanelParts.h"
#include "game/panels/PanelTemplates.h"
#include "game/panels/ResetGamePanel.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::Template ResetGamePanelTemplate() {
    return Engine::Template("ResetGamePanel", [](Engine::Object& root) {
        PanelParts::BuildBackdrop(root);
        const Engine::Vec2 size = Panels::DialogCardSize;
        Engine::Object& card = PanelParts::BuildCard(root, "Card", size);
        auto& panel = root.Add<ResetGamePanel>();
        const float width = size.x - 2 * Panels::CardPadding;

        Engine::Text& headline = PanelParts::BuildLabel(card, "Headline", GameLayout::PanelBoldFont,
                                                        Panels::HeadlineSize, Palette::PanelHeadline);
        headline.SetBestFit(true, 30);
        PanelParts::PlaceFromTop(*headline.Owner().Get<Engine::RectTransform>(), Panels::CardPadding,
                                 {width, Panels::HeadlineHeight});
        panel.headlineText = headline;

        Engine::Text& question = PanelParts::BuildLabel(card, "Question", GameLayout::PanelFont, Panels::BodySize,
                                                        Palette::PanelText, Engine::Align::Top);
        question.SetWrap(true);
        PanelParts::PlaceFromTop(*question.Owner().Get<Engine::RectTransform>(),
                                 Panels::CardPadding + Panels::HeadlineHeight + Panels::ButtonGap,
                                 {width, Panels::DialogQuestionHeight});
        panel.questionText = question;

        const Engine::Vec2 buttonSize{Panels::DialogButtonWidth, Panels::ButtonHeight};
        // Half a button plus half the gap: with a width of 200 and a gap of 20, x is 110. The
        // centres then sit at -110 and 110 and the facing edges at -10 and 10, one gap apart.
        const float x = (Panels::DialogButtonWidth + Panels::ButtonGap) / 2;
        // y goes to the button's centre, so half the height is added to keep CardPadding free
        // below its lower edge.
        const float y = Panels::CardPadding + Panels::ButtonHeight / 2;
        // Both click handlers hold this reference and test it, so a press that arrives after the
        // panel is gone does nothing.
        const Engine::Ref<ResetGamePanel> self(panel);
        PanelParts::ButtonParts cancel = PanelParts::BuildButton(card, "CancelButton", buttonSize, false);
        cancel.rect->Place({0.5f, 0}, {-x, y}, buttonSize);
        cancel.caption->Owner().Add<LocalizedText>().SetKey("Cancel");
        cancel.button->ClickActions().Add([self] {
            if (self) self->DestroyPanel();
        });
        PanelParts::ButtonParts reset = PanelParts::BuildButton(card, "ResetButton", buttonSize, true);
        reset.rect->Place({0.5f, 0}, {x, y}, buttonSize);
        reset.caption->Owner().Add<LocalizedText>().SetKey("Reset");
        reset.button->ClickActions().Add([self] {
            if (self) self->Reset();
        });
    });
}
