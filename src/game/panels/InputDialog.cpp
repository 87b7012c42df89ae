/*
 * Captions the dialog's two buttons from the text service on creation and polls for Escape while
 * it is open.
 */
#include "game/panels/InputDialog.h"

#include "core/services/Services.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

namespace {

// An unset button, or one with no text among its children, is skipped.
void SetCaption(const Engine::Ref<Engine::Button>& button, const std::string& text) {
    if (!button) return;
    if (Engine::Text* caption = button->Owner().GetInChildren<Engine::Text>()) caption->SetText(text);
}

}  // namespace

void InputDialog::OnCreate() {
    SetCaption(yesButton, Services::Texts().Text("Yes"));
    SetCaption(cancelButton, Services::Texts().Text("Cancel"));
}

void InputDialog::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Owner().Destroy();
}
