/*
 * Assembles the controls around the board and returns references to the parts that change during
 * play. The info panel comes first, then the pause, check, hint and sound buttons, each built from
 * shared parts and stored in the Hud. The button positions are set last, through the rectangles
 * collected on the way.
 */
#include "game/templates/HudTemplates.h"

#include "game/GameLayout.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;

namespace {

void AddPauseBars(Engine::Object& icon) {
    const Engine::Vec2 bar = GameLayout::PauseBarSize;
    // Runs exactly twice, with side at -1 and then at 1.
    for (int side = -1; side <= 1; side += 2) {
        Engine::Object& object = Engine::Object::Create(side < 0 ? "BarLeft" : "BarRight", &icon);
        // Moves each bar's centre out by half the gap plus half its width. With a gap of 10 and a
        // width of 6 the centres lie at -8 and 8, and the inner edges at -5 and 5.
        const float x = static_cast<float>(side) * (GameLayout::PauseBarGap + bar.x) / 2;
        object.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {x, -4}, bar);
        auto& image = object.Add<Engine::Image>();
        image.SetColor(Palette::ButtonIcon);
        image.SetCornerRadius(bar.x / 3);
        // The bars are decoration and must not catch the taps meant for the button below them.
        image.SetRaycastTarget(false);
    }
}

}  // namespace

HudTemplates::Hud HudTemplates::BuildHud(Engine::Object& canvas) {
    Hud hud;
    hud.infoPanel = BuildInfoPanel(canvas);

    ButtonParts pause = BuildButton(canvas, "PauseButton", "Pause");
    // The control is added by hand here, since the speaker below is built from the same parts but
    // needs a Toggle instead.
    pause.root->Add<Engine::Button>();
    AddPauseBars(*pause.icon);
    hud.pauseButtonRect = pause.root->Get<Engine::RectTransform>();

    CounterButtonParts check = BuildCounterButton(canvas, "ErrorButton", "ErrorCheck", "\u2713");
    hud.errorButtonNumberText = check.badge.number;
    hud.errorButtonInfinitySymbol = check.badge.infinity;
    hud.errorButtonRect = check.button.root->Get<Engine::RectTransform>();

    CounterButtonParts hint = BuildCounterButton(canvas, "HintButton", "Hint", "?");
    hud.hintButtonText = hint.button.caption;
    hud.hintButtonNumberText = hint.badge.number;
    hud.hintButtonInfinitySymbol = hint.badge.infinity;
    hud.hintButtonRect = hint.button.root->Get<Engine::RectTransform>();

    // The sound toggle: on means sound off, shown by the muted face.
    ButtonParts speaker = BuildButton(canvas, "SpeakerButton", "Sound");
    AddGlyph(*speaker.icon, "Glyph", "\u266B", GameLayout::ButtonIconSize);
    // A child of the icon that covers it whole; as the toggle's checkmark it shows and hides the
    // cross together with itself.
    Engine::Object& muted = Engine::Object::Create("Muted", speaker.icon);
    muted.Add<Engine::RectTransform>().Stretch();
    Engine::Text& cross = AddGlyph(muted, "Cross", "\u2715", GameLayout::ButtonIconSize * 0.55f);
    cross.SetColor(Palette::MutedMark);
    cross.Owner().Get<Engine::RectTransform>()->Place({0.5f, 0.5f}, {34, -18}, {48, 48});
    auto& toggle = speaker.root->Add<Engine::Toggle>();
    toggle.SetCheckmark(&muted);
    hud.soundToggle = toggle;
    hud.speakerButtonRect = speaker.root->Get<Engine::RectTransform>();

    // All four share ButtonRowY and differ only in x, which keeps them in one row.
    hud.pauseButtonRect->SetAnchoredPosition({GameLayout::PauseButtonX, GameLayout::ButtonRowY});
    hud.errorButtonRect->SetAnchoredPosition({GameLayout::ErrorButtonX, GameLayout::ButtonRowY});
    hud.hintButtonRect->SetAnchoredPosition({GameLayout::HintButtonX, GameLayout::ButtonRowY});
    hud.speakerButtonRect->SetAnchoredPosition({GameLayout::SpeakerButtonX, GameLayout::ButtonRowY});
    return hud;
}
