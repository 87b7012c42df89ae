// ZemraGame, the controller of the scene "Game".
//
// Sections:
//   Start-up and the board     OnStart, the board's objects from BoardBuilder,
//                              the pads' actions, RestoreGame, InitTexts,
//                              ApplySolvingAids, Localize, ToggleSound, the
//                              clock
//   Cell input and editing     PlayerInput's keys, arrows and cells, each
//                              made a Move on the Board and shown by the
//                              BoardView:
//                              PunchNumber, Hide, notes, the pause panel,
//                              keeping an unfinished game when the app ends
//   Hints, error view and completion
//   Layout and pads            Resize, the cell texts' sizes (CellTextFit) and the
//                              pads' placement through BoardFit
//   Advertising                the interstitial request
#include "game/scenes/Game/ZemraGame.h"

#include <exception>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/data/SolvingAids.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/SaveOutcome.h"
#include "game/panels/parts/InputDialog.h"
#include "game/scenes/Game/HintDraw.h"
#include "game/scenes/Game/PlayerInput.h"
#include "game/scenes/Game/board/CellTextFit.h"
#include "game/scenes/Game/hud/InfoPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/Toggle.h"

namespace {

// The margin the fits keep around the board's cells, in world units.
constexpr float BoardMargin = 0.1f;

}  // namespace

// ---- Start-up and the board ----------------------------------------------------

ZemraGame::~ZemraGame() = default;

void ZemraGame::OnStart() {
    // The sound setting, through the toggle (on = sound off).
    if (Engine::Toggle* toggle = hud.soundToggle.Get()) toggle->SetIsOnWithoutNotify(!PlayerData::SoundEnabled);
    ToggleSound();
    if (!BuildBoard()) return;
    if (GlobalData::RestoreGame) RestoreGame();
    ApplySolvingAids();
    // The layout, now and whenever the display size changes.
    StoreButtonPositions();
    Resize();
    GlobalData::Resize = [self = Engine::Ref<ZemraGame>(*this)] {
        if (self) self->Resize();
    };
    // Closing the window first stores the unfinished game; a game gone
    // (the scene left) lets the window close.
    Engine::Application::SetCloseGuard(
        [self = Engine::Ref<ZemraGame>(*this)] { return !self || self->AllowClose(); });
    InitTexts();
    pads.HideKeyPad();
    // The clock.
    if (InfoPanel* panel = hud.infoPanel.Get()) panel->SetTime(PlayerData::CurrentGame.TimeSinceStart);
    GlobalData::SetGameIsRunning(true);
    // Sound and music.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(AudioManager::Start);
        audio->PlayMusic(AudioManager::BackgroundMusic);
    }
    Localize();
    RequestInterstitial();
}

bool ZemraGame::BuildBoard() {
    size = PlayerData::CurrentGame.Size;
    seed = PlayerData::CurrentGame.Seed;
    const std::optional<BoardSize> side = BoardSize::FromInt(size);
    if (!side) {
        Services::Logger().Error("Cannot build the puzzle of size " + std::to_string(size) +
                                 ": the board size must be 4 to 9");
        return false;
    }
    try {
        generator = std::make_unique<Zemra::ZemraGenerator>(size, seed);
    } catch (const std::exception& e) {
        Services::Logger().Error("Cannot build the puzzle of size " + std::to_string(size) + ": " + e.what());
        return false;
    }
    if (!fieldPrefab || !linePrefab || !numberTextPrefab || !clueTextPrefab || !noteTextPrefab || !boardTransform ||
        !worldCanvas) {
        Services::Logger().Error("The game scene lacks its board templates");
        return false;
    }
    boardSize = side;
    const BoardBuilder builder({fieldPrefab, linePrefab, numberTextPrefab, clueTextPrefab, noteTextPrefab},
                               *boardTransform.Get(), *worldCanvas.Get(), *side, LineThickness);
    fieldGrid = builder.CreateCells(cellSize);
    board = Board(size, generator->Problem().get(), PlayerData::CurrentGame, HintDraw());
    view.emplace(board, fieldGrid, pads, hud,
                 BoardView::Colors{fieldUnselectedColor, fieldSelectionColor, errorColor, validColor, unitsColor,
                                   numberColor, repeatedNumberColor},
                 BoardView::Requests{Engine::Bind(*this, &ZemraGame::ShowCompletion),
                                     Engine::Bind(*this, &ZemraGame::PlacePads)});
    // The key pad table starts at size 3, one below the board sizes.
    pads.CreateKeyPad(keyPadPrefabs[static_cast<std::size_t>(side->Value() - 3)], screenCanvas.Get(), *side,
                      PadActions());
    builder.DrawCageBorders(generator->CageIDs(), cellSize);
    clueTexts = builder.CreateClueTexts(*generator->Problem(), fieldGrid);
    frame = builder.DrawFrame(cellSize);
    return true;
}

