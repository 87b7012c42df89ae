/*
 * Fills the size selection panel with its texts and turns a chosen size into a scene change.
 * OnCreate writes the headline and each size's progress and makes the panel transparent, so that
 * OnStart can fade it in. The buttons then call LoadLevelSelection or Close.
 */
#include "game/panels/menu/SelectionPanelFunctions.h"

#include <string>

#include "core/data/GlobalData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"

void SelectionPanelFunctions::OnCreate() {
    PanelParts::SetText(headline, Services::Texts().Text("ChooseDimension"));
    for (const BoardSize size : BoardSize::All()) {
        PanelParts::SetText(progressTexts[size.Index()], PanelParts::Progress(size));
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(AudioManager::BackgroundMusic);
    // Both steps of the fade are skipped without a canvas group, which leaves the panel plainly
    // visible.
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void SelectionPanelFunctions::OnStart() {
    if (canvasGroup) Engine::Tween::Fade(*canvasGroup, 1, 0.5);
}

void SelectionPanelFunctions::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Owner().Destroy();
}

void SelectionPanelFunctions::Close() {
    PanelParts::PlayClick();
    Owner().Destroy();
}

void SelectionPanelFunctions::LoadLevelSelection(int size) {
    PanelParts::PlayClick();
    if (!BoardSize::FromInt(size)) {
        Services::Logger().Error("No level list of size " + std::to_string(size) + ": the board size must be 4 to 9");
        return;
    }
    // Stored before the load is requested, so the size is in place when the scene starts.
    GlobalData::Size = size;
    Engine::SceneManager::Load(SceneName::LevelSelection);
}
