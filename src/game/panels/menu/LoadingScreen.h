#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The overlay shown while a scene loads: its text reads
// text("GeneratePuzzle") from the moment it is first shown.
class LoadingScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;

protected:
    void OnStart() override;
};
