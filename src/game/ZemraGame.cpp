// ZemraGame, the controller of the scene "Game".
//
// Sections:
//   Start-up and the board     OnStart, the cells, cage borders, clues and
//                              frame, RestoreGame, InitTexts, Localize,
//                              ToggleSound, the clock
//   Cell input and editing     the frame's back key, pointer and keyboard;
//                              PunchNumber, Hide, notes, the pause panel,
//                              keeping an unfinished game when the app ends
//   Hints, error view and completion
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

// Reads a saved board entry that may be missing in a damaged record.
int SavedNumber(const GameData& game, int x, int y) {
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= game.BoardInput.size()) return 0;
    const auto& column = game.BoardInput[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)] : 0;
}

bool SavedNote(const GameData& game, std::size_t cell, std::size_t k) {
    if (cell >= game.BoardNotes.size()) return false;
    const auto& notes = game.BoardNotes[cell];
    return k < notes.size() && notes[k];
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

    CreateCells();
    CreateKeyPad();
    DrawCageBorders();
    CreateClueTexts();
    DrawFrame();
    if (GlobalData::RestoreGame) RestoreGame();
    // The layout, now and whenever the display size changes.
    StoreButtonPositions();
    Resize();
    GlobalData::Resize = [self = Engine::Ref<ZemraGame>(*this)] {
        if (self) self->Resize();
    };
    selectedField = Coordinate(-1, -1);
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

void ZemraGame::CreateCells() {
    float w = 1, h = 1;
    fieldGrid.clear();
    fieldGrid.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    Engine::Object& board = *boardTransform.Get();
    Engine::Object& texts = *worldCanvas.Get();
    const float c = static_cast<float>(size) / 2 - 0.5f;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Engine::Object& background = fieldPrefab.Instantiate(&board, true);
            if (x == 0 && y == 0) {
                // The cell pitch: the template picture's extent in the world.
                if (Engine::Picture* picture = background.Get<Engine::Picture>()) {
                    Engine::Bounds bounds = picture->GetBounds();
                    w = 2 * bounds.extents.x;
                    h = 2 * bounds.extents.y;
                }
            }
            background.SetName("Field [" + std::to_string(x) + "," + std::to_string(y) + "]");
            background.SetLocalPosition({w * (static_cast<float>(x) - c), h * (c - static_cast<float>(y)), 1});
            Engine::Object& numberText = numberTextPrefab.Instantiate(&texts, true);
            numberText.SetWorldPosition(background.WorldPosition());
            Engine::Object& noteText = noteTextPrefab.Instantiate(&texts, true);
            noteText.SetWorldPosition(background.WorldPosition());
            fieldGrid.emplace_back(background, numberText, noteText, size);
        }
    }
    cellSize = {w, h};
}

Engine::Object& ZemraGame::MakeLine(const char* name, Engine::Vec3 scale, Engine::Vec3 position) {
    Engine::Object& line = linePrefab.Instantiate(boardTransform.Get(), true);
    line.SetName(name);
    line.SetLocalScale(scale);
    line.SetLocalPosition(position);
    return line;
}

void ZemraGame::DrawCageBorders() {
    const std::vector<int>& cageIDs = generator->CageIDs();
    const float w = cellSize.x, h = cellSize.y;
    const float L = -w * static_cast<float>(size) / 2;
    const float T = h * static_cast<float>(size) / 2;
    int P = 0;  // the downward scan
    int Q = 0;  // the across scan
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const std::string name = "Line [" + std::to_string(i) + "," + std::to_string(j) + "]";
            const int down = cageIDs[static_cast<std::size_t>(j * size + i)];
            if (down != P) {
                // The top edge of the cell in row j, column i.
                MakeLine(name.c_str(), {34, LineThickness, 1},
                         {L + w * static_cast<float>(i) + w / 2, T - h * static_cast<float>(j), 0});
                P = down;
            }
            const int across = cageIDs[static_cast<std::size_t>(i * size + j)];
            if (across != Q) {
                // The left edge of the cell in row i, column j.
                MakeLine(name.c_str(), {LineThickness, 34, 1},
                         {L + w * static_cast<float>(j), T - h * static_cast<float>(i) - h / 2, 0});
                Q = across;
            }
        }
    }
}

