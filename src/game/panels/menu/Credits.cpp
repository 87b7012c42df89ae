/*
 * Fills the credits labels, fades the panel in when it starts, and leaves fading out and closing
 * to PanelFade.
 */
#include "game/panels/menu/Credits.h"

#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

void Credits::OnCreate() {
    fade.Hide(Owner());
    static constexpr const char* Keys[] = {"Credits", "CodeAndDesign", "IconSymbols",
                                           "SoundEffects", "SpecialThanks", "Music"};
    // Label and key are paired by index alone, so both lists need the same order and length; index
    // 0 is the headline.
    for (std::size_t i = 0; i < texts.size(); ++i) PanelParts::SetText(texts[i], Services::Texts().Text(Keys[i]));
}

void Credits::OnStart() {
    fade.FadeIn();
}

void Credits::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) CloseAction();
}

void Credits::CloseAction() { fade.Close(Owner()); }
