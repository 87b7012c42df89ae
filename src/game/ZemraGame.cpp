#include "game/ZemraGame.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Picture.h"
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
    PlayerData::SoundEnabled = !off;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (PlayerData::SoundEnabled) {
            Audio::SetSoundVolume(1);
            Audio::SetMusicVolume(1);
            audio->PlayMusic(AudioManager::BackgroundMusic);
        } else {
            Audio::SetMusicVolume(0);
            Audio::SetSoundVolume(0);
            audio->StopMusic(AudioManager::BackgroundMusic);
        }
    }
    PlayerData::SavePlayerData();
}

void ZemraGame::AdvanceClock() {
    if (!GlobalData::TimeIsRunning()) return;
    // The frame's length rounded to whole milliseconds, halves up.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(Engine::Time::DeltaSeconds() * 1000.0 + 0.5));
    PlayerData::CurrentGame.TimeSinceStart = PlayerData::CurrentGame.TimeSinceStart + Duration::FromMilliseconds(milliseconds);
    if (InfoPanel* panel = hud.infoPanel.Get()) panel->SetTime(PlayerData::CurrentGame.TimeSinceStart);
}

void ZemraGame::Resize() {
    FitBoardToWindow();
    if (ResizeSpriteToScreen* stretch = background.Get()) stretch->Resize();
}

void ZemraGame::FitBoardToWindow() {
    Engine::Camera* camera = gameCamera.Get();
    Engine::Canvas* canvas = screenCanvas ? screenCanvas->Get<Engine::Canvas>() : nullptr;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (!camera || width <= 0 || height <= 0) return;
    // The free area in canvas units, origin at the bottom left, for the
    // buttons below the board or in columns beside it; the side columns
    // are used when they leave the board larger.
    const float unit = canvas ? canvas->ScaleFactor() : 1;
    const Engine::Vec2 area = canvas ? canvas->Size() : Engine::Vec2{width, height};
    const float margin = GameLayout::BoardMargin;
    const Engine::Rect below{margin, GameLayout::PortraitBottomBand, area.x - 2 * margin,
                             area.y - GameLayout::PortraitTopBand - GameLayout::PortraitBottomBand};
    const Engine::Rect beside{GameLayout::LandscapeColumn, margin, area.x - 2 * GameLayout::LandscapeColumn,
                              area.y - 2 * margin};
    const bool landscape = std::min(beside.width, beside.height) > std::min(below.width, below.height);
    Engine::Rect free = landscape ? beside : below;
    PlaceHud(landscape, area.x);
    free.width = std::max(free.width, area.x * 0.3f);
    free.height = std::max(free.height, area.y * 0.3f);

    const float n = static_cast<float>(std::max(size, 1));
    const float outset = GameLayout::FrameOutsetFor(size);
    const float boardWidth = cellSize.x * n + 2 * outset;
    const float boardHeight = cellSize.y * n + 2 * outset;
    const float pixelsPerUnit = std::min(free.width * unit / boardWidth, free.height * unit / boardHeight);
    if (!(pixelsPerUnit > 0)) return;
    camera->SetOrthographicSize(height / (2 * pixelsPerUnit));

    // The board's centre goes to the centre of the free area.
    const Engine::Vec2 centre = free.Center() * unit;
    const Engine::Vec3 board = boardTransform ? boardTransform->WorldPosition() : Engine::Vec3{};
    Engine::Object& cameraObject = camera->Owner();
    const Engine::Vec3 at = cameraObject.WorldPosition();
    cameraObject.SetWorldPosition({board.x - (centre.x - width / 2) / pixelsPerUnit,
                                   board.y - (centre.y - height / 2) / pixelsPerUnit, at.z});
}

void ZemraGame::PlaceHud(bool landscape, float canvasWidth) {
    using GameLayout::ButtonSize;
    if (InfoPanel* panel = hud.infoPanel.Get()) {
        if (Engine::RectTransform* rect = panel->rectTransform.Get()) {
            if (landscape) {
                rect->Place({0, 1}, {GameLayout::LandscapeColumnX, -GameLayout::InfoPanelTop},
                            GameLayout::InfoPanelSize, {0.5f, 1});
            } else {
                rect->Place({0.5f, 1}, {0, -GameLayout::InfoPanelTop}, GameLayout::InfoPanelSize, {0.5f, 1});
            }
        }
    }
    Engine::RectTransform* buttons[4] = {hud.pauseButtonRect.Get(), hud.errorButtonRect.Get(), hud.hintButtonRect.Get(),
                                         hud.speakerButtonRect.Get()};
    const float row[4] = {GameLayout::PauseButtonX, GameLayout::ErrorButtonX, GameLayout::HintButtonX,
                          GameLayout::SpeakerButtonX};
    // A narrow screen shrinks the button row to fit.
    const float rowWidth = 2 * GameLayout::SpeakerButtonX + ButtonSize.x + 2 * GameLayout::BoardMargin;
    const float shrink = landscape ? 1.0f : std::clamp(canvasWidth / rowWidth, 0.5f, 1.0f);
    for (int k = 0; k < 4; ++k) {
        Engine::RectTransform* rect = buttons[k];
        if (!rect) continue;
        rect->Owner().SetLocalScale({shrink, shrink, 1});
        if (!landscape) {
            rect->Place({0.5f, 0}, {row[k] * shrink, GameLayout::ButtonRowY}, ButtonSize);
        } else if (k == 0) {
            // Pause under the information panel in the left column.
            const float y = -GameLayout::InfoPanelTop - GameLayout::InfoPanelSize.y - GameLayout::ColumnButtonGap -
                            ButtonSize.y / 2;
            rect->Place({0, 1}, {GameLayout::LandscapeColumnX, y}, ButtonSize);
        } else {
            // The others stacked in the right column, centred.
            const float step = ButtonSize.y + GameLayout::ColumnButtonGap;
            rect->Place({1, 0.5f}, {-GameLayout::LandscapeColumnX, step * static_cast<float>(2 - k)}, ButtonSize);
        }
    }
}

// ---- Cell input and editing --------------------------------------------------

void ZemraGame::HandleInput() {}
void ZemraGame::PunchNumber(int) {}
void ZemraGame::Hide() {}
void ZemraGame::SelectNotePadField(int) {}
void ZemraGame::SetFieldNote(int, int, bool, int) {}
void ZemraGame::SetAllNotesForCurrentField() {}
void ZemraGame::EraseAllNotesForCurrentField() {}
void ZemraGame::SetNotePadButtons(Field&) {}
void ZemraGame::Unselect() {}
void ZemraGame::ShowPausePanel() {}

// ---- Hints, error view and completion -------------------------------------------

int ZemraGame::CountFreeFields() const { return 0; }
void ZemraGame::ShowHint() {}
bool ZemraGame::ApplyHint() { return false; }
void ZemraGame::ErrorMode() {}
void ZemraGame::MarkErrors() {}
void ZemraGame::UnMarkFields() {}
bool ZemraGame::CheckIfPlausible() { return false; }
bool ZemraGame::CheckRowsAndColumns() { return false; }

// ---- Layout and pads ----------------------------------------------------------------

void ZemraGame::CreateKeyPad() {}
void ZemraGame::StoreButtonPositions() {}
void ZemraGame::HideKeyPad() {}
void ZemraGame::LocalizeNotePad() {}
void ZemraGame::SetKeyPadPosition() {}
void ZemraGame::SetNotePadPosition() {}

// ---- Advertising ------------------------------------------------------------------

void ZemraGame::RequestInterstitial() {}