void ZemraGame::CreateClueTexts() {
    Engine::Object& texts = *worldCanvas.Get();
    for (const auto& cage : generator->Problem()->GetCages()) {
        const std::vector<int>& cells = cage->GetCells();
        if (cells.empty()) continue;
        const int f = cells.front();
        Engine::Object& clue = clueTextPrefab.Instantiate(&texts, true);
        if (Engine::WorldText* text = clue.GetInChildren<Engine::WorldText>()) text->SetText(cage->GetClueText());
        Engine::Object* cell = FieldAt(f % size, f / size).Transform();
        if (cell) clue.SetWorldPosition(cell->WorldPosition() + Engine::Vec3{0, 0.4f, 0});
    }
}

void ZemraGame::DrawFrame() {
    const float n = static_cast<float>(size);
    const float L = -cellSize.x * n / 2;
    const float T = cellSize.y * n / 2;
    _upperLine = MakeLine("UpperLine", {n * 32 + 2, LineThickness, 1}, {0, T, 0});
    MakeLine("LowerLine", {n * 32, LineThickness, 1}, {0, -T, 0});
    _leftLine = MakeLine("LeftLine", {LineThickness, n * 32, 1}, {L, 0, 0});
    _rightLine = MakeLine("RightLine", {LineThickness, n * 32 + 2, 1}, {-L, 0, 0});
}

void ZemraGame::RestoreGame() {
    GameData& game = PlayerData::CurrentGame;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) FieldAt(x, y).SetValue(SavedNumber(game, x, y));
    }
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Field& field = FieldAt(x, y);
            const std::size_t cell = Index(x, y);
            bool any = false;
            for (std::size_t k = 0; k < field.Notes().size(); ++k) {
                const bool noted = SavedNote(game, cell, k);
                field.Notes()[k] = noted;
                any = any || noted;
            }
            field.UpdateNoteText(!any);
        }
    }
    // The record from now on holds exactly what the board shows, in the
    // board's shape: entries, the completion test and the next save index
    // it by cell, so a damaged or short record must not outlive the restore.
    const auto n = static_cast<std::size_t>(size);
    std::vector<std::vector<int>> input(n, std::vector<int>(n, 0));
    std::vector<std::vector<bool>> notes(n * n);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Field& field = FieldAt(x, y);
            input[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = field.Value();
            notes[Index(x, y)] = field.Notes();
        }
    }
    game.BoardInput = std::move(input);
    game.BoardNotes = std::move(notes);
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
    // The frame's length rounded to whole milliseconds, halves up.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(Engine::Time::DeltaSeconds() * 1000.0 + 0.5));
    PlayerData::CurrentGame.TimeSinceStart = PlayerData::CurrentGame.TimeSinceStart + Duration::FromMilliseconds(milliseconds);
    if (InfoPanel* panel = hud.infoPanel.Get()) panel->SetTime(PlayerData::CurrentGame.TimeSinceStart);
}

// ---- Cell input and editing --------------------------------------------------

