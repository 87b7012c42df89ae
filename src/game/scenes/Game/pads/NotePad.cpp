/*
 * Labels the note pad's headline and switches its toggles off without notifying, passing over
 * references that are not set.
 */
#include "game/scenes/Game/pads/NotePad.h"

#include "core/services/Services.h"

void NotePad::OnCreate() {
    if (headlineText) Localize();
}

void NotePad::Localize() {
    if (Engine::Text* text = headlineText.Get()) text->SetText(Services::Texts().Text("Notes"));
}

void NotePad::ResetPad() {
    for (const auto& toggle : toggleButtons) {
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    }
}
