#include "game/panels/parts/InputDialog.h"

#include <utility>

#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

namespace {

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

void InputDialog::Ask(const std::string& questionKey, std::function<void()> onYes,
                      std::function<void()> onCancel) {
    PanelParts::SetText(headlineText, Services::Texts().Text("Caution"));
    PanelParts::SetText(questionText, Services::Texts().Text(questionKey));
    if (yesButton) yesButton->ClickActions().Add(std::move(onYes));
    if (cancelButton) cancelButton->ClickActions().Add(std::move(onCancel));
}
