/*
 * Runs the information screen: it fills the labels, opens sub-panels and dialogs over itself, and
 * moves the player's progress out to a file and back in. activePanel is the state they share:
 * while it is set, Escape, export and import are held back here. An import passes through several
 * steps: ImportAction opens the picker, Chosen checks the file and asks the player, and Import
 * writes it and leads to the main menu. Results and refusals are shown through Tell, which swaps
 * one dialog for the next.
 */
#include "game/panels/menu/InfoScreen.h"

#include <cstdio>
#include <utility>

#include "core/data/PlayerData.h"
#include "core/data/ProgressFile.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "core/util/DateTime.h"
#include "game/AppSettings.h"
#include "game/SaveOutcome.h"
#include "game/WindowsGateway.h"
#include "game/panels/parts/InputDialog.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/FileExchange.h"
#include "platform/services/Uri.h"

using PanelParts::PlayClick;
using PanelParts::SetText;

void InfoScreen::OnCreate() {
    Localization& texts = Services::Texts();
    SetText(headline, texts.Text("Information"));
    SetText(instructionsText, texts.Text("Instructions"));
    SetText(statisticsText, texts.Text("Statistics"));
    SetText(creditsText, texts.Text("Credits"));
    SetText(feedBackText, texts.Text("QuestionsFeedback"));
    SetText(supportEmailText, texts.Text("SupportEmail"));
    SetText(privacyPolicyText, texts.Text("PrivacyPolicy"));
    SetText(privacyPolicyLinkText, texts.Text("PrivacyPolicyLink"));
    SetText(exportText, texts.Text("ExportProgress"));
    SetText(importText, texts.Text("ImportProgress"));
    fade.Hide(Owner());
}

void InfoScreen::OnStart() {
    fade.FadeIn();
}

void InfoScreen::OnFrame() {
    // Escape is left to an open sub-panel, such as the credits, which close on it; without this
    // test one press could close the screen along with it.
    if (!activePanel && Engine::Input::KeyPressed(Engine::Key::Escape)) CloseAction();
}

void InfoScreen::CloseAction() {
    PlayClick();
    Owner().Destroy();
}

void InfoScreen::ShowPrivacyPolicy() {
    PlayClick();
    Uri::Open(Services::Texts().Text("PrivacyPolicyLink"));
}

void InfoScreen::StartSupportEmail() {
    PlayClick();
    WindowsGateway::ShowEmailTask();
}

void InfoScreen::InstructionsAction() { Open(instructionsPrefab); }

void InfoScreen::CreditsAction() { Open(creditsPrefab); }

void InfoScreen::StatisticsAction() { Open(statisticsPrefab); }

void InfoScreen::Open(const Engine::Template& prefab) {
    PanelParts::OpenSubPanel(activePanel, prefab, Owner().Parent());
}

std::string InfoScreen::ExportFileName() {
    const DateTime today(Services::Time().NowTicks());
    char name[40];
    // Zero padding turns month 3 into 03, so the names sort by day. With a four-digit year the
    // name has 30 characters, which fits the 40 bytes with its terminator.
    std::snprintf(name, sizeof name, "zemra-progress-%04d-%02d-%02d.json", today.Year(), today.Month(), today.Day());
    return name;
}

void InfoScreen::ExportAction() {
    FileExchange* exchange = FileExchange::Current();
    if (activePanel || !exchange) return;
    PlayClick();
    // What the store holds is the progress: the game saves every change.
    SaveSnapshot snapshot;
    std::string error;
    bool read = false;
    // The result goes back to Batch and is also kept in read, which decides below whether there is
    // anything to export.
    Services::Store().Batch([&] { return read = SaveSnapshot::Read(snapshot, error); });
    if (!read) {
        Tell("ExportFailed", error);
        return;
    }
    // Only a failure is reported here; after a successful offer no dialog opens.
    if (!exchange->Offer(ExportFileName(), "application/json", ProgressFile::Write(snapshot), error))
        Tell("ExportFailed", error);
}

