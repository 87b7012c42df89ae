/*
 * Builds the options card from top to bottom: the headline, the rows with switches, the language
 * row and the reset button, then the close button. A running top holds the place of the next row
 * and moves on by one row height and gap each time. Small helpers make the plates, labels,
 * switches and flags out of plain coloured images. The Options component is added before the rows,
 * because the table that describes them points into its fields.
 */
#include "game/GameLayout.h"
#include "game/panels/menu/LanguageSelector.h"
#include "game/panels/menu/Options.h"
#include "game/panels/menu/OptionsTemplate.h"
#include "game/panels/menu/ResetGamePanelTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

// Covers the whole parent at first; callers then resize it through its rectangle. It takes no
// presses, so they are left to the row beneath.
Engine::Image& Fill(Engine::Object& parent, const std::string& name, Engine::Color color, float radius = 0) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::RectTransform>().Stretch();
    auto& image = object.Add<Engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(false);
    return image;
}

// A row of the card: a pale rounded plate the whole of which takes presses.
Engine::Object& Row(Engine::Object& card, const std::string& name, float top, float width) {
    Engine::Object& row = Engine::Object::Create(name, &card);
    PanelParts::PlaceFromTop(row.Add<Engine::RectTransform>(), top, {width, Panels::OptionsRowHeight});
    auto& plate = row.Add<Engine::Image>();
    plate.SetColor(Palette::SecondaryButton);
    plate.SetCornerRadius(Panels::ButtonRadius);
    return row;
}

// left and right are the widths kept free at the row's ends for a flag or a switch; the text is
// fitted into the rest.
Engine::Text& RowLabel(Engine::Object& row, float left, float right) {
    Engine::Text& text =
        PanelParts::BuildLabel(row, "Label", GameLayout::PanelFont, Panels::BodySize, Palette::PanelText, Engine::Align::Left);
    text.SetBestFit(true, 22);
    text.Owner().Get<Engine::RectTransform>()->Stretch(left, 10, right, 10);
    return text;
}

// A switch at the row's right end: grey with the knob left when off, ink
// blue with the knob right when on (the toggle's checkmark).
Engine::Toggle& Switch(Engine::Object& row) {
    const Engine::Vec2 size = Panels::SwitchSize;
    // A track 50 high with an inset of 5 gets a knob of 40, and a corner radius of half that, 20,
    // makes it a circle.
    const float knob = size.y - 2 * Panels::SwitchKnobInset;
    Engine::Object& track = Engine::Object::Create("Switch", &row);
    // The position is that of the track's centre: with a padding of 40 and a width of 100 it lies
    // 70 from the row's end, which leaves 20 free beside the track.
    track.Add<Engine::RectTransform>().Place({1, 0.5f}, {-Panels::CardPadding / 2 - size.x / 2, 0}, size);
    Fill(track, "Off", Palette::ToggleOff, size.y / 2);
    Engine::Object& offKnob = Fill(track, "OffKnob", Palette::ToggleKnob, knob / 2).Owner();
    // Replaces the full stretch from Fill with a fixed square at the track's left end.
    offKnob.Get<Engine::RectTransform>()->Place({0, 0.5f}, {Panels::SwitchKnobInset + knob / 2, 0}, {knob, knob});
    Engine::Object& on = Fill(track, "On", Palette::ToggleOn, size.y / 2).Owner();
    // A child of On rather than of the track, so the knob appears and disappears together with it.
    Engine::Object& onKnob = Fill(on, "OnKnob", Palette::ToggleKnob, knob / 2).Owner();
    onKnob.Get<Engine::RectTransform>()->Place({1, 0.5f}, {-Panels::SwitchKnobInset - knob / 2, 0}, {knob, knob});
    // The toggle sits on the row and not on the track, so a press anywhere on the plate works the
    // switch.
    auto& toggle = row.Add<Engine::Toggle>();
    // Only On is shown and hidden; the grey track and its knob stay beneath it and are covered
    // while the switch is on.
    toggle.SetCheckmark(&on);
    return toggle;
}

