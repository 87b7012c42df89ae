/*
 * Builds the information card from top to bottom and connects its buttons to the InfoScreen
 * component on the root. One running offset, top, is shared by two local helpers that each place
 * an element and move the offset on, so the order of the calls is the order on screen. The export
 * and import rows appear only when a FileExchange is installed, and the card grows to hold them.
 * The captions stay without text here; InfoScreen fills them.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/CreditsTemplate.h"
#include "game/panels/menu/InfoScreen.h"
#include "game/panels/menu/InfoScreenTemplate.h"
#include "game/panels/menu/InstructionsTemplate.h"
#include "game/panels/menu/StatisticsTemplate.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/services/FileExchange.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::Template InfoScreenTemplate() {
    return Engine::Template("InfoScreen", [](Engine::Object& root) {
        // Where the player can move files by hand, two buttons more: export
        // and import of the progress.
        const bool exchange = FileExchange::Current() != nullptr;
        Engine::Vec2 cardSize = Panels::InfoCardSize;
        // Room for two more rows: with buttons 80 high and gaps of 20 the card grows by 200. The
        // same flag adds the buttons further down, and the two places must agree or the column no
        // longer fits the card.
        if (exchange) cardSize.y += 2 * (Panels::ButtonHeight + Panels::ButtonGap);
        Engine::Object& card = PanelParts::BuildPanel(root, cardSize);
        auto& screen = root.Add<InfoScreen>();
        screen.instructionsPrefab = InstructionsTemplate();
        screen.creditsPrefab = CreditsTemplate();
        screen.statisticsPrefab = StatisticsTemplate();

        const float pad = Panels::CardPadding;
        const float width = cardSize.x - 2 * pad;
        screen.headline = PanelParts::BuildHeadline(card, pad, {width, Panels::HeadlineHeight});
        float top = pad + Panels::HeadlineHeight + Panels::ButtonGap;

        // A button placed at top; returns its caption.
        const auto button = [&](const char* name, Engine::Vec2 size, bool primary, void (InfoScreen::*action)()) {
            PanelParts::ButtonParts parts = PanelParts::BuildButton(card, name, size, primary);
            PanelParts::PlaceFromTop(*parts.rect, top, size);
            parts.button->ClickActions().Add(Engine::Bind(screen, action));
            // Moves on by the button and one gap: from 120, a button 80 high and a gap of 20 put
            // the next element at 220.
            top += size.y + Panels::ButtonGap;
            return parts.caption;
        };
        const Engine::Vec2 menuButton{Panels::PauseButtonWidth, Panels::ButtonHeight};
        screen.instructionsText = *button("InstructionsButton", menuButton, false, &InfoScreen::InstructionsAction);
        screen.statisticsText = *button("StatisticsButton", menuButton, false, &InfoScreen::StatisticsAction);
        screen.creditsText = *button("CreditsButton", menuButton, false, &InfoScreen::CreditsAction);
        if (exchange) {
            screen.exportText = *button("ExportButton", menuButton, false, &InfoScreen::ExportAction);
            screen.importText = *button("ImportButton", menuButton, false, &InfoScreen::ImportAction);
            // Needed only along with these two buttons, as export and import are the only actions
            // of the screen that open a dialog.
            screen.inputDialogPrefab = InputDialogTemplate();
        }

        // A muted caption over a link-like button.
        const auto caption = [&](const char* name) {
            // The element above has already left one gap, so this makes one and a half and sets
            // the group apart. No gap follows the caption, which keeps it tight against its link:
            // with a gap of 20 there are 30 above it and 0 below.
            top += Panels::ButtonGap / 2;
            Engine::Text& text =
                PanelParts::BuildLabel(card, name, GameLayout::PanelFont, Panels::BodySize, Palette::PanelTextMuted);
            text.SetBestFit(true, 22);
            PanelParts::PlaceFromTop(*text.Owner().Get<Engine::RectTransform>(), top, {width, Panels::InfoCaptionHeight});
            top += Panels::InfoCaptionHeight;
            return &text;
        };
        const Engine::Vec2 link{width, Panels::InfoLinkHeight};
        screen.feedBackText = *caption("FeedbackText");
        // The pointer is kept besides the screen's own reference, so that the loop below can
        // restyle both links.
        Engine::Text* email = button("SupportEmailButton", link, false, &InfoScreen::StartSupportEmail);
        screen.supportEmailText = *email;
        screen.privacyPolicyText = *caption("PrivacyPolicyText");
        Engine::Text* policy = button("PrivacyPolicyButton", link, false, &InfoScreen::ShowPrivacyPolicy);
        screen.privacyPolicyLinkText = *policy;
        // BuildButton makes these captions like those of the other buttons; font, size and colour
        // are replaced afterwards to make them look like links, so the loop has to follow both
        // calls.
        for (Engine::Text* text : {email, policy}) {
            text->SetFont(GameLayout::PanelFont);
            text->SetFontSize(Panels::InfoLinkTextSize);
            text->SetColor(Palette::PrimaryButton);
        }

        // Takes no offset from the running column, so a row added above does not move it; the
        // card's height has to leave room for both.
        PanelParts::BuildCloseButton(card, Engine::Bind(screen, &InfoScreen::CloseAction));
    });
}
