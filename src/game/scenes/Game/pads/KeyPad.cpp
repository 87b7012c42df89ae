#include "game/scenes/Game/pads/KeyPad.h"

#include "platform/engine/Object.h"

namespace {

void Collect(Engine::Object* object, std::vector<Engine::Ref<UIElementSelected>>& into) {
    if (!object) return;
    if (UIElementSelected* selected = object->Get<UIElementSelected>()) into.emplace_back(selected);
}

}  // namespace

void KeyPad::OnCreate() {
    uiElementsSelected.clear();
    for (const auto& button : numberButtons) Collect(button ? &button->Owner() : nullptr, uiElementsSelected);
    Collect(&Owner(), uiElementsSelected);
    Collect(eraseButton ? &eraseButton->Owner() : nullptr, uiElementsSelected);
    Collect(closeButton ? &closeButton->Owner() : nullptr, uiElementsSelected);
}

bool KeyPad::IsSelected() const {
    for (const auto& element : uiElementsSelected) {
        if (element && element->IsSelected()) return true;
    }
    return false;
}
