/*
 * Builds the menu and handles its buttons in one component. Build creates the title and three
 * buttons and stores the templates and references that the actions use later; OnStart then decides
 * whether the continue button is visible. Continuing loads the saved game, while a new puzzle
 * first asks for confirmation if a save would be lost. Both paths can end in
 * StartNewPuzzleRegardless, and activePanel keeps a second panel from being opened over the first.
 */
#include "game/scenes/MainMenuScene.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameApp.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/InputDialog.h"
#include "game/panels/PanelParts.h"
#include "game/panels/PanelTemplates.h"
#include "game/scenes/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"

using PanelParts::PlayClick;

namespace {

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

}  // namespace

void MainMenuScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void MainMenuScene::Build() {
    AudioManager::CreateObject();
    Engine::Object& canvas = PanelParts::BuildMenuScreen();
    Engine::Object& column = Engine::Object::Create("Menu", &canvas);
    column.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {Panels::MenuButtonWidth, 900});

    Engine::Text& title = PanelParts::BuildLabel(column, "Title", GameLayout::PanelBoldFont, Panels::MenuTitleSize,
                                                 Palette::PanelHeadline);
    title.SetText(Services::Texts().Text("Title"));
    PanelParts::PlaceFromTop(*title.Owner().Get<Engine::RectTransform>(), 0, {Panels::MenuButtonWidth, 200});

    Engine::Object& controller = Engine::Object::Create("MainMenu");
    auto& menu = controller.Add<MainMenuScene>();
    menu.optionsPanelPrefab = OptionsTemplate();
    menu.inputDialogPrefab = InputDialogTemplate();
    menu.screenCanvas = canvas;

    struct Entry {
        const char* name;
        const char* key;
        bool primary;
        void (MainMenuScene::*action)();
    };
    const Entry entries[] = {
        {"ContinueButton", "ContinuePuzzle", true, &MainMenuScene::ContinueAction},
        {"NewPuzzleButton", "StartNewPuzzle", false, &MainMenuScene::NewPuzzleAction},
        {"OptionsButton", "Options", false, &MainMenuScene::OptionsButtonAction},
    };
    // The title takes up 0 to 200 in the column, which leaves 100 free above the first button.
    float top = 300;
    const Engine::Vec2 size{Panels::MenuButtonWidth, Panels::ButtonHeight};
    for (const Entry& entry : entries) {
        PanelParts::ButtonParts button = PanelParts::BuildButton(column, entry.name, size, entry.primary);
        PanelParts::PlaceFromTop(*button.rect, top, size);
        button.caption->Owner().Add<LocalizedText>().SetKey(entry.key);
        // Both the Ref and the action are captured by value, since the handler outlives the local
        // table and the loop variable.
        button.button->ClickActions().Add([self = Engine::Ref<MainMenuScene>(menu), action = entry.action] {
            if (MainMenuScene* m = self.Get()) (m->*action)();
        });
        // The continue button is recognised by its action, not its position, so rows can be
        // reordered. The reference is kept to show or hide the button later.
        if (entry.action == &MainMenuScene::ContinueAction) menu.continueButton = *button.button;
        top += Panels::ButtonHeight + Panels::ButtonGap * 2;
    }
}

void MainMenuScene::OnStart() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(AudioManager::BackgroundMusic);
    if (continueButton) continueButton->Owner().SetShown(GameData::DoesSaveGameExist());
}

void MainMenuScene::OnFrame() {
    // While a panel is open the Escape key is ignored here, so it cannot quit the game from behind
    // the panel.
    if (!activePanel && Engine::Input::KeyPressed(Engine::Key::Escape)) {
        PlayerData::SavePlayerData();
        Engine::Application::Quit();
    }
}

void MainMenuScene::ContinueAction() {
    PlayClick();
    // Set before loading is tried; if the load fails, StartNewPuzzleRegardless sets it back to
    // false, so the game scene does not try to restore.
    GlobalData::RestoreGame = true;
    if (Engine::Object* panel = activePanel.Get()) panel->Destroy();
    if (!PlayerData::CurrentGame.Load()) {
        StartNewPuzzleRegardless();
        return;
    }
    Engine::SceneManager::Load(GameScene::Name);
}

void MainMenuScene::NewPuzzleAction() {
    PlayClick();
    // The click sounds even when an open panel blocks the action, unlike in OptionsButtonAction.
    if (activePanel) return;
    // With nothing to lose, or no dialog to ask with, the new puzzle starts at once.
    if (!GameData::DoesSaveGameExist() || !inputDialogPrefab) {
        StartNewPuzzleRegardless();
        return;
    }
    Engine::Object& panel = inputDialogPrefab.Instantiate(screenCanvas.Get(), true);
    // Stored before the dialog is wired, so further presses of the menu buttons see the panel as
    // open.
    activePanel = panel;
    InputDialog* dialog = panel.Get<InputDialog>();
    if (!dialog) return;
    PanelParts::SetText(dialog->headlineText, Services::Texts().Text("Caution"));
    PanelParts::SetText(dialog->questionText, Services::Texts().Text("SaveGameWarning"));
    const Engine::Ref<MainMenuScene> self(*this);
    if (dialog->yesButton) {
        dialog->yesButton->ClickActions().Add([self] {
            if (self) self->StartNewPuzzleRegardless();
        });
    }
    if (dialog->cancelButton) {
        dialog->cancelButton->ClickActions().Add([self] {
            // The Ref is tested first because the handler belongs to the dialog's button, not to
            // this component. Destroying the panel empties activePanel, which frees the menu for
            // the next panel.
            if (!self) return;
            PlayClick();
            if (Engine::Object* open = self->activePanel.Get()) open->Destroy();
        });
    }
}

// Starts a new puzzle without asking, and gives up the saved one. The restore flag is cleared, the
// save deleted and the continue button hidden before the new game is set up, and the game scene is
// loaded last. A GlobalData::Size outside MinSize to MaxSize gives a puzzle of size 6.
void MainMenuScene::StartNewPuzzleRegardless() {
    GlobalData::RestoreGame = false;
    GameData::DeleteSaveGame();
    if (continueButton) continueButton->Owner().SetShown(false);
    const int size = GlobalData::Size >= GameData::MinSize && GlobalData::Size <= GameData::MaxSize ? GlobalData::Size : 6;
    GameApp::StartNewGame(size);
    Engine::SceneManager::Load(GameScene::Name);
}

void MainMenuScene::OptionsButtonAction() {
    // Returns before the click sound, so a press that opens nothing stays silent.
    if (activePanel || !optionsPanelPrefab) return;
    PlayClick();
    activePanel = optionsPanelPrefab.Instantiate(screenCanvas.Get(), true);
}
