// ZemraGame, the controller of the scene "Game".
//
// Sections:
//   Start-up and the board     OnStart (the board's objects from
//                              BoardBuilder), RestoreGame, InitTexts,
//                              Localize, ToggleSound, the clock
//   Cell input and editing     the frame's back key, pointer and keyboard;
//                              each input made a Move on the Board: PunchNumber,
//                              Hide, notes, the pause panel, keeping an
//                              unfinished game when the app ends
//   Hints, error view and completion
//   Redrawing a move           what a BoardChange says, in its order
//   Layout and pads            the key pad, Resize, the note pad's wiring,
//                              the pads' placement (the fitting and placing
//                              through BoardFit)
//   Advertising                the interstitial request
#include "game/ZemraGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/AudioManager.h"
#include "game/BoardBuilder.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/BoardFit.h"
#include "game/panels/PausePanel.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldText.h"

namespace {

void SetShownIfNeeded(Engine::Object* object, bool shown) {
    if (object && object->Shown() != shown) object->SetShown(shown);
}

void PlaySound(const std::string& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

// ---- Start-up and the board ----------------------------------------------------

ZemraGame::~ZemraGame() = default;

void ZemraGame::OnStart() {
    // The sound setting, through the toggle (on = sound off).
    if (Engine::Toggle* toggle = hud.soundToggle.Get()) toggle->SetIsOnWithoutNotify(!PlayerData::SoundEnabled);
    ToggleSound();

    // The puzzle of the current game.
    size = PlayerData::CurrentGame.Size;
    seed = PlayerData::CurrentGame.Seed;
    try {
        generator = std::make_unique<Zemra::ZemraGenerator>(size, seed);
    } catch (const std::exception& e) {
        Services::Logger().Error("Cannot build the puzzle of size " + std::to_string(size) + ": " + e.what());
        return;
    }
    if (!fieldPrefab || !linePrefab || !numberTextPrefab || !clueTextPrefab || !noteTextPrefab || !boardTransform ||
        !worldCanvas) {
        Services::Logger().Error("The game scene lacks its board templates");
        return;
    }

    const BoardBuilder builder(*this);
    fieldGrid = builder.CreateCells(cellSize);
    board = Board(size, generator->Problem().get(), PlayerData::CurrentGame,
                  [this](int n) { return DrawHintCell(n); });
    CreateKeyPad();
    builder.DrawCageBorders(cellSize);
    builder.CreateClueTexts(fieldGrid);
    const BoardBuilder::Frame frame = builder.DrawFrame(cellSize);
    _upperLine = frame.upper;
    _leftLine = frame.left;
    _rightLine = frame.right;
    if (GlobalData::RestoreGame) RestoreGame();
    // The layout, now and whenever the display size changes.
    StoreButtonPositions();
    Resize();
    GlobalData::Resize = [self = Engine::Ref<ZemraGame>(*this)] {
        if (self) self->Resize();
    };
    InitTexts();
    HideKeyPad();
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

void ZemraGame::OnFrame() {
    HandleInput();
    AdvanceClock();
}

void ZemraGame::RestoreGame() {
    board.Restore();
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) FieldAt(x, y).SetValue(board.Number(x, y));
    }
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Field& field = FieldAt(x, y);
            field.Notes() = board.Notes(x, y);
            field.UpdateNoteText(std::none_of(field.Notes().begin(), field.Notes().end(), [](bool noted) { return noted; }));
        }
    }
    GameData::DeleteSaveGame();
    GlobalData::RestoreGame = false;
}

void ZemraGame::InitTexts() {
    const GameData& game = PlayerData::CurrentGame;
    if (Engine::Text* text = hud.hintButtonNumberText.Get())
        text->SetText(PlayerData::HintsLimited ? std::to_string(game.HintsLeft) : std::string());
    SetShownIfNeeded(hud.hintButtonInfinitySymbol.Get(), !PlayerData::HintsLimited);
    if (Engine::Text* text = hud.errorButtonNumberText.Get())
        text->SetText(PlayerData::ErrorViewsLimited ? std::to_string(game.ErrorViewsLeft) : std::string());
    SetShownIfNeeded(hud.errorButtonInfinitySymbol.Get(), !PlayerData::ErrorViewsLimited);
}

void ZemraGame::Localize() {
    if (Engine::Text* text = hud.hintButtonText.Get()) text->SetText(Services::Texts().Text("Hint"));
    if (InfoPanel* panel = hud.infoPanel.Get()) {
        panel->SetNumber(Services::Texts().Text("NumberShort") + ". " +
                         std::to_string(Helper::GetPuzzleNumber(seed, size)));
    }
    LocalizeNotePad();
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
}

