/*
 * Drives the menu once its references are filled in. OnCreate writes the fixed texts, OnStart
 * settles sound, prompts, music and banner in that order, and OnFrame then polls the back key and
 * the version. The notice, the rating prompt and the button panels share the one slot activePanel,
 * which also decides whether the back key quits. What must outlast a visit lives in GlobalData.
 */
#include "game/scenes/MainMenu/MainMenu.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/AudioManager.h"
#include "game/SaveOutcome.h"
#include "game/WindowsGateway.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"

bool MainMenu::RatingPromptDue() {
    return PlayerData::AppStartCount > 3 && !PlayerData::UserHasRatedGame && !GlobalData::RatingMessageShown;
}

void MainMenu::OnCreate() {
    PanelParts::SetText(titleText, Services::Texts().Text("Title"));
    PanelParts::SetText(copyrightText, Services::Texts().Text("Copyright"));
}

void MainMenu::OnStart() {
    // Set without notifying, as the toggle's change action is ToggleSound with save on. The next
    // call applies the same state without saving: with SoundEnabled true the toggle is off, so the
    // sound goes on.
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(!PlayerData::SoundEnabled);
    ToggleSound(false);
    if (WindowsGateway::FirstRun) {
        if (WindowsGateway::HostLoaded) WindowsGateway::HostLoaded();
        WindowsGateway::FirstRun = false;
    }
    // A data folder that cannot be written is said once per run, before
    // anything else is asked.
    if (SaveOutcome::TakeReadOnlyNotice()) {
        if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, screenCanvas.Get(), activePanel))
            dialog->Tell(Services::Texts().Text("ReadOnlyNotice"), Engine::Bind(*this, &MainMenu::CloseNotice));
    } else if (RatingPromptDue()) {
        // Set only in this branch, so a visit that shows the read-only notice leaves the prompt
        // due for the next menu of the run.
        GlobalData::RatingMessageShown = true;
        if (ratingPanelPrefab) activePanel = ratingPanelPrefab.Instantiate(screenCanvas.Get(), true);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(AudioManager::BackgroundMusic);
    // Leaving a game with save comes back without a new banner.
    returnFromSavedGame = GlobalData::RestartApp;
    if (!returnFromSavedGame) GlobalData::RequestBanner();
    // Read after the request, so that it points to the new banner; on a return from a saved game
    // it takes over the one already there.
    banner = GlobalData::bannerView;
}

// The return from a game left with save lasts for the visit of the menu it
// reached; the next visit requests a banner again. The banner goes with the
// menu.
void MainMenu::OnDestroy() {
    if (returnFromSavedGame) GlobalData::RestartApp = false;
    // The null test comes first because an expired banner would otherwise equal an empty
    // bannerView. If the next menu has put its own banner there, the pointers differ and that one
    // stays.
    if (const std::shared_ptr<AdBanner> own = banner.lock(); own && own == GlobalData::bannerView) {
        GlobalData::DropBanner();
    }
}

void MainMenu::OnFrame() {
    if (!activePanel && Engine::Input::KeyPressed(Engine::Key::Escape)) {
        PlayerData::SavePlayerData();
        Engine::Application::Quit();
    }
    // The member starts out empty, so the first frame with a version set writes the line.
    if (version != GlobalData::Version) WriteVersion();
}

void MainMenu::OnNotification(Engine::Notification what) {
    // A language change alters the date's form but not the version, so the comparison in OnFrame
    // would miss it.
    if (what == Engine::Notification::LanguageChanged) WriteVersion();
}

void MainMenu::WriteVersion() {
    version = GlobalData::Version;
    // Every language other than German gets the US form of the date.
    const bool german = Services::Texts().CurrentLanguage() == "German";
    PanelParts::SetText(versionText,
                        GlobalData::Version + "   " + (german ? GlobalData::EuropeanDate() : GlobalData::USDate()));
}

void MainMenu::ToggleSound(bool save) {
    // With no toggle the stored setting is applied again, which leaves the sound as it was.
    const bool off = soundToggle ? soundToggle->IsOn() : !PlayerData::SoundEnabled;
    AppSettings::ApplySound(!off, save);
}

void MainMenu::Open(const Engine::Template& prefab) {
    PanelParts::OpenSubPanel(activePanel, prefab, screenCanvas.Get());
}

void MainMenu::CloseNotice() {
    PanelParts::PlayClick();
    if (Engine::Object* open = activePanel.Get()) open->Destroy();
}

void MainMenu::PlayButtonAction() { Open(startGamePanelPrefab); }

void MainMenu::OptionsButtonAction() { Open(optionsPanelPrefab); }

void MainMenu::ShowInstructionsAction() { Open(infoPrefab); }