EntryPads::Actions ZemraGame::PadActions() {
    EntryPads::Actions actions;
    actions.close = Engine::Bind(*this, &ZemraGame::Hide);
    actions.erase = Engine::Bind(*this, &ZemraGame::Erase);
    const std::array punches{&ZemraGame::Punch1, &ZemraGame::Punch2, &ZemraGame::Punch3,
                             &ZemraGame::Punch4, &ZemraGame::Punch5, &ZemraGame::Punch6,
                             &ZemraGame::Punch7, &ZemraGame::Punch8, &ZemraGame::Punch9};
    for (std::size_t k = 0; k < punches.size(); ++k) actions.numbers[k] = Engine::Bind(*this, punches[k]);
    actions.eraseNotes = Engine::Bind(*this, &ZemraGame::EraseAllNotesForCurrentField);
    actions.setAllNotes = Engine::Bind(*this, &ZemraGame::SetAllNotesForCurrentField);
    for (int k = 0; k < NotePad::NumOfToggleButtons; ++k)
        actions.notes[static_cast<std::size_t>(k)] = Engine::Bind(*this, &ZemraGame::SelectNotePadField, k);
    return actions;
}

void ZemraGame::OnFrame() {
    HandleInput();
    // Whatever changed a cell's notes this frame, its clue is sized for
    // them before the frame is drawn.
    FitClues(false);
    AdvanceClock();
}

void ZemraGame::OnNotification(Engine::Notification what) {
    if (what == Engine::Notification::LanguageChanged) Localize();
}

void ZemraGame::RestoreGame() {
    board.Restore();
    if (view) view->ShowAll();
    GameData::DeleteSaveGame();
    GlobalData::RestoreGame = false;
}

void ZemraGame::ApplySolvingAids() {
    board.SetRemoveNotesOnEntry(SolvingAids::RemoveNotesOnEntry());
    if (view) view->ShowAids({SolvingAids::DuplicateMarks(), SolvingAids::HighlightUnits()});
    // The number pad beside the board or at the cell.
    SetKeyPadPosition();
}

void ZemraGame::InitTexts() {
    const GameData& game = PlayerData::CurrentGame;
    HudTemplates::ShowCounter(hud.hintButtonNumberText.Get(), hud.hintButtonInfinitySymbol.Get(),
                              hud.hintButtonGroup.Get(), PlayerData::HintsLimited, game.HintsLeft);
    HudTemplates::ShowCounter(hud.errorButtonNumberText.Get(), hud.errorButtonInfinitySymbol.Get(),
                              hud.errorButtonGroup.Get(), PlayerData::ErrorViewsLimited, game.ErrorViewsLeft);
}

void ZemraGame::Localize() {
    if (Engine::Text* text = hud.hintButtonText.Get()) text->SetText(Services::Texts().Text("Hint"));
    if (InfoPanel* panel = hud.infoPanel.Get()) {
        panel->SetNumber(Services::Texts().Text("NumberShort") + ". " +
                         std::to_string(Helper::GetPuzzleNumber(seed, size)));
        const int level = PlayerData::CurrentGame.Level;
        panel->SetLevel(GlobalData::LevelShown() && level > 0
                            ? Services::Texts().Text("Level") + " " + std::to_string(level)
                            : std::string());
    }
    pads.Localize();
    // The button captions of the scene.
    if (Engine::Object* canvas = screenCanvas.Get()) {
        std::vector<LocalizedText*> captions;
        canvas->GetAllInChildren(captions);
        for (LocalizedText* caption : captions) caption->Refresh();
    }
}

void ZemraGame::ToggleSound() {
    // Without a toggle the setting stays as it is.
    const bool off = hud.soundToggle ? hud.soundToggle->IsOn() : !PlayerData::SoundEnabled;
    AppSettings::ApplySound(!off, true);
    AudioManager* audio = AudioManager::Instance();
    if (audio && PlayerData::SoundEnabled) audio->PlayMusic(AudioManager::BackgroundMusic);
}

