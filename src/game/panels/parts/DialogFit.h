#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// Sizes the card of a yes/cancel dialog to its question: the buttons along
// the bottom follow the question's last line at a fixed gap, however many
// lines the question wraps to. Until the question has been drawn the card
// keeps the room of the question box.
class DialogFit : public Engine::Component {
public:
    Engine::Ref<Engine::Text> question;

protected:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();
};