// ---- Cell input and editing --------------------------------------------------

void ZemraGame::HandleInput() {
    // The back key closes the pads, or else pauses; after completion it
    // belongs to the winning panel.
    if (Engine::Input::KeyPressed(Engine::Key::Escape) && !board.Finished()) {
        if (KeyPadShown()) {
            Hide();
        } else if (!activePanel) {
            ShowPausePanel();
        }
    }
    if (!GlobalData::GameIsRunning() || !HasBoard()) return;
    SelectWithPointer();
    HandleKeyboard();
}

bool ZemraGame::KeyPadShown() const { return keyPadObject && keyPadObject->Shown(); }

void ZemraGame::SelectWithPointer() {
    Engine::Camera* camera = gameCamera.Get();
    // A press held on the key pad never reaches the cell below it.
    if (!Engine::Input::PointerPressed() || !camera || (keyPad && keyPad->IsSelected())) return;
    const Engine::Vec2 screen =
        Engine::Input::TouchCount() > 0 ? Engine::Input::FirstTouchPosition() : Engine::Input::PointerPosition();
    const Engine::Vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Engine::Object* cell = FieldAt(x, y).Transform();
            if (!cell) continue;
            const Engine::Vec3 centre = cell->WorldPosition();
            const Engine::Vec3 scale = cell->LocalScale();
            // A tap on the selected cell ends the selection.
            if (std::fabs(p.x - centre.x) < scale.x / 2 && std::fabs(p.y - centre.y) < scale.y / 2)
                Play(Move::Select(Coordinate(x, y)));
        }
    }
}

void ZemraGame::HandleKeyboard() {
    if (!KeyPadShown()) return;
    using Engine::Input;
    const auto digitKey = [](int digit) {
        return static_cast<Engine::Key>(static_cast<int>(Engine::Key::Alpha0) + digit);
    };
    const bool shift = Input::ShiftHeld();
    const auto enter = [&](int digit) {
        if (shift) {
            FlipNoteToggle(digit - 1);
        } else {
            PunchNumber(digit);
        }
    };
    // Of 1-4 only the first pressed acts; 5-9 act each on their own.
    if (size >= 4) {
        for (int digit = 1; digit <= 4; ++digit) {
            if (Input::KeyPressed(digitKey(digit))) {
                enter(digit);
                break;
            }
        }
    }
    if (Input::KeyPressed(Engine::Key::Delete) || Input::KeyPressed(Engine::Key::Backspace)) PunchNumber(0);
    for (int digit = 5; digit <= 9; ++digit) {
        if (digit <= size && Input::KeyPressed(digitKey(digit))) enter(digit);
    }
}

void ZemraGame::FlipNoteToggle(int index) {
    if (!notePad || index < 0 || index >= NotePad::NumOfToggleButtons) return;
    if (Engine::Toggle* toggle = notePad->toggleButtons[static_cast<std::size_t>(index)].Get())
        toggle->SetIsOn(!toggle->IsOn());
}

void ZemraGame::PunchNumber(int number) { Play(Move::Enter(number)); }

void ZemraGame::Hide() { Play(Move::Close()); }

void ZemraGame::SelectNotePadField(int index) { SetFieldNote(selectedField.x, selectedField.y, false, index); }

void ZemraGame::SetFieldNote(int fieldX, int fieldY, bool, int noteIndex) {
    if (!HasBoard()) return;
    const auto k = static_cast<std::size_t>(noteIndex);
    const Engine::Toggle* toggle =
        notePad && noteIndex >= 0 && k < notePad->toggleButtons.size() ? notePad->toggleButtons[k].Get() : nullptr;
    Play(Move::Note(Coordinate(fieldX, fieldY), noteIndex, toggle && toggle->IsOn()));
}

void ZemraGame::SetAllNotesForCurrentField() { Play(Move::SetAllNotes()); }

// Erasing ends with an empty note text, which also drops the placeholder
// dots a cell keeps while any of its notes was touched.
void ZemraGame::EraseAllNotesForCurrentField() { Play(Move::EraseAllNotes()); }

void ZemraGame::SetNotePadButtons(Field& field) {
    if (!notePad) return;
    const std::size_t count = std::min(field.Notes().size(), notePad->toggleButtons.size());
    for (std::size_t k = 0; k < count && k < static_cast<std::size_t>(size); ++k) {
        // A toggle whose state changes runs its change action.
        if (Engine::Toggle* toggle = notePad->toggleButtons[k].Get()) toggle->SetIsOn(field.Notes()[k]);
    }
}

