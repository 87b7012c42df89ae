/*
 * Closes the interstitial from its button or the Escape key, with a flag that lets only the first
 * request through.
 */
#include "game/panels/ads/InterstitialPanel.h"

#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

void InterstitialPanel::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) CloseAction();
}

void InterstitialPanel::CloseAction() {
    if (closed) return;
    // Set before the handler runs, so a second call from inside it returns at once.
    closed = true;
    PanelParts::PlayClick();
    Owner().Destroy();
    if (onClose) onClose();
}