void ZemraGame::AdvanceClock() {
    if (!GlobalData::TimeIsRunning()) return;
    const Duration time = board.AdvanceClock(Engine::Time::DeltaSeconds());
    if (InfoPanel* panel = hud.infoPanel.Get()) panel->SetTime(time);
    // The clock shows whole seconds: a still screen wakes for the next one.
    WakeIn(board.SecondsToNextClockSecond());
}

// ---- Cell input and editing --------------------------------------------------

void ZemraGame::HandleInput() {
    // The back key closes the pads, or else pauses; after completion it
    // belongs to the winning panel.
    if (PlayerInput::BackPressed() && !board.Finished()) {
        if (pads.KeyPadShown()) {
            Hide();
        } else if (!activePanel) {
            ShowPausePanel();
        }
    }
    if (!GlobalData::GameIsRunning() || !boardSize) return;
    // A press held on the key pad never reaches the cell below it; a tap on
    // the selected cell ends the selection.
    if (const Engine::Camera* camera = gameCamera.Get(); camera && !pads.KeyPadHeld()) {
        for (const BoardCell cell : PlayerInput::CellsPressed(*camera, fieldGrid, *boardSize))
            Play(Move::Select(cell));
    }
    // An arrow selects as a press on the cell it steps to would.
    for (const Direction direction : PlayerInput::ArrowsPressed()) Play(Move::Step(direction));
    // The keys act on the cell the key pad is shown for.
    if (!pads.KeyPadShown()) return;
    for (const PlayerInput::Key key : PlayerInput::KeysTyped(*boardSize)) {
        if (key.note) {
            pads.FlipNoteToggle(key.number - 1);
        } else {
            PunchNumber(key.number);
        }
    }
}

void ZemraGame::PunchNumber(int number) { Play(Move::Enter(number)); }

void ZemraGame::Hide() { Play(Move::Close()); }

void ZemraGame::SelectNotePadField(int index) { SetFieldNote(selectedField.x, selectedField.y, false, index); }

void ZemraGame::SetFieldNote(int fieldX, int fieldY, bool, int noteIndex) {
    if (HasBoard()) Play(Move::Note(Coordinate(fieldX, fieldY), noteIndex, pads.NoteToggleOn(noteIndex)));
}

void ZemraGame::SetAllNotesForCurrentField() { Play(Move::SetAllNotes()); }

// Erasing ends with an empty note text, which also drops the placeholder
// dots a cell keeps while any of its notes was touched.
void ZemraGame::EraseAllNotesForCurrentField() { Play(Move::EraseAllNotes()); }

void ZemraGame::SetNotePadButtons(Field& field) { pads.SetNoteToggles(field.Notes()); }

void ZemraGame::Unselect() { Play(Move::Unselect()); }

void ZemraGame::ShowPausePanel() {
    Engine::Object* canvas = screenCanvas.Get();
    if (pausePanelPrefab && canvas) activePanel = pausePanelPrefab.Instantiate(canvas, true);
    GlobalData::SetGameIsRunning(false);
}

BoardChange ZemraGame::Play(const Move& move) {
    board.SetLimits(PlayerData::HintsLimited, PlayerData::ErrorViewsLimited);
    const BoardChange change = board.Apply(move);
    if (view) view->Show(change);
    return change;
}

void ZemraGame::OnApplicationQuit() {
    if (!closedUnsaved) StoreUnfinishedGame();
}

bool ZemraGame::AllowClose() {
    // A second close while the dialog of the refused save is shown quits
    // without saving, as the dialog says.
    if (closeDialog) {
        closedUnsaved = true;
        SaveOutcome::EndUnsaved();
        return true;
    }
    if (board.Finished() || !HasBoard() || StoreUnfinishedGame(true)) return true;
    // The game stays, paused, with the reason and a retry over the pause
    // panel.
    if (!activePanel) ShowPausePanel();
    // The dialog replaces any other open over the game (a refused end with
    // save's).
    if (Engine::Object* canvas = screenCanvas.Get()) {
        std::vector<InputDialog*> open;
        canvas->GetAllInChildren(open);
        for (InputDialog* other : open) other->Owner().Destroy();
    }
    if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, screenCanvas.Get(), closeDialog))
        dialog->OfferRetry(SaveOutcome::Message(SaveOutcome::SaveLead, true),
                           Engine::Bind(*this, &ZemraGame::RetryClose),
                           Engine::Bind(*this, &ZemraGame::CloseDialog));
    return false;
}