void InfoScreen::ImportAction() {
    FileExchange* exchange = FileExchange::Current();
    if (activePanel || !exchange) return;
    PlayClick();
    // The file arrives through a callback, by which time this screen may be gone. The handler
    // therefore holds a Ref and drops the file when it gives null.
    Engine::Ref<InfoScreen> self(*this);
    exchange->Choose(".json,application/json", ProgressFile::MaxBytes, [self](const FileExchange::Chosen& file) {
        if (InfoScreen* screen = self.Get()) screen->Chosen(file.name, file.bytes, file.error);
    });
}

void InfoScreen::Chosen(const std::string& name, const std::string& bytes, const std::string& readError) {
    // A dialog opened since the picker (the player went on) stays; the file waits for nothing.
    if (activePanel) return;
    // The file is checked in stages, and the first failure ends the import with a notice: the
    // picker's own error, then the format, then the content of the snapshot. Nothing is written to
    // the store here.
    if (!readError.empty()) {
        Tell("ImportFailed", name + ": " + readError);
        return;
    }
    SaveSnapshot snapshot;
    std::string error;
    if (!ProgressFile::Read(bytes, name, snapshot, error)) {
        Tell("ImportFailed", error);
        return;
    }
    if (!snapshot.Check(error)) {
        Tell("ImportFailed", name + ": " + error);
        return;
    }
    InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), activePanel);
    if (!dialog) return;
    // The yes handler carries the snapshot, since the local one ends with this function while the
    // question is still open.
    dialog->Ask("ImportProgressWarning", Engine::Bind(*this, &InfoScreen::Import, snapshot),
                Engine::Bind(*this, &InfoScreen::CloseDialog));
}

void InfoScreen::Import(const SaveSnapshot& snapshot) {
    PlayClick();
    // A store that keeps nothing would take the import and lose it.
    if (!Services::Store().Writable()) {
        Tell("ImportFailed", Services::Texts().Text("SaveFailedReadOnly"));
        return;
    }
    std::string error;
    if (!SaveOutcome::Attempt([&] { return snapshot.Restore(error); }, "ImportFailed")) {
        // The retry is bound to this same method and snapshot, so the player need not choose the
        // file again. Each further failure brings the offer back.
        if (InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), activePanel))
            dialog->OfferRetry(SaveOutcome::Message("ImportFailed"), Engine::Bind(*this, &InfoScreen::Import, snapshot),
                               Engine::Bind(*this, &InfoScreen::CloseDialog));
        return;
    }
    // The profile in memory is the file's now: its language and sound, and
    // a main menu built anew on it (its saved game, its progress).
    AppSettings::ApplyLanguage();
    AppSettings::ApplySound(PlayerData::SoundEnabled, false);
    // Here OK leads to the main menu instead of just closing the notice. The handler captures
    // nothing, so it does not depend on this screen.
    Tell("ProgressImported", "", [] {
        PlayClick();
        Engine::SceneManager::Load(SceneName::MainMenu);
    });
}

void InfoScreen::Tell(const char* leadKey, const std::string& detail, std::function<void()> onOk) {
    // Replace works on activePanel, so a notice can take over from a question that is still open.
    InputDialog* dialog = InputDialog::Replace(inputDialogPrefab, Owner().Parent(), activePanel);
    if (!dialog) return;
    std::string message = Services::Texts().Text(leadKey);
    // The space is added only together with a detail, so a notice without one has no trailing
    // blank.
    if (!detail.empty()) message += " " + detail;
    if (!onOk) onOk = Engine::Bind(*this, &InfoScreen::CloseDialog);
    dialog->Tell(message, std::move(onOk));
}

void InfoScreen::CloseDialog() {
    PlayClick();
    // activePanel is not reset here: the tests on it count on the reference reading as null once
    // the dialog is gone, which frees Escape and the buttons again.
    if (Engine::Object* open = activePanel.Get()) open->Destroy();
}
