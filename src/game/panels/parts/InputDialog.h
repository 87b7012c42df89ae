#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The yes/cancel dialog shared by every screen that asks before acting, and
// that tells of a save the store refused. The opener fills the headline and
// the question and attaches the buttons' actions (Ask, OfferRetry, Tell);
// the back key destroys the dialog.
class InputDialog : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> questionText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> cancelButton;

    // The headline text("Caution") and the question text(questionKey); a
    // click on yes runs onYes, one on cancel runs onCancel.
    void Ask(const std::string& questionKey, std::function<void()> onYes, std::function<void()> onCancel);
    // The same card for a write the store refused: message as given (already
    // localized), yes captioned text("Retry") runs onRetry, cancel runs
    // onCancel.
    void OfferRetry(const std::string& message, std::function<void()> onRetry, std::function<void()> onCancel);
    // A notice with one button: message as given, the yes button alone in
    // the middle captioned text("Ok"); a click on it runs onOk.
    void Tell(const std::string& message, std::function<void()> onOk);

    // A dialog of prefab under parent in the place of the one slot holds,
    // which is destroyed; slot then holds the new one. nullptr without a
    // prefab or a parent.
    static InputDialog* Replace(const Engine::Template& prefab, Engine::Object* parent,
                                Engine::Ref<Engine::Object>& slot);

protected:
    // The buttons' captions: text("Yes") and text("Cancel").
    void OnCreate() override;
    void OnFrame() override;

private:
    // The headline text("Caution") and message in the question's place.
    void Show(const std::string& message);
};