void ZemraGame::Unselect() { Play(Move::Unselect()); }

void ZemraGame::ShowPausePanel() {
    Engine::Object* canvas = screenCanvas.Get();
    if (pausePanelPrefab && canvas) {
        Engine::Object& panel = pausePanelPrefab.Instantiate(canvas, true);
        activePanel = panel;
        if (PausePanel* pause = panel.GetInChildren<PausePanel>()) pause->SetGame(this);
    }
    GlobalData::SetGameIsRunning(false);
}

void ZemraGame::OnApplicationQuit() { StoreUnfinishedGame(); }

void ZemraGame::OnApplicationPause(bool paused) {
    if (paused) {
        storedInBackground = StoreUnfinishedGame();
    } else if (storedInBackground) {
        // Back in the foreground the board is the game again; the stored
        // copy goes, as a continued game's save goes when it is restored.
        GameData::DeleteSaveGame();
        storedInBackground = false;
    }
}

bool ZemraGame::StoreUnfinishedGame() {
    if (board.Finished() || !HasBoard()) return false;
    return PlayerData::CurrentGame.Save();
}

// ---- Hints, error view and completion -------------------------------------------

int ZemraGame::CountFreeFields() const { return board.FreeCells(); }

void ZemraGame::ShowHint() {
    if (HasBoard()) Play(Move::Hint());
}

bool ZemraGame::ApplyHint() { return HasBoard() && Play(Move::HintAttempt()).Entered().has_value(); }

BoardCell ZemraGame::DrawHintCell(int n) {
    // Seeded from the local clock; an attempt within the same tick draws on,
    // since seeding again would repeat the same cell for ever.
    const auto seedValue = static_cast<std::uint32_t>(Services::Time().NowTicks());
    if (lastHintSeed != seedValue) {
        Engine::Random::InitState(static_cast<int>(seedValue));
        lastHintSeed = seedValue;
    }
    const int x = Engine::Random::Range(0, n);
    const int y = Engine::Random::Range(0, n);
    return {x, y};
}

void ZemraGame::ErrorMode() {
    if (HasBoard()) Play(Move::Check());
}

void ZemraGame::MarkErrors() {
    if (HasBoard()) Play(Move::ShowMarks());
}

void ZemraGame::UnMarkFields() { Play(Move::ClearMarks()); }

bool ZemraGame::CheckIfPlausible() { return HasBoard() && board.IsComplete(); }

bool ZemraGame::CheckRowsAndColumns() { return board.SumsHold(); }

// ---- Redrawing a move -----------------------------------------------------------

BoardChange ZemraGame::Play(const Move& move) {
    board.SetLimits(PlayerData::HintsLimited, PlayerData::ErrorViewsLimited);
    const BoardChange change = board.Apply(move);
    if (change.HintCounterChanged()) SetCounterText(hud.hintButtonNumberText.Get(), board.HintsLeft());
    if (change.ErrorViewCounterChanged()) SetCounterText(hud.errorButtonNumberText.Get(), board.ErrorViewsLeft());
    if (change.PadsClosed()) ClosePads();
    if (change.Unselected()) ShowUnselected(change.Deselected());
    if (change.Entered()) ShowEntry(*change.Entered());
    if (change.MarksCleared()) {
        for (const Field& field : fieldGrid) SetColor(field, fieldUnselectedColor);
    }
    if (change.Completed()) ShowCompletion();
    if (change.EntryTried()) ClosePads();
    if (change.MarksShown()) ShowMarks();
    if (change.Noted()) ShowNotes(*change.Noted(), change.AllNotes());
    if (change.Selected()) ShowSelected(*change.Selected());
    return change;
}

void ZemraGame::SetCounterText(Engine::Text* text, int left) {
    if (text) text->SetText(std::to_string(left));
}

void ZemraGame::SetColor(const Field& field, Engine::Color color) {
    if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(color);
}

void ZemraGame::ClosePads() {
    SetShownIfNeeded(notePadObject.Get(), false);
    SetShownIfNeeded(keyPadObject.Get(), false);
}

void ZemraGame::ShowUnselected(std::optional<Coordinate> cell) {
    if (notePad) notePad->ResetPad();
    if (!cell) return;
    Field& field = FieldAt(cell->x, cell->y);
    SetColor(field, fieldUnselectedColor);
    field.SetIsSelected(false);
}

void ZemraGame::ShowEntry(Coordinate cell) {
    Field& field = FieldAt(cell.x, cell.y);
    field.SetValue(board.Number(cell.x, cell.y));
    field.SetIsSelected(false);
    SetColor(field, fieldUnselectedColor);
    PlaySound(AudioManager::Key);
}

