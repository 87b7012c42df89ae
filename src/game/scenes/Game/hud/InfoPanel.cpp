/*
 * Writes the puzzle number, level and clock into the panel's texts, skipping a text that is not
 * set, and shares the top row between number and level.
 */
#include "game/scenes/Game/hud/InfoPanel.h"

#include "core/data/Helper.h"
#include "game/GameLayout.h"

void InfoPanel::SetNumber(const std::string& text) {
    if (Engine::Text* number = numberText.Get()) number->SetText(text);
}

void InfoPanel::SetLevel(const std::string& text) {
    const bool shown = !text.empty();
    // The number's row: the top of the panel above the clock.
    const float height = GameLayout::InfoPanelSize.y;
    // From either side to the far edge of the gap in the middle.
    const float inset = (GameLayout::InfoPanelSize.x + GameLayout::InfoLevelGap) / 2;
    // Both texts use the same inset from opposite sides: a panel 400 wide with a gap of 20 gives
    // 210, so the number ends at 190 and the level starts at 210.
    if (Engine::Text* number = numberText.Get()) {
        number->SetFontSize(shown ? GameLayout::InfoLevelSize : GameLayout::InfoNumberSize);
        number->SetAlignment(shown ? Engine::Align::Right : Engine::Align::Center);
        if (auto* rect = number->Owner().Get<Engine::RectTransform>())
            rect->Stretch(20, height * 0.58f, shown ? inset : 20, 14);
    }
    if (Engine::Text* level = levelText.Get()) {
        level->SetText(text);
        level->Owner().SetShown(shown);
        if (auto* rect = level->Owner().Get<Engine::RectTransform>()) rect->Stretch(inset, height * 0.58f, 20, 14);
    }
}

void InfoPanel::SetTime(Duration time) {
    const int seconds = time.Seconds();
    // _currentSeconds starts at 0, so without written a first time of zero seconds would never
    // reach the clock.
    if (written && seconds == _currentSeconds) return;
    written = true;
    _currentSeconds = seconds;
    if (Engine::Text* clock = timeText.Get()) clock->SetText(Helper::GetTimeString(time));
}
