#pragma once

#include <string>

#include "game/scenes/Game/hud/InfoPanel.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

// The screen-space parts of the game scene around the board: the
// information panel (puzzle number and clock) and the round-cornered
// buttons with an icon, a caption and, on the hint and check buttons, a
// counter badge. Sizes in canvas units of GameLayout's reference canvas.
namespace HudTemplates {

// What the game controller is wired to.
struct Hud {
    Engine::Ref<InfoPanel> infoPanel;
    Engine::Ref<Engine::Text> hintButtonText;
    Engine::Ref<Engine::Text> hintButtonNumberText;
    Engine::Ref<Engine::Text> errorButtonNumberText;
    Engine::Ref<Engine::Object> hintButtonInfinitySymbol;
    Engine::Ref<Engine::Object> errorButtonInfinitySymbol;
    // The faces of the hint and check buttons, dimmed while they cannot act.
    Engine::Ref<Engine::CanvasGroup> hintButtonGroup;
    Engine::Ref<Engine::CanvasGroup> errorButtonGroup;
    Engine::Ref<Engine::RectTransform> pauseButtonRect;
    Engine::Ref<Engine::RectTransform> errorButtonRect;
    Engine::Ref<Engine::RectTransform> hintButtonRect;
    Engine::Ref<Engine::RectTransform> speakerButtonRect;
    Engine::Ref<Engine::Toggle> soundToggle;
};

// The whole set under the screen canvas; placed in portrait until the
// scene's layout moves it.
Hud BuildHud(Engine::Object& canvas);
// Places the button container, the pause and hint buttons and the
// information panel for the orientation, all scaled by scale: portrait a
// row along the bottom and the panel at the top centre; landscape a 2 x 2
// block in the bottom-left corner (pause its inner bottom button) and the
// panel in the top-right corner. The sound and check buttons keep the
// anchored positions the game gives them.
void PlaceHud(const Hud& hud, bool landscape, float scale);

// InfoPanelTemplate.cpp: the panel "InfoPanel" with its two texts.
InfoPanel& BuildInfoPanel(Engine::Object& parent);

// GameButtonTemplate.cpp: a button face named name with the caption of a
// localization key (a LocalizedText); the icon goes into the returned
// object's child "Icon".
struct ButtonParts {
    Engine::Object* root = nullptr;
    Engine::Object* icon = nullptr;
    Engine::Text* caption = nullptr;
};
ButtonParts BuildButton(Engine::Object& parent, const std::string& name, const std::string& captionKey);
// A glyph of the icon font filling an icon area.
Engine::Text& AddGlyph(Engine::Object& icon, const std::string& name, const std::string& glyph, float size);
// The counter badge: a round plate with a number text and, beside it, the
// infinity symbol shown instead while the count is unlimited.
struct BadgeParts {
    Engine::Text* number = nullptr;
    Engine::Object* infinity = nullptr;
};
BadgeParts BuildBadge(Engine::Object& button, const std::string& name);
// A button with a glyph icon, a counter badge (hint, check) and the group
// that dims the whole button.
struct CounterButtonParts {
    ButtonParts button;
    BadgeParts badge;
    Engine::CanvasGroup* group = nullptr;
};
CounterButtonParts BuildCounterButton(Engine::Object& parent, const std::string& name, const std::string& captionKey,
                                      const std::string& glyph);
// A counter button's state: while limited its number shows what is left,
// otherwise the infinity symbol stands instead; a button that can act shows
// at full strength, one whose limited count is used up is dimmed, face,
// caption and badge alike.
void ShowCounter(Engine::Text* number, Engine::Object* infinity, Engine::CanvasGroup* group, bool limited, int left);

}  // namespace HudTemplates