void ZemraGame::ShowCompletion() {
    GlobalData::SetGameIsRunning(false);
    Hide();
    Engine::Object* canvas = screenCanvas.Get();
    // The panel's own layout routine is installed when it starts, after
    // the board's is cleared here.
    GlobalData::Resize = nullptr;
    if (winningGamePanel && canvas) winningGamePanel.Instantiate(canvas, true);
}

void ZemraGame::ShowMarks() {
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Board::Mark mark = board.MarkAt(x, y);
            if (mark != Board::Mark::None) SetColor(FieldAt(x, y), mark == Board::Mark::Right ? validColor : errorColor);
        }
    }
}

void ZemraGame::ShowNotes(Coordinate cell, std::optional<bool> all) {
    Field& field = FieldAt(cell.x, cell.y);
    field.Notes() = board.Notes(cell.x, cell.y);
    // Setting every note sets every toggle too, each running its change
    // action; the cell's note text is empty once every note is off.
    if (all && notePad) {
        for (const auto& toggle : notePad->toggleButtons)
            if (toggle) toggle->SetIsOn(*all);
    }
    field.UpdateNoteText(all && !*all);
}

void ZemraGame::ShowSelected(Coordinate cell) {
    Field& field = FieldAt(cell.x, cell.y);
    // The pad pops up over everything else on the canvas (the note pad and
    // the buttons it may reach over); panels opened later still cover it.
    if (Engine::Object* pad = keyPadObject.Get()) pad->SetAsLastSibling();
    SetShownIfNeeded(keyPadObject.Get(), true);
    SetNotePadButtons(field);
    SetShownIfNeeded(notePadObject.Get(), true);
    SetColor(field, fieldSelectionColor);
    field.SetIsSelected(true);
    PlaySound(AudioManager::Selection);
    SetKeyPadPosition();
    SetNotePadPosition();
}

// ---- Layout and pads ----------------------------------------------------------------

namespace {

BoardFit FitOf(const ZemraGame& game) {
    return BoardFit(*game.gameCamera.Get(), game.screenCanvas.Get(), game.CellSize());
}

}  // namespace

void ZemraGame::CreateKeyPad() {
    if (size < 3 || size > 9) return;
    const Engine::Template& prefab = keyPadPrefabs[static_cast<std::size_t>(size - 3)];
    if (!prefab || !screenCanvas) {
        Services::Logger().Error("The game scene lacks the key pad of size " + std::to_string(size));
        return;
    }
    Engine::Object& object = prefab.Instantiate(screenCanvas.Get(), true);
    keyPadObject = object;
    keyPad = object.Get<KeyPad>();
    if (!keyPad) return;
    Engine::Button* close = keyPad->CloseButton();
    keyPadCloseButtonRect = close ? close->Owner().Get<Engine::RectTransform>() : nullptr;
    auto bind = [self = Engine::Ref<ZemraGame>(*this)](Engine::Button* button, void (ZemraGame::*action)()) {
        if (!button) return;
        button->ClickActions().Add([self, action] {
            if (ZemraGame* game = self.Get()) (game->*action)();
        });
    };
    bind(close, &ZemraGame::Hide);
    bind(keyPad->EraseButton(), &ZemraGame::Erase);
    void (ZemraGame::*const punches[9])() = {&ZemraGame::Punch1, &ZemraGame::Punch2, &ZemraGame::Punch3,
                                             &ZemraGame::Punch4, &ZemraGame::Punch5, &ZemraGame::Punch6,
                                             &ZemraGame::Punch7, &ZemraGame::Punch8, &ZemraGame::Punch9};
    const auto& numbers = keyPad->NumberButtons();
    for (std::size_t k = 0; k < numbers.size() && k < 9; ++k) {
        // Numbers 1 to 3 always; from 4 on only those the board uses.
        if (k < 3 || static_cast<int>(k) + 1 <= size) bind(numbers[k].Get(), punches[k]);
    }
}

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

void ZemraGame::HideKeyPad() { SetShownIfNeeded(keyPadObject.Get(), false); }

void ZemraGame::LocalizeNotePad() {
    if (NotePad* pad = notePad.Get()) pad->Localize();
}

bool ZemraGame::SelectionOnBoard() const {
    return selectedField.x >= 0 && selectedField.x < size && selectedField.y >= 0 && selectedField.y < size;
}

