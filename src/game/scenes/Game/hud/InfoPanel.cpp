#include "game/scenes/Game/hud/InfoPanel.h"

#include "core/data/Helper.h"

void InfoPanel::SetNumber(const std::string& text) {
    if (Engine::Text* number = numberText.Get()) number->SetText(text);
}

void InfoPanel::SetTime(Duration time) {
    const int seconds = time.Seconds();
    if (written && seconds == _currentSeconds) return;
    written = true;
    _currentSeconds = seconds;
    if (Engine::Text* clock = timeText.Get()) clock->SetText(Helper::GetTimeString(time));
}
