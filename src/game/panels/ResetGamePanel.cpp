/*
 * Runs the confirmation dialog for wiping the player's data: it fills two labels when created,
 * closes on Escape or cancel, and on confirmation resets the data before the main menu loads.
 */
#include "game/panels/ResetGamePanel.h"

#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::GuiClick);
}

}  // namespace

void ResetGamePanel::OnCreate() {
    if (headlineText) headlineText->SetText(Services::Texts().Text("Title"));
    if (questionText) questionText->SetText(Services::Texts().Text("ResetGameWarning"));
}

void ResetGamePanel::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) DestroyPanel();
}

void ResetGamePanel::DestroyPanel() {
    Click();
    Owner().Destroy();
}

void ResetGamePanel::Reset() {
    Click();
    PlayerData::ResetPlayerData(true);
    DestroyPanel();
    // Comes after the reset, so the menu starts from the data the reset leaves behind.
    Engine::SceneManager::Load("MainMenu");
}