void ZemraGame::Resize() {
    Engine::Object* board = boardTransform.Get();
    if (!gameCamera || !board || fieldGrid.empty() || Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0)
        return;
    board->SetWorldPosition({0, 0, 0});
    bool shown = false;
    if (Engine::Object* old = notePadObject.Get()) {
        shown = old->Shown();
        old->SetShown(false);
        old->Destroy();
    }
    notePadObject.Reset();
    notePad.Reset();
    gameCamera->SetOrthographicSize(13);
    // The note pad and the sound and error-view buttons for the orientation.
    const bool portrait = BoardFit::IsPortrait();
    const Engine::Template& notePadPrefab = portrait ? notePadTopPrefab : notePadSidePrefab;
    if (screenCanvas && notePadPrefab) notePadObject = notePadPrefab.Instantiate(screenCanvas.Get(), true);
    if (Engine::RectTransform* speaker = hud.speakerButtonRect.Get())
        speaker->SetAnchoredPosition(portrait ? _speakerButtonPortrait : _speakerButtonLandscape);
    if (Engine::RectTransform* error = hud.errorButtonRect.Get())
        error->SetAnchoredPosition(portrait ? _errorButtonPortrait : _errorButtonLandscape);
    BoardFit fit = FitOf(*this);
    const BoardFit::Board cells{*board, offsetPortrait, FieldAt(0, 0), FieldAt(0, size - 1), size};
    if (portrait) {
        fit.FitPortrait(cells, hud);
    } else {
        fit.FitLandscape(cells, hud);
    }
    WireNotePad(shown);
    SetKeyPadPosition();
    SetNotePadPosition();
    if (ResizeSpriteToScreen* stretch = background.Get()) stretch->Resize();
}

void ZemraGame::WireNotePad(bool shown) {
    Engine::Object* object = notePadObject.Get();
    notePad = object ? object->Get<NotePad>() : nullptr;
    NotePad* pad = notePad.Get();
    if (pad) {
        const Engine::Ref<ZemraGame> self(*this);
        auto bind = [self](Engine::Button* button, void (ZemraGame::*action)()) {
            if (!button) return;
            button->ClickActions().RemoveAll();
            button->ClickActions().Add([self, action] {
                if (ZemraGame* game = self.Get()) (game->*action)();
            });
        };
        bind(pad->eraseButton.Get(), &ZemraGame::EraseAllNotesForCurrentField);
        bind(pad->setAllButton.Get(), &ZemraGame::SetAllNotesForCurrentField);
        bind(pad->closeButton.Get(), &ZemraGame::Hide);
        // Only the toggles of the board's numbers stay.
        if (size >= 3 && size <= 8) {
            for (int k = NotePad::NumOfToggleButtons - 1; k >= size; --k) {
                if (Engine::Toggle* toggle = pad->toggleButtons[static_cast<std::size_t>(k)].Get())
                    toggle->Owner().SetShown(false);
            }
        }
        for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) {
            Engine::Toggle* toggle = pad->toggleButtons[static_cast<std::size_t>(k)].Get();
            if (!toggle) continue;
            toggle->ChangeActions().RemoveAll();
            toggle->ChangeActions().Add([self, k](bool) {
                if (ZemraGame* game = self.Get()) game->SelectNotePadField(k);
            });
        }
    }
    if (object) object->SetShown(shown);
}

void ZemraGame::SetKeyPadPosition() {
    if (!SelectionOnBoard()) return;
    Engine::RectTransform* rect = keyPadObject ? keyPadObject->Get<Engine::RectTransform>() : nullptr;
    if (!rect || !gameCamera) return;
    FitOf(*this).PlaceKeyPad(*rect, keyPadCloseButtonRect.Get(), FieldAt(selectedField.x, selectedField.y));
}

void ZemraGame::SetNotePadPosition() {
    Engine::RectTransform* rect = notePad ? notePad->rectTransform.Get() : nullptr;
    if (!rect || !gameCamera) return;
    if (BoardFit::IsPortrait()) {
        if (const Engine::Object* upper = _upperLine.Get()) FitOf(*this).PlaceNotePadAbove(*rect, *upper);
        return;
    }
    // Beside the board, on the side away from the selected cell.
    const bool right = SelectionOnBoard() && selectedField.x < size / 2;
    if (const Engine::Object* line = (right ? _rightLine : _leftLine).Get())
        FitOf(*this).PlaceNotePadBeside(*rect, *line, right);
}

// ---- Advertising ------------------------------------------------------------------

// Without an advertising layer in the build there is no interstitial to
// request; the winning panel then goes straight to the level list.
void ZemraGame::RequestInterstitial() { Helper::RequestInterstitial(); }
