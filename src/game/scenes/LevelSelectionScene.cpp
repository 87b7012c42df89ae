/*
 * Builds a screen with a headline, a progress line and two buttons, and reacts to them. Build
 * creates the objects and stores the text references in the component; OnStart then fills in the
 * texts, and OnFrame maps the Escape key to BackAction. The board size comes from GlobalData::Size
 * through ChosenSize, so the progress shown and the puzzle started belong to the same size.
 */
#include "game/scenes/LevelSelectionScene.h"

#include <string>

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameApp.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/PanelParts.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MainMenuScene.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"

using PanelParts::PlayClick;

namespace {

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

// A size outside MinSize to MaxSize becomes 6, so OnStart can subtract MinSize without getting a
// negative index.
int ChosenSize() {
    return GlobalData::Size >= GameData::MinSize && GlobalData::Size <= GameData::MaxSize ? GlobalData::Size : 6;
}

}  // namespace

void LevelSelectionScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void LevelSelectionScene::Build() {
    AudioManager::CreateObject();
    Engine::Object& canvas = PanelParts::BuildMenuScreen();
    Engine::Object& column = Engine::Object::Create("Levels", &canvas);
    column.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {Panels::MenuButtonWidth, 760});

    Engine::Object& controller = Engine::Object::Create("LevelSelection");
    auto& screen = controller.Add<LevelSelectionScene>();

    screen.headline = PanelParts::BuildHeadline(column, 0, {Panels::MenuButtonWidth, 140});
    Engine::Text& progress = PanelParts::BuildLabel(column, "Progress", GameLayout::PanelFont, Panels::BodySize,
                                                    Palette::PanelTextMuted);
    PanelParts::PlaceFromTop(*progress.Owner().Get<Engine::RectTransform>(), 150, {Panels::MenuButtonWidth, 80});
    screen.progressText = progress;

    // The handlers hold a Ref and test it, so a click after the component is gone does nothing.
    const Engine::Ref<LevelSelectionScene> self(screen);
    const Engine::Vec2 size{Panels::MenuButtonWidth, Panels::ButtonHeight};
    PanelParts::ButtonParts next = PanelParts::BuildButton(column, "NextPuzzleButton", size, true);
    PanelParts::PlaceFromTop(*next.rect, 320, size);
    next.caption->Owner().Add<LocalizedText>().SetKey("NextPuzzle");
    next.button->ClickActions().Add([self] {
        if (self) self->NextPuzzleAction();
    });
    PanelParts::ButtonParts back = PanelParts::BuildButton(column, "BackButton", size, false);
    // One button height plus two gaps below the top of the first button at 320.
    PanelParts::PlaceFromTop(*back.rect, 320 + Panels::ButtonHeight + 2 * Panels::ButtonGap, size);
    back.caption->Owner().Add<LocalizedText>().SetKey("Back");
    back.button->ClickActions().Add([self] {
        if (self) self->BackAction();
    });
}

void LevelSelectionScene::OnStart() {
    Localization& t = Services::Texts();
    if (headline) headline->SetText(t.Text("ChooseYourNext") + " " + t.Text("Puzzle"));
    // The names, level pointers and seed lists share this index: MinSize is entry 0, MinSize + 1
    // is entry 1.
    const auto index = static_cast<std::size_t>(ChosenSize() - GameData::MinSize);
    if (progressText) {
        progressText->SetText(GlobalData::PuzzleNames[index] + "   " + std::to_string(PlayerData::LevelPointer[index]) +
                              "/" + std::to_string(GlobalData::Seeds()[index].size()));
    }
}

void LevelSelectionScene::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) BackAction();
}

void LevelSelectionScene::NextPuzzleAction() {
    PlayClick();
    // The game is set up before its scene is loaded.
    GameApp::StartNewGame(ChosenSize());
    Engine::SceneManager::Load(GameScene::Name);
}

void LevelSelectionScene::BackAction() {
    PlayClick();
    Engine::SceneManager::Load(MainMenuScene::Name);
}
