#pragma once

#include <string>

#include "core/util/Duration.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The panel of the game scene that shows the puzzle number, the level
// (when the game has one to show) and the clock.
class InfoPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> numberText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::RectTransform> rectTransform;

    void SetNumber(const std::string& text);
    // An empty text hides the level and gives the number its whole row;
    // otherwise the number stands in the row's left half, right-aligned, and
    // the level in its right half, both a little smaller.
    void SetLevel(const std::string& text);
    // The first call always writes; later ones only when the seconds
    // component (0-59) differs from the one last written, so the text
    // changes once per second.
    void SetTime(Duration time);

    int CurrentSeconds() const { return _currentSeconds; }

private:
    int _currentSeconds = 0;
    bool written = false;
};
