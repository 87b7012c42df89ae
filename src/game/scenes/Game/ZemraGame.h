#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/board/Board.h"
#include "core/puzzle/BoardSize.h"
#include "core/puzzle/ZemraGenerator.h"
#include "game/ResizeSpriteToScreen.h"
#include "game/scenes/Game/BoardFit.h"
#include "game/scenes/Game/BoardView.h"
#include "game/scenes/Game/EntryPads.h"
#include "game/scenes/Game/KeyPadDock.h"
#include "game/scenes/Game/board/BoardBuilder.h"
#include "game/scenes/Game/board/CellTextFit.h"
#include "game/scenes/Game/board/Field.h"
#include "game/scenes/Game/hud/HudTemplates.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "game/scenes/Game/pads/NotePad.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// The controller of the scene "Game". At start it builds the puzzle of
// PlayerData::CurrentGame, lays out one Field per cell under the board,
// draws the cage borders, the frame and the clue texts, restores a
// continued game, shows the counters and the localized texts, and starts
// the clock and the music. Then it turns the player's input (PlayerInput,
// the pads' controls, the buttons) into Moves on the Board and has the
// BoardView show what each one changed; the pads are EntryPads, the layout
// is BoardFit's.
//
// Board geometry (w, h: the cell template's picture size; c = size/2 - 0.5;
// L = -w*size/2; T = h*size/2): cell (x, y) is centred at
// (w*(x - c), h*(c - y), 1) under boardTransform; lines lie at z = 0.
class ZemraGame : public Engine::Component {
public:
    // A cell address: x the column from the left, y the row from the top;
    // (-1, -1) for none.
    using Coordinate = BoardCell;

    // ---- Set by the scene description -------------------------------------
    float LineThickness = 2;
    int size = 0;
    int seed = 0;
    Engine::Vec3 offsetPortrait{0, 0, 0};
    Engine::Color fieldUnselectedColor{1, 1, 1, 1};
    Engine::Color fieldSelectionColor{0, 0, 1, 1};
    Engine::Color errorColor{1, 0, 0, 1};
    Engine::Color validColor{0, 1, 0, 1};
    // The solving aids' colours: the tint of the selected cell's units, and
    // a number's text, plain and repeated in its row or column.
    Engine::Color unitsColor{0.9f, 0.9f, 1, 1};
    Engine::Color numberColor{0, 0, 0, 1};
    Engine::Color repeatedNumberColor{1, 0, 0, 1};
    Engine::Template winningGamePanel;
    // Entry i for the puzzle size i + 3: the table starts one below the
    // smallest board size, so it is not indexed by BoardSize::Index().
    std::array<Engine::Template, 7> keyPadPrefabs;
    Engine::Template fieldPrefab;
    Engine::Template linePrefab;
    Engine::Template numberTextPrefab;
    Engine::Template clueTextPrefab;
    Engine::Template noteTextPrefab;
    Engine::Template pausePanelPrefab;
    // The dialog telling of a save the store refused as the window closed.
    Engine::Template inputDialogPrefab;
    // World-space layer of the number, note and clue texts (under the board,
    // so the texts move with it).
    Engine::Ref<Engine::Object> worldCanvas;
    // Screen-space layer of the pads and panels.
    Engine::Ref<Engine::Object> screenCanvas;
    // The buttons, counters, information panel and sound toggle around the
    // board (hintButtonText, hintButtonNumberText, errorButtonNumberText,
    // the two infinity symbols, the four button placements, infoPanel,
    // soundToggle).
    HudTemplates::Hud hud;
    Engine::Template notePadSidePrefab;
    Engine::Template notePadTopPrefab;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<ResizeSpriteToScreen> background;
    // Parent of every cell and line; moving it moves the board.
    Engine::Ref<Engine::Object> boardTransform;

    // Anchored positions of the sound and error-view buttons per
    // orientation; their y components are taken from the scene at start.
    Engine::Vec2 _speakerButtonPortrait{385, 145};
    Engine::Vec2 _speakerButtonLandscape{285, 245};
    Engine::Vec2 _errorButtonPortrait{-155, 145};
    Engine::Vec2 _errorButtonLandscape{-55, 245};

    ~ZemraGame() override;

    // Fills the board from the saved current game, then deletes the save.
    void RestoreGame();
    // The hint and error-view counters (or the infinity symbols).
    void InitTexts();
    // Takes the solving aids (SolvingAids) into the board and its view and
    // redraws what they touch: at start and when the game resumes.
    void ApplySolvingAids();
    // The texts that depend on the language.
    void Localize();
    // Applies the sound toggle (on = sound off) and saves the player data.
    void ToggleSound();
    // ---- Cell input and editing ---------------------------------------------
    // The key pad's number and erase buttons.
    void Punch1() { PunchNumber(1); }
    void Punch2() { PunchNumber(2); }
    void Punch3() { PunchNumber(3); }
    void Punch4() { PunchNumber(4); }
    void Punch5() { PunchNumber(5); }
    void Punch6() { PunchNumber(6); }
    void Punch7() { PunchNumber(7); }
    void Punch8() { PunchNumber(8); }
    void Punch9() { PunchNumber(9); }
    void Erase() { PunchNumber(0); }
    // Enters number (0 erases) into the selected cell, ends the selection,
    // clears the error view and runs the completion test.
    void PunchNumber(int number);
    // Closes the pads and ends the selection.
    void Hide();
    // Note toggle index changed.
    void SelectNotePadField(int index);
    void SetFieldNote(int fieldX, int fieldY, bool visible, int noteIndex);
    void SetAllNotesForCurrentField();
    void EraseAllNotesForCurrentField();
    // Sets the note toggles from a cell's notes.
    void SetNotePadButtons(Field& field);
    void Unselect();
    // The pause button and the back key.
    void ShowPausePanel();