void ZemraGame::HandleInput() {
    // The back key closes the pads, or else pauses; after completion it
    // belongs to the winning panel.
    if (Engine::Input::KeyPressed(Engine::Key::Escape) && !finished) {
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
            Field& field = FieldAt(x, y);
            const Engine::Object* cell = field.Transform();
            if (!cell) continue;
            const Engine::Vec3 centre = cell->WorldPosition();
            const Engine::Vec3 scale = cell->LocalScale();
            if (!(std::fabs(p.x - centre.x) < scale.x / 2 && std::fabs(p.y - centre.y) < scale.y / 2)) continue;
            if (selectedField == Coordinate(x, y)) {
                SetShownIfNeeded(notePadObject.Get(), false);
                SetShownIfNeeded(keyPadObject.Get(), false);
                Unselect();
                continue;
            }
            Unselect();
            selectedField = Coordinate(x, y);
            // The pad pops up over everything else on the canvas (the note
            // pad and the buttons it may reach over); panels opened later
            // still cover it.
            if (Engine::Object* pad = keyPadObject.Get()) pad->SetAsLastSibling();
            SetShownIfNeeded(keyPadObject.Get(), true);
            SetNotePadButtons(field);
            SetShownIfNeeded(notePadObject.Get(), true);
            if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(fieldSelectionColor);
            field.SetIsSelected(true);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::Selection);
            SetKeyPadPosition();
            SetNotePadPosition();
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

void ZemraGame::PunchNumber(int number) {
    const int x = selectedField.x, y = selectedField.y;
    if (x >= 0 && x < size && y >= 0 && y < size && HasBoard()) {
        Field& field = FieldAt(x, y);
        field.SetValue(number);
        auto& input = PlayerData::CurrentGame.BoardInput;
        if (static_cast<std::size_t>(x) < input.size() && static_cast<std::size_t>(y) < input[static_cast<std::size_t>(x)].size())
            input[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = number;
        field.SetIsSelected(false);
        if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(fieldUnselectedColor);
        selectedField = Coordinate(-1, -1);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::Key);
    }
    UnMarkFields();
    // A finished game is not finished again (a second winning panel).
    if (!finished && CheckIfPlausible()) {
        finished = true;
        GlobalData::SetGameIsRunning(false);
        Hide();
        Engine::Object* canvas = screenCanvas.Get();
        // The panel's own layout routine is installed when it starts, after
        // the board's is cleared here.
        GlobalData::Resize = nullptr;
        if (winningGamePanel && canvas) winningGamePanel.Instantiate(canvas, true);
    }
    SetShownIfNeeded(notePadObject.Get(), false);
    SetShownIfNeeded(keyPadObject.Get(), false);
}

void ZemraGame::Hide() {
    SetShownIfNeeded(notePadObject.Get(), false);
    SetShownIfNeeded(keyPadObject.Get(), false);
    Unselect();
    UnMarkFields();
}

void ZemraGame::SelectNotePadField(int index) { SetFieldNote(selectedField.x, selectedField.y, false, index); }

void ZemraGame::SetFieldNote(int fieldX, int fieldY, bool, int noteIndex) {
    if (fieldX < 0 || fieldX >= size || fieldY < 0 || fieldY >= size || !HasBoard()) return;
    Field& field = FieldAt(fieldX, fieldY);
    // A toggle at or above the board's size only refreshes the note text.
    if (noteIndex >= 0 && static_cast<std::size_t>(noteIndex) < field.Notes().size()) {
        const auto k = static_cast<std::size_t>(noteIndex);
        const Engine::Toggle* toggle =
            notePad && k < notePad->toggleButtons.size() ? notePad->toggleButtons[k].Get() : nullptr;
        const bool on = toggle && toggle->IsOn();
        field.Notes()[k] = on;
        const int x = selectedField.x, y = selectedField.y;
        auto& notes = PlayerData::CurrentGame.BoardNotes;
        if (x >= 0 && x < size && y >= 0 && y < size) {
            const std::size_t cell = Index(x, y);
            if (cell < notes.size() && k < notes[cell].size()) notes[cell][k] = on;
        }
    }
    field.UpdateNoteText(false);
}

void ZemraGame::SetAllNotesForCurrentField() { SetAllNotes(true); }

// Erasing ends with an empty note text, which also drops the placeholder
// dots a cell keeps while any of its notes was touched.
void ZemraGame::EraseAllNotesForCurrentField() { SetAllNotes(false); }

void ZemraGame::SetAllNotes(bool on) {
    const int x = selectedField.x, y = selectedField.y;
    if (x < 0 || x >= size || y < 0 || y >= size || !HasBoard()) return;
    Field& field = FieldAt(x, y);
    std::fill(field.Notes().begin(), field.Notes().end(), on);
    auto& notes = PlayerData::CurrentGame.BoardNotes;
    if (Index(x, y) < notes.size()) std::fill(notes[Index(x, y)].begin(), notes[Index(x, y)].end(), on);
    if (notePad) {
        for (const auto& toggle : notePad->toggleButtons)
            if (toggle) toggle->SetIsOn(on);
    }
    field.UpdateNoteText(!on);
}

void ZemraGame::SetNotePadButtons(Field& field) {
    if (!notePad) return;
    const std::size_t count = std::min(field.Notes().size(), notePad->toggleButtons.size());
    for (std::size_t k = 0; k < count && k < static_cast<std::size_t>(size); ++k) {
        // A toggle whose state changes runs its change action.
        if (Engine::Toggle* toggle = notePad->toggleButtons[k].Get()) toggle->SetIsOn(field.Notes()[k]);
    }
}

void ZemraGame::Unselect() {
    if (notePad) notePad->ResetPad();
    const int x = selectedField.x, y = selectedField.y;
    if (x >= 0 && x < size && y >= 0 && y < size && HasBoard()) {
        Field& field = FieldAt(x, y);
        if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(fieldUnselectedColor);
        field.SetIsSelected(false);
    }
    selectedField = Coordinate(-1, -1);
}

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
    if (finished || !HasBoard()) return false;
    return PlayerData::CurrentGame.Save();
}

// ---- Hints, error view and completion -------------------------------------------

int ZemraGame::CountFreeFields() const {
    return static_cast<int>(std::count_if(fieldGrid.begin(), fieldGrid.end(), [](const Field& f) { return f.Value() < 1; }));
}

