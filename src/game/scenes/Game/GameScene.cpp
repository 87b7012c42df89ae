/*
 * Builds the game scene in code: camera and background, board with its frame and grid, HUD canvas,
 * and the controller that runs the game. Register hands Build to the scene manager, which calls it
 * when the scene is wanted. Build reads the board size from the current game, so that must be set
 * beforehand. The objects come first and the ZemraGame component is then given references to them,
 * along with colours and templates, before the HUD controls are bound to its methods.
 */
#include "game/scenes/Game/GameScene.h"

#include <string>

#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/ResizeManager.h"
#include "game/ResizeSpriteToScreen.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/scenes/Game/ZemraGame.h"
#include "game/scenes/Game/board/BoardTemplates.h"
#include "game/scenes/Game/hud/HudTemplates.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "game/scenes/Game/panels/PausePanelTemplate.h"
#include "game/scenes/Game/panels/WinningPanelTemplate.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Button.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Picture.h"
#include "platform/engine/SceneManager.h"

namespace {

using Engine::Object;
using Engine::Picture;
using Engine::Vec3;
namespace Palette = GameLayout::Palette;

// The look of the board that does not depend on the cages: the dark
// backdrop that shows as the bold frame around the cells, and the faint
// grid between neighbouring cells (cage borders are drawn over it).
void BuildBoardDecoration(Object& board, int size) {
    // Without a valid size there are no cells to frame, so nothing is drawn.
    if (size < 1) return;
    const float pitch = GameLayout::CellPitch;
    const float extent = pitch * static_cast<float>(size);
    const float outset = GameLayout::FrameOutsetFor(size);

    Object& backdrop = Object::Create("BoardBackdrop", &board);
    backdrop.SetLocalPosition({0, 0, GameLayout::BackdropZ});
    auto& frame = backdrop.Add<Picture>();
    // The outset is added on both sides, so the backdrop sticks out equally all round the cells.
    // For size 6 it is six pitches plus two outsets wide.
    frame.SetSize({extent + 2 * outset, extent + 2 * outset});
    frame.SetCornerRadius(GameLayout::FrameCornerRadiusFor(size));
    frame.SetColor(Palette::Frame);

    Object& grid = Object::Create("Grid", &board);
    const float width = GameLayout::GridLineWidthFor(size);
    // Starts at 1 and stops before size because the outer edges belong to the frame: size 6 gets
    // five lines each way.
    for (int k = 1; k < size; ++k) {
        const float offset = -extent / 2 + pitch * static_cast<float>(k);
        Object& column = Object::Create("Column " + std::to_string(k), &grid);
        column.SetLocalPosition({offset, 0, GameLayout::GridLineZ});
        auto& vertical = column.Add<Picture>();
        vertical.SetSize({width, extent});
        vertical.SetColor(Palette::GridLine);
        Object& row = Object::Create("Row " + std::to_string(k), &grid);
        row.SetLocalPosition({0, offset, GameLayout::GridLineZ});
        auto& horizontal = row.Add<Picture>();
        horizontal.SetSize({extent, width});
        horizontal.SetColor(Palette::GridLine);
    }
}

}  // namespace

// Only the builder is stored here; the size is read when it runs, so each building of the scene
// uses the game current at that time.
void GameScene::Register() { Engine::SceneManager::Register(SceneName::Game, [] { Build(); }); }

