/*
 * Fills the result card of a solved puzzle and records the result. OnStart first moves the size's
 * level pointer and updates and saves the statistics, then writes the texts, and last hooks the
 * button layout to GlobalData::Resize. A refused save opens a dialog tracked by failureDialog; its
 * retry runs SaveStatistics again, and while it is open OnFrame leaves the back key alone.
 * OkayButtonAction leaves the panel, through a loaded ad or straight to the level list.
 */
#include "game/scenes/Game/panels/WinningPanel.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/SaveOutcome.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/NumberFormat.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"

using PanelParts::PlayClick;

namespace {

// Whole seconds of count x perUse, in single precision, truncated.
Duration Penalty(int count, float perUse) {
    // The cast cuts toward zero: 3 uses at 2.5 seconds make 7.5, which gives 7.
    return Duration::FromSeconds(static_cast<std::int64_t>(static_cast<float>(count) * perUse));
}

}  // namespace

void WinningPanel::SetText(std::size_t index, const std::string& text) {
    PanelParts::SetText(texts[index], text);
}

void WinningPanel::OnStart() {
    Localization& t = Services::Texts();
    GameData& game = PlayerData::CurrentGame;
    // A size without per-size lists shows no statistics.
    const std::optional<BoardSize> size = BoardSize::FromInt(game.Size);
    const bool sized = size.has_value();
    // The 0 for an unlisted size is just a filler value; the array reads below are guarded by
    // sized.
    const std::size_t index = sized ? size->Index() : 0;

    SetText(0, t.Text("Congratulations"));
    SetText(1, t.Text("YouveSolved") + "  " + t.Text("WellDone"));
    SetText(2, t.Text("YourTime"));
    SetText(3, Helper::GetTimeString(game.TimeSinceStart));
    // PuzzleSolved runs before the best and average values are read below, so what it changes
    // there already shows on this card. An unlisted size or a negative level records and saves
    // nothing, but the card is still filled.
    if (sized && game.Level >= 0) {
        int& pointer = PlayerData::LevelPointer[index];
        // The pointer never moves back: at 7, replaying level 3 leaves 7, while solving level 8
        // makes it 8.
        if (pointer < game.Level) pointer = game.Level;
        PlayerData::PuzzleSolved();
        SaveStatistics();
    }
    const std::string name = sized ? size->Name() : std::string();
    SetText(4, t.Text("BestTime") + " " + name + ":");
    SetText(5, sized ? Helper::GetTimeString(PlayerData::BestTimeForType[index]) : std::string());
    SetText(6, t.Text("AverageTime") + " " + name + ":");
    SetText(7, sized ? Helper::GetTimeString(PlayerData::AverageTimeForType[index]) : std::string());
    SetText(8, t.Text("HintsUsed"));
    SetText(9, std::to_string(game.HintsUsed));
    SetText(10, t.Text("AverageHints") + " " + name + ":");
    SetText(11, sized ? NumberFormat::Average(PlayerData::AverageHintsUsedForType[index]) : std::string());
    SetText(12, t.Text("ErrorViews"));
    SetText(13, std::to_string(game.ErrorViewsUsed));
    SetText(14, t.Text("AverageErrorViews") + " " + name + ":");
    SetText(15, sized ? NumberFormat::Average(PlayerData::AverageErrorViewsUsedForType[index]) : std::string());

    SetText(16, t.Text("TimePenaltyHints"));
    Duration hintPenalty;
    // Without hints the default Duration is printed and the value keeps the colour given by the
    // template.
    if (game.HintsUsed >= 1) {
        if (Engine::Text* field = texts[17].Get()) field->SetColor(penaltyTextColor);
        hintPenalty = Penalty(game.HintsUsed, GlobalData::HintUsePenalty);
    }
    SetText(17, Helper::GetTimeString(hintPenalty));
    SetText(18, t.Text("TimePenaltyErrorViews"));
    Duration errorPenalty;
    if (game.ErrorViewsUsed >= 1) {
        if (Engine::Text* field = texts[19].Get()) field->SetColor(penaltyTextColor);
        errorPenalty = Penalty(game.ErrorViewsUsed, GlobalData::ErrorUsePenalty);
    }
    SetText(19, Helper::GetTimeString(errorPenalty));
    SetText(20, t.Text("TotalTime"));
    SetText(21, Helper::GetTimeString(game.TimeSinceStart));

    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopMusic(AudioManager::BackgroundMusic);
        audio->PlaySound(AudioManager::Success);
    }
    // This must come before the first Resize, which may overwrite the anchored position with the
    // portrait one and so lose the landscape value.
    if (Engine::RectTransform* button = buttonTransform.Get()) buttonLandscapePosition = button->AnchoredPosition();
    // The assignment replaces the handler set before. The direct call after it lays the button out
    // for the present screen without waiting for a size change.
    GlobalData::Resize = Engine::Bind(*this, &WinningPanel::Resize);
    Resize();
}

void WinningPanel::OnFrame() {
    // With the dialog of a refused save open, the back key closes the dialog alone.
    if (!failureDialog && Engine::Input::KeyPressed(Engine::Key::Escape)) OkayButtonAction();
}

void WinningPanel::Resize() {
    Engine::RectTransform* button = buttonTransform.Get();
    if (!button) return;
    const int width = Engine::Screen::Width();
    // A width of zero counts as ratio 1 and so takes the portrait branch, which also avoids the
    // division. A 1080 x 1920 screen gives 1.78 (portrait), a 1024 x 768 one 0.75 (landscape).
    const float ratio = width > 0 ? static_cast<float>(Engine::Screen::Height()) / static_cast<float>(width) : 1;
    if (ratio > 0.8f) {
        // Each stored position is meant for its own anchors, so the two are always changed
        // together.
        button->SetAnchors({0.5f, 0}, {0.5f, 0});
        button->SetAnchoredPosition(buttonPortraitPosition);
    } else {
        button->SetAnchors({0, 0}, {0, 0});
        button->SetAnchoredPosition(buttonLandscapePosition);
    }
}

void WinningPanel::SaveStatistics() {
    // On a successful retry the dialog of the earlier refusal is still open and is closed here; on
    // a first success there is none.
    if (SaveOutcome::Attempt([] { return PlayerData::SavePlayerData(); })) {
        if (Engine::Object* open = failureDialog.Get()) open->Destroy();
        return;
    }
    // The retry binds this same method, so a store that keeps refusing comes back here and
    // replaces the dialog. If no dialog results, the panel simply stays without a retry.
    if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), failureDialog))
        dialog->OfferRetry(SaveOutcome::Message(SaveOutcome::SaveLead),
                           Engine::Bind(*this, &WinningPanel::SaveStatistics),
                           Engine::Bind(*this, &WinningPanel::CloseFailureDialog));
}

void WinningPanel::CloseFailureDialog() {
    PlayClick();
    if (Engine::Object* open = failureDialog.Get()) open->Destroy();
}

void WinningPanel::OkayButtonAction() {
    PlayClick();
    // A loaded interstitial goes first; its closed event opens the level
    // list. Without one the level list opens at once.
    if (Helper::interstitialAd && Helper::interstitialAd->CanShowAd()) {
        Helper::interstitialAd->Show();
        return;
    }
    Engine::SceneManager::Load(SceneName::LevelSelection);
}
