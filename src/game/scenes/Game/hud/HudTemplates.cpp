/*
 * Assembles the game's screen overlay and arranges it for portrait or landscape. BuildHud creates
 * the information panel and four buttons in one container, and gathers in a Hud the references
 * that the game and PlaceHud need. PlaceHud can be called again with the same Hud whenever the
 * orientation or scale changes: it re-anchors the existing objects and creates none.
 */
#include "game/scenes/Game/hud/HudTemplates.h"

#include "game/GameLayout.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;

namespace {

void AddPauseBars(Engine::Object& icon) {
    const Engine::Vec2 bar = GameLayout::PauseBarSize;
    for (int side = -1; side <= 1; side += 2) {
        Engine::Object& object = Engine::Object::Create(side < 0 ? "BarLeft" : "BarRight", &icon);
        // Half the gap plus half a bar from the middle: with a gap of 10 and bars 8 wide the
        // centres lie at -9 and 9, and the inner edges at -5 and 5.
        const float x = static_cast<float>(side) * (GameLayout::PauseBarGap + bar.x) / 2;
        object.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {x, -4}, bar);
        auto& image = object.Add<Engine::Image>();
        image.SetColor(Palette::ButtonIcon);
        image.SetCornerRadius(bar.x / 3);
        image.SetRaycastTarget(false);
    }
}

}  // namespace

HudTemplates::Hud HudTemplates::BuildHud(Engine::Object& canvas) {
    Hud hud;
    hud.infoPanel = BuildInfoPanel(canvas);

    // The four buttons share one container, which PlaceHud moves per
    // orientation; the buttons sit at their centres about its point.
    Engine::Object& buttons = Engine::Object::Create("HudButtons", &canvas);
    // Left unplaced here, since PlaceHud sets its anchors, size and scale.
    buttons.Add<Engine::RectTransform>();

    ButtonParts pause = BuildButton(buttons, "PauseButton", "Pause");
    pause.root->Add<Engine::Button>();
    AddPauseBars(*pause.icon);
    hud.pauseButtonRect = pause.root->Get<Engine::RectTransform>();

    CounterButtonParts check = BuildCounterButton(buttons, "ErrorButton", "ErrorCheck", "\u2713");
    hud.errorButtonNumberText = check.badge.number;
    hud.errorButtonInfinitySymbol = check.badge.infinity;
    hud.errorButtonGroup = check.group;
    hud.errorButtonRect = check.button.root->Get<Engine::RectTransform>();

    CounterButtonParts hint = BuildCounterButton(buttons, "HintButton", "Hint", "?");
    hud.hintButtonText = hint.button.caption;
    hud.hintButtonNumberText = hint.badge.number;
    hud.hintButtonInfinitySymbol = hint.badge.infinity;
    hud.hintButtonGroup = hint.group;
    hud.hintButtonRect = hint.button.root->Get<Engine::RectTransform>();

    // The sound toggle: on means sound off, shown by the muted face.
    ButtonParts speaker = BuildButton(buttons, "SpeakerButton", "Sound");
    AddGlyph(*speaker.icon, "Glyph", "\u266B", GameLayout::ButtonIconSize);
    // A parent for the cross alone, so the toggle can show or hide it while the note glyph stays.
    Engine::Object& muted = Engine::Object::Create("Muted", speaker.icon);
    muted.Add<Engine::RectTransform>().Stretch();
    Engine::Text& cross = AddGlyph(muted, "Cross", "\u2715", GameLayout::ButtonIconSize * 0.55f);
    cross.SetColor(Palette::MutedMark);
    // Replaces the stretch AddGlyph gave it, moving the cross to the lower right of the icon's
    // centre.
    cross.Owner().Get<Engine::RectTransform>()->Place({0.5f, 0.5f}, {34, -18}, {48, 48});
    auto& toggle = speaker.root->Add<Engine::Toggle>();
    toggle.SetCheckmark(&muted);
    hud.soundToggle = toggle;
    hud.speakerButtonRect = speaker.root->Get<Engine::RectTransform>();

    // PlaceHud leaves these two positions alone, so they need a starting value here or both
    // buttons would stay at x 0.
    hud.errorButtonRect->SetAnchoredPosition({GameLayout::ErrorButtonX, GameLayout::ButtonRowY});
    hud.speakerButtonRect->SetAnchoredPosition({GameLayout::SpeakerButtonX, GameLayout::ButtonRowY});
    // Has to follow the assignments above, because PlaceHud finds the objects through the
    // references in hud.
    PlaceHud(hud, false, 1);
    return hud;
}

void HudTemplates::PlaceHud(const Hud& hud, bool landscape, float scale) {
    using namespace GameLayout;
    Engine::RectTransform* pause = hud.pauseButtonRect.Get();
    // Hud holds no reference to the container, so it is reached as the pause button's parent; the
    // buttons must stay its direct children.
    Engine::Object* container = pause ? pause->Owner().Parent() : nullptr;
    Engine::RectTransform* block = container ? container->Get<Engine::RectTransform>() : nullptr;
    if (block) {
        // The point the buttons are placed about: the strip's bottom centre,
        // or the landscape block's point LandscapeBlockLeft in from its left.
        const Engine::Vec2 point =
            landscape ? Engine::Vec2{LandscapeBlockLeft / LandscapeBlockWidth, 0} : Engine::Vec2{0.5f, 0};
        if (landscape) {
            // The height is twice the distance from the bottom to the top edge of the low row,
            // plus 20: with the row at 100 and buttons 160 high, 2 * (100 + 80) + 20 = 380. The
            // corner is also the pivot, so scaling leaves the margin unchanged.
            block->Place({0, 0}, {HudMargin, HudMargin}, {LandscapeBlockWidth, 2 * (LandscapeLowRowY + ButtonSize.y / 2) + 20},
                         {0, 0});
        } else {
            block->Place({0.5f, 0}, {0, 0}, {ButtonRowWidth, 2 * ButtonRowY}, {0.5f, 0});
        }
        container->SetLocalScale({scale, scale, 1});
        // Moving the anchors keeps each button's anchored position but changes the point it counts
        // from. If the block's left part is 200 of a width of 500, the anchor is 0.4 and x 0 lies
        // 200 units in.
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            if (auto* rect = container->Child(i).Get<Engine::RectTransform>()) rect->SetAnchors(point, point);
        }
    }
    // Pause and hint; the game places the sound and check buttons.
    if (pause) pause->SetAnchoredPosition(landscape ? Engine::Vec2{LandscapeInnerX, LandscapeLowRowY}
                                                    : Engine::Vec2{PauseButtonX, ButtonRowY});
    if (Engine::RectTransform* hint = hud.hintButtonRect.Get()) {
        hint->SetAnchoredPosition(landscape ? Engine::Vec2{LandscapeOuterX, LandscapeLowRowY}
                                            : Engine::Vec2{HintButtonX, ButtonRowY});
    }
    // The information panel: top centre, or the top-right corner.
    InfoPanel* panel = hud.infoPanel.Get();
    if (Engine::RectTransform* rect = panel ? panel->rectTransform.Get() : nullptr) {
        if (landscape) {
            // Anchor and pivot are the same corner, so the scale set below shrinks or grows the
            // panel without shifting it from the margin.
            rect->Place({1, 1}, {-HudMargin, -HudMargin}, InfoPanelSize, {1, 1});
        } else {
            rect->Place({0.5f, 1}, {0, -InfoPanelTop}, InfoPanelSize, {0.5f, 1});
        }
        rect->Owner().SetLocalScale({scale, scale, 1});
    }
}
