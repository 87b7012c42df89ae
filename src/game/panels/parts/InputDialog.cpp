/*
 * Fills in a dialog that a template has built and wires its two buttons. OnCreate gives the
 * buttons their default captions; Ask, OfferRetry or Tell then sets the texts through Show and
 * adds the click actions. Actions are added to whatever a button already has, so a further
 * question calls for a new dialog, which Replace creates. No click closes the dialog by itself:
 * the callbacks have to see to that.
 */
#include "game/panels/parts/InputDialog.h"

#include <utility>

#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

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
    // Only destroys the object: neither the yes nor the cancel action runs.
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Owner().Destroy();
}

void InputDialog::Show(const std::string& message) {
    PanelParts::SetText(headlineText, Services::Texts().Text("Caution"));
    PanelParts::SetText(questionText, message);
}

void InputDialog::Ask(const std::string& questionKey, std::function<void()> onYes,
                      std::function<void()> onCancel) {
    Show(Services::Texts().Text(questionKey));
    if (yesButton) yesButton->ClickActions().Add(std::move(onYes));
    if (cancelButton) cancelButton->ClickActions().Add(std::move(onCancel));
}

void InputDialog::OfferRetry(const std::string& message, std::function<void()> onRetry,
                             std::function<void()> onCancel) {
    Show(message);
    // Overwrites the caption from OnCreate, which therefore has to run before this call.
    SetCaption(yesButton, Services::Texts().Text("Retry"));
    if (yesButton) yesButton->ClickActions().Add(std::move(onRetry));
    if (cancelButton) cancelButton->ClickActions().Add(std::move(onCancel));
}

void InputDialog::Tell(const std::string& message, std::function<void()> onOk) {
    Show(message);
    SetCaption(yesButton, Services::Texts().Text("Ok"));
    if (cancelButton) cancelButton->Owner().SetShown(false);
    if (!yesButton) return;
    yesButton->ClickActions().Add(std::move(onOk));
    // x 0 puts the button in the middle because BuildDialogCard anchors it to the centre of the
    // card's bottom edge.
    if (auto* rect = yesButton->Owner().Get<Engine::RectTransform>())
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

InputDialog* InputDialog::Replace(const Engine::Template& prefab, Engine::Object* parent,
                                  Engine::Ref<Engine::Object>& slot) {
    // Comes before the check below, so the old dialog goes even when no new one can be made.
    if (Engine::Object* open = slot.Get()) open->Destroy();
    if (!prefab || !parent) return nullptr;
    Engine::Object& panel = prefab.Instantiate(parent, true);
    slot = panel;
    return panel.Get<InputDialog>();
}
