#pragma once

#include <array>

#include "core/puzzle/BoardSize.h"
#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

// The statistics panel: for one board size at a time the progress, best and
// average time and the average hints and error views; six toggles choose
// the size. It fades in, and fades out and destroys itself when closed.
class Statistics : public Engine::Component {
public:
    // The size shown; the value is the per-size index.
    enum class Mode { m4x4, m5x5, m6x6, m7x7, m8x8, m9x9 };

    std::array<Engine::Ref<Engine::Toggle>, BoardSize::Count> modeButtons;
    // Five label/value pairs.
    std::array<Engine::Ref<Engine::Text>, 10> contentTexts;
    Engine::Ref<Engine::Text> headline;

    Mode CurrentMode() const { return _currentMode; }

    void Select4x4();
    void Select5x5();
    void Select6x6();
    void Select7x7();
    void Select8x8();
    void Select9x9();
    // sound: the player chose the mode (plays the click).
    void SwitchMode(bool sound);
    void FillContent();
    void CloseAction();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Select(Mode mode);
    // Shows the toggle of _currentMode as on, the others off.
    void ShowMode();

    Mode _currentMode = Mode::m4x4;
    PanelFade fade;
};