Engine::Object& Flag(Engine::Object& frame, const std::string& name) {
    Engine::Object& flag = Engine::Object::Create(name, &frame);
    // The margin leaves an edge of the frame's own image visible around the flag.
    const float rim = Panels::FlagRim;
    flag.Add<Engine::RectTransform>().Stretch(rim, rim, rim, rim);
    return flag;
}

void EnglishFlag(Engine::Object& flag) {
    Fill(flag, "Field", Palette::FlagWhite);
    Engine::Image& across = Fill(flag, "Across", Palette::FlagCross);
    // The space on each side of the bar: a flag 60 high with a rim of 4 and a cross width of 12
    // gives (60 - 8 - 12) / 2 = 20, so the bar between is 12 thick.
    const float half = (Panels::FlagSize.y - 2 * Panels::FlagRim - Panels::FlagCrossWidth) / 2;
    across.Owner().Get<Engine::RectTransform>()->Stretch(0, half, 0, half);
    Engine::Image& down = Fill(flag, "Down", Palette::FlagCross);
    const float side = (Panels::FlagSize.x - 2 * Panels::FlagRim - Panels::FlagCrossWidth) / 2;
    down.Owner().Get<Engine::RectTransform>()->Stretch(side, 0, side, 0);
}

void GermanFlag(Engine::Object& flag) {
    const float stripe = (Panels::FlagSize.y - 2 * Panels::FlagRim) / 3;
    const Engine::Color colours[3] = {Palette::FlagBlack, Palette::FlagRed, Palette::FlagGold};
    const char* names[3] = {"Black", "Red", "Gold"};
    for (int k = 0; k < 3; ++k) {
        Engine::Image& band = Fill(flag, names[k], colours[k]);
        // The margins are left, bottom, right, top. Band 0 leaves two stripes free below and none
        // above, so it is the top one; band 2 is the reverse.
        band.Owner().Get<Engine::RectTransform>()->Stretch(0, stripe * static_cast<float>(2 - k), 0,
                                                           stripe * static_cast<float>(k));
    }
}

}  // namespace