    // ---- Hints, error view and completion -----------------------------------
    int CountFreeFields() const;
    void ShowHint();
    bool ApplyHint();
    void ErrorMode();
    void MarkErrors();
    void UnMarkFields();
    bool CheckIfPlausible();
    bool CheckRowsAndColumns();

    // ---- Layout and pads ---------------------------------------------------------
    // Lays the screen out for the current display size; also installed as
    // GlobalData::Resize while the game runs.
    void Resize();
    void SetKeyPadPosition();
    void SetNotePadPosition();
    Engine::Object* KeyPadObject() const { return pads.KeyPadObject(); }
    KeyPad* CurrentKeyPad() const { return pads.CurrentKeyPad(); }
    Engine::RectTransform* KeyPadCloseButtonRect() const { return pads.KeyPadCloseButtonRect(); }
    Engine::Object* NotePadObject() const { return pads.NotePadObject(); }
    NotePad* CurrentNotePad() const { return pads.CurrentNotePad(); }

    // ---- Read access for the scene's other parts and tests -----------------
    const Zemra::ZemraGenerator* Generator() const { return generator.get(); }
    Field& FieldAt(int x, int y) { return fieldGrid[Index(x, y)]; }
    const Field& FieldAt(int x, int y) const { return fieldGrid[Index(x, y)]; }
    bool HasBoard() const { return !fieldGrid.empty(); }
    Coordinate SelectedField() const { return selectedField; }
    bool ErrorsMarked() const { return board.ErrorsMarked(); }
    Engine::Object* UpperLine() const { return frame.upper.Get(); }
    Engine::Object* LeftLine() const { return frame.left.Get(); }
    Engine::Object* RightLine() const { return frame.right.Get(); }
    // Width and height of the cell template's picture in world units.
    Engine::Vec2 CellSize() const { return cellSize; }

protected:
    void OnStart() override;
    void OnFrame() override;
    // An unfinished game is stored when the app ends or goes to the
    // background, so Continue brings it back; going to the background also
    // opens the pause panel, unless it is open or the game is finished.
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    // A language chosen in the options over the game relabels it at once.
    void OnNotification(Engine::Notification what) override;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(size) + y; }

    // The puzzle, the board's objects, the pads and the view; false when
    // the puzzle or the scene's templates are missing.
    bool BuildBoard();
    // What the pads' controls run.
    EntryPads::Actions PadActions();
    void StoreButtonPositions();
    void HandleInput();
    // The game clock while GlobalData::TimeIsRunning().
    void AdvanceClock();
    // Applies move on the board and shows what it changed.
    BoardChange Play(const Move& move);
    void ShowCompletion();
    BoardFit Fit() const;
    // The clues' and notes' sizes for the cells' size on the screen.
    void FitCellTexts();
    // Each clue at its size for its cell showing notes or not; every clue
    // when all is set, else those whose cell changed since.
    void FitClues(bool all);
    void PlacePads();
    // The rooms and obstacles the docked key pad is placed among, for cell.
    KeyPadDock::Scene DockScene(const Field& cell) const;
    // Stores CurrentGame as ending with save does, unless it is finished;
    // true when it was stored. A refusal is logged as the dialog of a close
    // (closing) or of ending with save words it.
    bool StoreUnfinishedGame(bool closing = false);
    // Asked as the window closes: stores the unfinished game; when the store
    // refuses, keeps the window open, paused, with the dialog's reason and
    // retry (false). A close while that dialog is shown quits unsaved.
    bool AllowClose();
    void RetryClose();
    void CloseDialog();
    void RequestInterstitial();

    // The board size once the puzzle is built (size is its side).
    std::optional<BoardSize> boardSize;
    std::unique_ptr<Zemra::ZemraGenerator> generator;
    // size x size, indexed [x, y] (column-major).
    std::vector<Field> fieldGrid;
    Engine::Vec2 cellSize{1, 1};
    // The game on the board, kept in step with PlayerData::CurrentGame; the
    // fields show it. Without a puzzle it is an empty board whose clock
    // still runs.
    Board board{0, nullptr, PlayerData::CurrentGame};
    // The board's selection, read where the pads are placed.
    const Coordinate& selectedField = board.Selection();
    EntryPads pads;
    // Shows each move's change; made with the board.
    std::optional<BoardView> view;
    // The frame lines the note pad is placed against.
    BoardBuilder::Frame frame;
    // The cages' clue texts, sized with the notes to the cells on screen,
    // and whether each is sized for notes in its cell.
    std::vector<BoardBuilder::ClueText> clueTexts;
    std::vector<bool> cluesBesideNotes;
    std::optional<CellTextFit> cellTextFit;
    Engine::Ref<Engine::Object> activePanel;
    // The game stored when the app went to the background, deleted again
    // when it comes back (the running game is the live copy).
    bool storedInBackground = false;
    // The dialog of a refused save at closing, while it is shown.
    Engine::Ref<Engine::Object> closeDialog;
    // The player closed again over that dialog: the run ends unsaved.
    bool closedUnsaved = false;
};
