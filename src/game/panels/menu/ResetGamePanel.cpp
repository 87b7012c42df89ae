#include "game/panels/menu/ResetGamePanel.h"

#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

using PanelParts::PlayClick;

void ResetGamePanel::OnCreate() {
    PanelParts::SetText(headlineText, Services::Texts().Text("Title"));
    PanelParts::SetText(questionText, Services::Texts().Text("ResetGameWarning"));
}

void ResetGamePanel::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) DestroyPanel();
}

void ResetGamePanel::DestroyPanel() {
    PlayClick();
    Owner().Destroy();
}

void ResetGamePanel::Reset() {
    PlayClick();
    PlayerData::ResetPlayerData(true);
    DestroyPanel();
    Engine::SceneManager::Load(SceneName::MainMenu);
}
