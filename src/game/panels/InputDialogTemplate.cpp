/*
 * Builds the yes/cancel dialog as a function that fills a given root object: backdrop first, then
 * the card, then the labels and buttons on it. The InputDialog component on the root receives
 * references to the parts, through which its own code and the opener reach them. Texts are placed
 * from the card's top edge and buttons from its bottom edge, so the card's height must leave room
 * for both groups.
 */
#include "game/GameLayout.h"
#include "game/panels/InputDialog.h"
#include "game/panels/PanelParts.h"
#include "game/panels/PanelTemplates.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::Template InputDialogTemplate() {
    return Engine::Template("InputDialog", [](Engine::Object& root) {
        PanelParts::BuildBackdrop(root);
        const Engine::Vec2 size = Panels::DialogCardSize;
        Engine::Object& card = PanelParts::BuildCard(root, "Card", size);
        auto& dialog = root.Add<InputDialog>();
        // Padding comes off both sides: a card 600 wide with a padding of 40 would leave 520 for
        // the texts.
        const float width = size.x - 2 * Panels::CardPadding;

        Engine::Text& headline = PanelParts::BuildLabel(card, "Headline", GameLayout::PanelBoldFont,
                                                        Panels::HeadlineSize, Palette::PanelHeadline);
        headline.SetBestFit(true, 30);
        PanelParts::PlaceFromTop(*headline.Owner().Get<Engine::RectTransform>(), Panels::CardPadding,
                                 {width, Panels::HeadlineHeight});
        dialog.headlineText = headline;

        Engine::Text& question = PanelParts::BuildLabel(card, "Question", GameLayout::PanelFont, Panels::BodySize,
                                                        Palette::PanelText, Engine::Align::Top);
        question.SetWrap(true);
        PanelParts::PlaceFromTop(*question.Owner().Get<Engine::RectTransform>(),
                                 Panels::CardPadding + Panels::HeadlineHeight + Panels::ButtonGap,
                                 {width, Panels::DialogQuestionHeight});
        dialog.questionText = question;

        // Cancel on the left, yes on the right, along the bottom.
        const Engine::Vec2 buttonSize{Panels::DialogButtonWidth, Panels::ButtonHeight};
        // Half a button plus half a gap to each side of the middle leaves one whole gap between
        // the buttons: a width of 200 and a gap of 20 would give centres at -110 and 110.
        const float x = (Panels::DialogButtonWidth + Panels::ButtonGap) / 2;
        const float y = Panels::CardPadding + Panels::ButtonHeight / 2;
        PanelParts::ButtonParts cancel = PanelParts::BuildButton(card, "CancelButton", buttonSize, false);
        cancel.rect->Place({0.5f, 0}, {-x, y}, buttonSize);
        PanelParts::ButtonParts yes = PanelParts::BuildButton(card, "YesButton", buttonSize, true);
        yes.rect->Place({0.5f, 0}, {x, y}, buttonSize);
        dialog.yesButton = *yes.button;
        dialog.cancelButton = *cancel.button;
    });
}
