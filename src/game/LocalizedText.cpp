/*
 * Each relabelling goes through Refresh, which leaves the shown text as it is while the key is
 * empty or the object has no Text.
 */
#include "game/LocalizedText.h"

#include "core/services/Services.h"
#include "platform/engine/Object.h"
#include "platform/engine/Text.h"

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    Refresh();
}

void LocalizedText::Refresh() {
    if (key.empty()) return;
    if (Engine::Text* text = Owner().Get<Engine::Text>()) text->SetText(Services::Texts().Text(key));
}

void LocalizedText::OnNotification(Engine::Notification what) {
    if (what == Engine::Notification::LanguageChanged) Refresh();
}
