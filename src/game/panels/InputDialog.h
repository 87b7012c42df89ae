#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The yes/cancel dialog shared by every screen that asks before acting. The
// opener fills the headline and the question and attaches the buttons'
// actions; the back key destroys the dialog.
class InputDialog : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> cancelButton;

protected:
    // The buttons' captions: text("Yes") and text("Cancel").
    void OnCreate() override;
    void OnFrame() override;
};
