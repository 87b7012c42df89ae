#pragma once

#include <array>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

// The notes pad: nine toggles (toggle k stands for the number k + 1), an
// erase-all, a set-all and a close button, and an optional headline.
class NotePad : public Engine::Component {
public:
    static constexpr int NumOfToggleButtons = 9;

    std::array<Engine::Ref<Engine::Toggle>, NumOfToggleButtons> toggleButtons;
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Button> eraseButton;
    Engine::Ref<Engine::Button> setAllButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::RectTransform> rectTransform;

    // The headline in the current language.
    void Localize();
    // Every toggle off, without running its change actions.
    void ResetPad();

protected:
    void OnCreate() override;
};