void GameScene::Build() {
    const int size = PlayerData::CurrentGame.Size;

    AudioManager::CreateObject();
    Object::Create("ResizeManager").Add<ResizeManager>();

    Object& cameraObject = Object::Create("Main Camera");
    cameraObject.SetLocalPosition({0, 0, GameLayout::CameraZ});
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetBackground(Palette::Background);
    // Falls back to 6 when no size is set, since an orthographic size of zero would give an empty
    // view. This is a starting value that BoardFit changes when it fits the board.
    camera.SetOrthographicSize(static_cast<float>(size > 0 ? size : 6));

    Object& backgroundObject = Object::Create("Background", &cameraObject);
    // The background is a child of the camera, so its depth is relative: taking off the camera's z
    // puts it at BackgroundZ in the world. As a child it also follows the camera.
    backgroundObject.SetLocalPosition({0, 0, GameLayout::BackgroundZ - GameLayout::CameraZ});
    auto& backgroundPicture = backgroundObject.Add<Picture>();
    backgroundPicture.SetColor(Palette::Background);
    // The negative order puts it behind pictures of order 0 and above.
    backgroundPicture.SetSortOrder(-1);
    auto& background = backgroundObject.Add<ResizeSpriteToScreen>();
    // The resizer needs both the camera, for the size of the view, and the picture it stretches.
    background.SetCam(&camera);
    background.SetSpriteRenderer(&backgroundPicture);

    Object& board = Object::Create("Board");
    BuildBoardDecoration(board, size);
    // Being a child of the board, this canvas moves along when the fit shifts the board.
    Object& worldCanvas = Object::Create("WorldCanvas", &board);

    Object& canvasObject = Object::Create("Canvas");
    auto& canvas = canvasObject.Add<Engine::Canvas>();
    canvas.SetReferenceSize(GameLayout::CanvasReference, GameLayout::CanvasMatch);
    HudTemplates::Hud hud = HudTemplates::BuildHud(canvasObject);

    Object& controller = Object::Create("GameController");
    auto& game = controller.Add<ZemraGame>();
    // Depends on the board size, as do the number, clue and note text templates below; the field
    // and line templates are the same for all sizes.
    game.LineThickness = GameLayout::LineThicknessFor(size);
    game.fieldUnselectedColor = Palette::CellUnselected;
    game.fieldSelectionColor = Palette::CellSelected;
    game.errorColor = Palette::CellError;
    game.validColor = Palette::CellValid;
    game.unitsColor = Palette::CellInUnits;
    game.numberColor = Palette::NumberText;
    game.repeatedNumberColor = Palette::RepeatedNumberText;
    game.fieldPrefab = BoardTemplates::FieldTemplate();
    game.linePrefab = BoardTemplates::LineTemplate();
    game.numberTextPrefab = BoardTemplates::NumberTextTemplate(size);
    game.clueTextPrefab = BoardTemplates::ClueTextTemplate(size);
    game.noteTextPrefab = BoardTemplates::NoteTextTemplate(size);
    game.pausePanelPrefab = PausePanelTemplate();
    game.inputDialogPrefab = InputDialogTemplate();
    game.winningGamePanel = WinningPanelTemplate();
    // The slot is the board size minus 3: slot 0 holds the pad for size 3 and slot 3 the one for
    // size 6. Code that picks a pad must use the same shift.
    for (int k = 0; k < static_cast<int>(game.keyPadPrefabs.size()); ++k)
        game.keyPadPrefabs[static_cast<std::size_t>(k)] = PadTemplates::KeyPadTemplate(k + 3);
    game.notePadTopPrefab = PadTemplates::NotePadTopTemplate();
    game.notePadSidePrefab = PadTemplates::NotePadSideTemplate();
    game.worldCanvas = worldCanvas;
    game.screenCanvas = canvasObject;
    // The game keeps its own copy of the HUD references, and the wiring below goes through that
    // copy, so this must come before it.
    game.hud = hud;
    game.gameCamera = camera;
    game.background = background;
    game.boardTransform = board;
    // Used without a check, so the HUD has to provide a sound toggle, whereas the buttons below
    // may be absent.
    game.hud.soundToggle->ChangeActions().Add(Engine::Bind(game, &ZemraGame::ToggleSound));
    // The pause, hint and error-view buttons.
    const auto wire = [&game](Engine::RectTransform* rect, void (ZemraGame::*action)()) {
        // A missing rectangle, or one whose object carries no button, is passed over and the rest
        // are still wired.
        if (Engine::Button* button = rect ? rect->Owner().Get<Engine::Button>() : nullptr)
            button->ClickActions().Add(Engine::Bind(game, action));
    };
    wire(game.hud.pauseButtonRect.Get(), &ZemraGame::ShowPausePanel);
    wire(game.hud.hintButtonRect.Get(), &ZemraGame::ShowHint);
    wire(game.hud.errorButtonRect.Get(), &ZemraGame::ErrorMode);
}
