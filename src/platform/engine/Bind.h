#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Ref.h"

namespace Engine {

// An action for a control's event list (a button's ClickActions, a toggle's
// ChangeActions, or any std::function<void(...)>) that calls method on
// target with the given arguments, through a weak Ref: once target has been
// destroyed the action does nothing. The event's own arguments (a toggle's
// state) are not passed on; the method reads what it needs from its
// controls.
//     button.ClickActions().Add(Engine::Bind(panel, &PausePanel::CloseAction));
//     toggle.ChangeActions().Add(Engine::Bind(options, &Options::HintToggle, true));
template <class T, class Method, class... Given>
auto Bind(T& target, Method method, Given... given) {
    return [ref = Ref<T>(target), method, given...](auto&&...) {
        if (T* t = ref.Get()) std::invoke(method, *t, given...);
    };
}

} // namespace Engine
