#pragma once

#include <array>

#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The credits: the headline and five blocks of who and what made the game.
class Credits : public Engine::Component {
public:
    std::array<Engine::Ref<Engine::Text>, 6> texts;

    // Fades out over 0.25 s, then the panel is destroyed.
    void CloseAction();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    PanelFade fade;
};