Engine::Template OptionsTemplate() {
    return Engine::Template("Options", [](Engine::Object& root) {
        Engine::Object& card = PanelParts::BuildPanel(root, Panels::OptionsCardSize);
        auto& options = root.Add<Options>();
        // Only the template is stored here; the dialog itself is made when the reset button is
        // pressed.
        options.resetGameDialogPrefab = ResetGamePanelTemplate();
        const float width = Panels::OptionsCardSize.x - 2 * Panels::CardPadding;
        options.headlineText = PanelParts::BuildHeadline(card, Panels::CardPadding, {width, Panels::HeadlineHeight});

        float top = Panels::CardPadding + Panels::HeadlineHeight + Panels::ButtonGap;
        const float step = Panels::OptionsRowHeight + Panels::OptionsRowGap;
        // The switch ends half a padding from the row's end, so this leaves the other half between
        // the label and the switch.
        const float labelRight = Panels::SwitchSize.x + Panels::CardPadding;

        // The limit rows and the solving aids' rows: a label and a switch
        // that calls its action.
        struct Limit {
            const char* name;
            Engine::Ref<Engine::Text>* label;
            Engine::Ref<Engine::Toggle>* toggle;
            void (Options::*action)(bool);
        };
        // The order here is the order on the card. The loop writes the built label and toggle
        // through the pointers into the component's fields. A further entry moves the language row
        // and the reset button down by one step, while the card's height stays at OptionsCardSize.
        const Limit limits[] = {
            {"HintRow", &options.hintToggleText, &options.hintToggle, &Options::HintToggle},
            {"ErrorRow", &options.errorToggleText, &options.errorToggle, &Options::ErrorToggle},
            {"PadBesideBoardRow", &options.padBesideBoardToggleText, &options.padBesideBoardToggle,
             &Options::PadBesideBoardToggle},
            {"DuplicateMarksRow", &options.duplicateMarksToggleText, &options.duplicateMarksToggle,
             &Options::DuplicateMarksToggle},
            {"RemoveNotesRow", &options.removeNotesToggleText, &options.removeNotesToggle,
             &Options::RemoveNotesToggle},
            {"HighlightUnitsRow", &options.highlightUnitsToggleText, &options.highlightUnitsToggle,
             &Options::HighlightUnitsToggle},
        };
        for (const Limit& limit : limits) {
            Engine::Object& row = Row(card, limit.name, top, width);
            *limit.label = RowLabel(row, Panels::CardPadding / 2, labelRight);
            Engine::Toggle& toggle = Switch(row);
            // The bound true arrives as valueChanged, so each reported change plays the click.
            toggle.ChangeActions().Add(Engine::Bind(options, limit.action, true));
            *limit.toggle = toggle;
            top += step;
        }

        // The language row: the flag and the language's name; a press
        // switches to the other language.
        Engine::Object& languageRow = Row(card, "LanguageRow", top, width);
        auto& selector = languageRow.Add<LanguageSelector>();
        Engine::Object& frame = Engine::Object::Create("Flag", &languageRow);
        frame.Add<Engine::RectTransform>().Place({0, 0.5f}, {Panels::CardPadding / 2 + Panels::FlagSize.x / 2, 0},
                                                 Panels::FlagSize);
        auto& rim = frame.Add<Engine::Image>();
        rim.SetColor(Palette::ButtonRim);
        // Presses on the flag are left to the button on the row.
        rim.SetRaycastTarget(false);
        Engine::Object& english = Flag(frame, "English");
        EnglishFlag(english);
        Engine::Object& german = Flag(frame, "German");
        GermanFlag(german);
        // The order has to match FlagOf in the language selector, where 0 is English and 1 is
        // German.
        selector.flags = {Engine::Ref<Engine::Object>(english), Engine::Ref<Engine::Object>(german)};
        selector.flagImage = frame;
        // The flag starts half a padding from the row's left end, so this inset leaves the other
        // half between flag and text.
        selector.text = RowLabel(languageRow, Panels::CardPadding + Panels::FlagSize.x, Panels::CardPadding);
        // Lets NextButton translate the whole panel and not just this row.
        selector.optionsScreen = options;
        Engine::Text& next = PanelParts::BuildLabel(languageRow, "Next", GameLayout::PanelBoldFont,
                                                    Panels::HeadlineSize, Palette::PanelTextMuted);
        next.SetText("\u203A");
        // The centre lies 20 further in than half the padding, which is half the sign's width of
        // 40, so its right edge stays half a padding from the row's end.
        next.Owner().Get<Engine::RectTransform>()->Place({1, 0.5f}, {-Panels::CardPadding / 2 - 20, 4}, {40, 90});
        auto& languageButton = languageRow.Add<Engine::Button>();
        languageButton.ClickActions().Add(Engine::Bind(selector, &LanguageSelector::NextButton));
        top += step;

        PanelParts::ButtonParts reset =
            PanelParts::BuildButton(card, "ResetButton", {width, Panels::ButtonHeight}, false);
        // Placed at the running top, directly after the language row's step.
        PanelParts::PlaceFromTop(*reset.rect, top, {width, Panels::ButtonHeight});
        reset.caption->SetColor(Palette::PenaltyText);
        reset.button->ClickActions().Add(Engine::Bind(options, &Options::ResetGameData));
        options.resetGameData = *reset.button;
        options.resetGameDataText = *reset.caption;

        // Bound to Close and not to a plain destroy, since Close saves the player data.
        PanelParts::BuildCloseButton(card, Engine::Bind(options, &Options::Close));
    });
}
