#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The yes/cancel dialog shared by every screen that asks before acting. The
// opener fills the headline and the question and attaches the buttons'
// actions (Ask); the back key destroys the dialog.
class InputDialog : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> cancelButton;

    // The headline text("Caution") and the question text(questionKey); a
    // click on yes runs onYes, one on cancel runs onCancel.
    void Ask(const std::string& questionKey, std::function<void()> onYes, std::function<void()> onCancel);

protected:
    // The buttons' captions: text("Yes") and text("Cancel").
    void OnCreate() override;
    void OnFrame() override;
};
