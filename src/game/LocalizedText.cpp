/*
 * Looks up the key's text and records the language used, so the per-frame check compares languages
 * and refreshes only after a change.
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
    // An empty key leaves the earlier text showing.
    if (key.empty()) return;
    language = Services::Texts().CurrentLanguage();
    if (Engine::Text* text = Owner().Get<Engine::Text>()) text->SetText(Services::Texts().Text(key));
}

void LocalizedText::OnFrame() {
    if (!key.empty() && Services::Texts().CurrentLanguage() != language) Refresh();
}