void ZemraGame::RetryClose() {
    CloseDialog();
    if (AllowClose()) Engine::Application::Quit();
}

void ZemraGame::CloseDialog() {
    if (Engine::Object* open = closeDialog.Get()) open->Destroy();
    closeDialog = nullptr;
}

void ZemraGame::OnApplicationPause(bool paused) {
    if (paused) {
        storedInBackground = StoreUnfinishedGame();
        // The clock stops behind the pause panel; coming back, the player
        // resumes from it.
        if (!board.Finished() && !activePanel) ShowPausePanel();
    } else if (storedInBackground) {
        // Back in the foreground the board is the game again; the stored
        // copy goes, as a continued game's save goes when it is restored.
        GameData::DeleteSaveGame();
        storedInBackground = false;
    }
}

bool ZemraGame::StoreUnfinishedGame(bool closing) {
    if (board.Finished() || !HasBoard()) return false;
    return SaveOutcome::Attempt([] { return PlayerData::CurrentGame.Save(); }, SaveOutcome::SaveLead, closing);
}

// ---- Hints, error view and completion -------------------------------------------

int ZemraGame::CountFreeFields() const { return board.FreeCells(); }

void ZemraGame::ShowHint() {
    if (HasBoard()) Play(Move::Hint());
}

bool ZemraGame::ApplyHint() { return HasBoard() && Play(Move::HintAttempt()).Entered().has_value(); }

void ZemraGame::ErrorMode() {
    if (HasBoard()) Play(Move::Check());
}

void ZemraGame::MarkErrors() {
    if (HasBoard()) Play(Move::ShowMarks());
}

void ZemraGame::UnMarkFields() { Play(Move::ClearMarks()); }

bool ZemraGame::CheckIfPlausible() { return HasBoard() && board.IsComplete(); }

bool ZemraGame::CheckRowsAndColumns() { return board.SumsHold(); }

void ZemraGame::ShowCompletion() {
    GlobalData::SetGameIsRunning(false);
    Hide();
    Engine::Object* canvas = screenCanvas.Get();
    // The panel's own layout routine is installed when it starts, after
    // the board's is cleared here.
    GlobalData::Resize = nullptr;
    if (winningGamePanel && canvas) winningGamePanel.Instantiate(canvas, true);
}

// ---- Layout and pads ----------------------------------------------------------------

void ZemraGame::StoreButtonPositions() {
    if (Engine::RectTransform* speaker = hud.speakerButtonRect.Get()) {
        _speakerButtonPortrait.y = speaker->AnchoredPosition().y;
        _speakerButtonLandscape.y = _speakerButtonPortrait.y + GameLayout::LandscapeButtonRise;
    }
    if (Engine::RectTransform* error = hud.errorButtonRect.Get()) {
        _errorButtonPortrait.y = error->AnchoredPosition().y;
        _errorButtonLandscape.y = _errorButtonPortrait.y + GameLayout::LandscapeButtonRise;
    }
}

void ZemraGame::Resize() {
    Engine::Object* boardObject = boardTransform.Get();
    if (!gameCamera || !boardObject || !boardSize || Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0)
        return;
    boardObject->SetWorldPosition({0, 0, 0});
    gameCamera->SetOrthographicSize(13);
    // The note pad and the sound and error-view buttons for the orientation.
    const bool portrait = BoardFit::IsPortrait();
    pads.ReplaceNotePad(portrait ? notePadTopPrefab : notePadSidePrefab, screenCanvas.Get(), *boardSize);
    if (Engine::RectTransform* speaker = hud.speakerButtonRect.Get())
        speaker->SetAnchoredPosition(portrait ? _speakerButtonPortrait : _speakerButtonLandscape);
    if (Engine::RectTransform* error = hud.errorButtonRect.Get())
        error->SetAnchoredPosition(portrait ? _errorButtonPortrait : _errorButtonLandscape);
    const BoardFit::Board cells{*boardObject, offsetPortrait, FieldAt(0, 0), FieldAt(0, size - 1), *boardSize};
    if (portrait) {
        const NotePad* notePad = pads.CurrentNotePad();
        Fit().FitPortrait(cells, hud, notePad ? notePad->rectTransform.Get() : nullptr);
    } else {
        Fit().FitLandscape(cells, hud);
    }
    FitCellTexts();
    PlacePads();
    if (ResizeSpriteToScreen* stretch = background.Get()) stretch->Resize();
}