void ZemraGame::ShowHint() {
    if (!HasBoard() || CountFreeFields() == 0) return;
    GameData& game = PlayerData::CurrentGame;
    if (PlayerData::HintsLimited) {
        if (game.HintsLeft <= 0) return;
        --game.HintsLeft;
        if (Engine::Text* text = hud.hintButtonNumberText.Get()) text->SetText(std::to_string(game.HintsLeft));
    }
    ++game.HintsUsed;
    while (!ApplyHint() && CountFreeFields() > 0) {
    }
}

bool ZemraGame::ApplyHint() {
    if (!HasBoard() || !generator || !generator->Problem()) return false;
    // Seeded from the local clock; an attempt within the same tick draws on,
    // since seeding again would repeat the same cell for ever.
    const auto seedValue = static_cast<std::uint32_t>(Services::Time().NowTicks());
    if (lastHintSeed != seedValue) {
        Engine::Random::InitState(static_cast<int>(seedValue));
        lastHintSeed = seedValue;
    }
    const int x = Engine::Random::Range(0, size);
    const int y = Engine::Random::Range(0, size);
    if (FieldAt(x, y).Value() > 0) return false;
    const Zemra::RowList& solution = generator->Problem()->TheSolution();
    // The cell selected before lets go of its selection.
    Unselect();
    selectedField = Coordinate(x, y);
    PunchNumber(solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    UnMarkFields();
    return true;
}

void ZemraGame::ErrorMode() {
    if (!HasBoard() || CountFreeFields() == size * size || errorsMarked) return;
    GameData& game = PlayerData::CurrentGame;
    if (PlayerData::ErrorViewsLimited) {
        if (game.ErrorViewsLeft <= 0) return;
        --game.ErrorViewsLeft;
        if (Engine::Text* text = hud.errorButtonNumberText.Get()) text->SetText(std::to_string(game.ErrorViewsLeft));
    }
    ++game.ErrorViewsUsed;
    MarkErrors();
}

void ZemraGame::MarkErrors() {
    if (!HasBoard() || !generator || !generator->Problem()) return;
    const Zemra::RowList& solution = generator->Problem()->TheSolution();
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const Field& field = FieldAt(x, y);
            if (field.Value() <= 0) continue;
            const bool right = field.Value() == solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(right ? validColor : errorColor);
        }
    }
    errorsMarked = true;
}

void ZemraGame::UnMarkFields() {
    for (const Field& field : fieldGrid) {
        if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(fieldUnselectedColor);
    }
    errorsMarked = false;
}

bool ZemraGame::CheckIfPlausible() {
    if (!HasBoard() || !generator || !generator->Problem() || CountFreeFields() > 0) return false;
    Zemra::CandidateMap map(size * size);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) map[y * size + x].Add(FieldAt(x, y).Value());
    }
    // The sums alone pass rows such as 1 4 4 1; the Latin rule completes it.
    return generator->Problem()->AllCagesSatisfied(map) && CheckRowsAndColumns() && IsLatinSquare();
}

bool ZemraGame::CheckRowsAndColumns() {
    const auto& input = PlayerData::CurrentGame.BoardInput;
    const auto n = static_cast<std::size_t>(size);
    const int target = size * (size + 1) / 2;
    // A missing entry of a damaged record counts as empty.
    const auto at = [&](std::size_t x, std::size_t y) {
        return x < input.size() && y < input[x].size() ? input[x][y] : 0;
    };
    for (std::size_t x = 0; x < n; ++x) {
        int sum = 0;
        for (std::size_t y = 0; y < n; ++y) sum += at(x, y);
        if (sum != target) return false;
    }
    for (std::size_t y = 0; y < n; ++y) {
        int sum = 0;
        for (std::size_t x = 0; x < n; ++x) sum += at(x, y);
        if (sum != target) return false;
    }
    return true;
}

bool ZemraGame::IsLatinSquare() const {
    for (int line = 0; line < size; ++line) {
        unsigned inRow = 0, inColumn = 0;
        for (int k = 0; k < size; ++k) {
            const int across = FieldAt(k, line).Value();
            const int down = FieldAt(line, k).Value();
            if (across < 1 || across > size || down < 1 || down > size) return false;
            const unsigned rowBit = 1u << across, columnBit = 1u << down;
            if ((inRow & rowBit) || (inColumn & columnBit)) return false;
            inRow |= rowBit;
            inColumn |= columnBit;
        }
    }
    return true;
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