BoardFit ZemraGame::Fit() const { return BoardFit(*gameCamera.Get(), screenCanvas.Get(), cellSize); }

void ZemraGame::FitCellTexts() {
    if (size < 2 || fieldGrid.empty()) return;
    // One cell pitch on the screen: the distance of two neighbours' centres.
    const Engine::Object* first = FieldAt(0, 0).Transform();
    const Engine::Object* next = FieldAt(1, 0).Transform();
    if (!first || !next) return;
    const float pixels = gameCamera->WorldToScreenPoint(next->WorldPosition()).x -
                         gameCamera->WorldToScreenPoint(first->WorldPosition()).x;
    cellTextFit.emplace(size, pixels);
    FitClues(true);
    for (const Field& field : fieldGrid) {
        if (Engine::Object* notes = field.NoteText()) cellTextFit->ApplyToNotes(*notes);
    }
}

void ZemraGame::FitClues(bool all) {
    if (!cellTextFit) return;
    cluesBesideNotes.resize(clueTexts.size());
    for (std::size_t k = 0; k < clueTexts.size(); ++k) {
        Engine::Object* clue = clueTexts[k].object.Get();
        const bool besideNotes = cellTextFit->ClueChanges() && fieldGrid[clueTexts[k].cell].ShowsNotes();
        if (!clue || (!all && besideNotes == cluesBesideNotes[k])) continue;
        cluesBesideNotes[k] = besideNotes;
        cellTextFit->ApplyToClue(*clue, besideNotes);
    }
}

void ZemraGame::PlacePads() {
    // The note pad first: the docked key pad keeps clear of it.
    SetNotePadPosition();
    SetKeyPadPosition();
}

void ZemraGame::SetKeyPadPosition() {
    if (!board.HasSelection() || !gameCamera) return;
    const Field& cell = FieldAt(selectedField.x, selectedField.y);
    if (SolvingAids::PadBesideBoard()) {
        pads.DockKeyPad(DockScene(cell));
    } else {
        pads.PlaceKeyPad(Fit(), cell);
    }
}

KeyPadDock::Scene ZemraGame::DockScene(const Field& cell) const {
    const BoardFit fit = Fit();
    const int last = size - 1;
    KeyPadDock::Scene scene;
    scene.canvas = fit.CanvasRect();
    scene.board = fit.CanvasRect(FieldAt(0, 0), FieldAt(last, last), BoardMargin);
    scene.cell = fit.CanvasRect(cell, cell, 0);
    // The rows of the other half: the lower rows for a cell above the
    // middle, else the upper ones (a middle row belongs to neither).
    const int rows = size / 2;
    scene.farHalf = selectedField.y < rows ? fit.CanvasRect(FieldAt(0, size - rows), FieldAt(last, last), 0)
                                           : fit.CanvasRect(FieldAt(0, 0), FieldAt(last, rows - 1), 0);
    scene.portrait = BoardFit::IsPortrait();
    // The note pad stands right of the board for a cell in the left half.
    scene.besideLeft = selectedField.x < size / 2;
    const Engine::RectTransform* parts[] = {hud.infoPanel ? hud.infoPanel->rectTransform.Get() : nullptr,
                                            hud.pauseButtonRect.Get(), hud.errorButtonRect.Get(),
                                            hud.hintButtonRect.Get(), hud.speakerButtonRect.Get(),
                                            pads.CurrentNotePad() ? pads.CurrentNotePad()->rectTransform.Get()
                                                                  : nullptr};
    for (const Engine::RectTransform* part : parts) {
        if (part) scene.obstacles.push_back(fit.CanvasRect(*part));
    }
    return scene;
}

void ZemraGame::SetNotePadPosition() {
    if (!gameCamera) return;
    if (BoardFit::IsPortrait()) {
        if (const Engine::Object* upper = frame.upper.Get()) pads.PlaceNotePadAbove(Fit(), *upper);
        return;
    }
    // Beside the board, on the side away from the selected cell.
    const bool right = board.HasSelection() && selectedField.x < size / 2;
    if (const Engine::Object* line = (right ? frame.right : frame.left).Get())
        pads.PlaceNotePadBeside(Fit(), *line, right);
}

// ---- Advertising ------------------------------------------------------------------

// Without an advertising layer in the build there is no interstitial to
// request; the winning panel then goes straight to the level list.
void ZemraGame::RequestInterstitial() { Helper::RequestInterstitial(); }
