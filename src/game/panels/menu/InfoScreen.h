#pragma once

#include <functional>
#include <string>

#include "core/data/SaveSnapshot.h"
#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The information hub of the main menu: buttons to the instructions, the
// statistics and the credits, the support e-mail and the privacy-policy
// link. A sub-panel opens beside the screen (under its parent) and covers it.
// Where the platform lets the player move files by hand (FileExchange: the
// browser), two more buttons export the progress as a file in the format of
// `zemra-puzzle save dump` and import such a file, with the checks of
// `save restore`; their questions and notices are dialogs over the screen.
class InfoScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Text> headline;
    Engine::Ref<Engine::Text> instructionsText;
    Engine::Ref<Engine::Text> statisticsText;
    Engine::Ref<Engine::Text> feedBackText;
    Engine::Ref<Engine::Text> supportEmailText;
    Engine::Ref<Engine::Text> creditsText;
    Engine::Ref<Engine::Text> privacyPolicyText;
    Engine::Ref<Engine::Text> privacyPolicyLinkText;
    // Only where a FileExchange is installed.
    Engine::Ref<Engine::Text> exportText;
    Engine::Ref<Engine::Text> importText;
    Engine::Template instructionsPrefab;
    Engine::Template creditsPrefab;
    Engine::Template statisticsPrefab;
    Engine::Template inputDialogPrefab;

    void CloseAction();
    void ShowPrivacyPolicy();
    void StartSupportEmail();
    void InstructionsAction();
    void CreditsAction();
    void StatisticsAction();
    // The store's progress handed to the player as a file.
    void ExportAction();
    // Asks the player for a file; a good one replaces the progress once the
    // player says yes, and the main menu starts anew on it.
    void ImportAction();

    // The name of an exported file: zemra-progress-YYYY-MM-DD.json, today's date.
    static std::string ExportFileName();

    // The sub-panel opened from here, or null.
    Engine::Object* ActivePanel() const { return activePanel.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Open(const Engine::Template& prefab);
    // What the player chose to import: refused with the reason, or asked
    // about before it is written.
    void Chosen(const std::string& name, const std::string& bytes, const std::string& readError);
    void Import(const SaveSnapshot& snapshot);
    // A notice over the screen: text(leadKey) and detail; OK runs onOk, else
    // closes it.
    void Tell(const char* leadKey, const std::string& detail, std::function<void()> onOk = nullptr);
    // Closes the dialog over the screen (its Cancel or OK).
    void CloseDialog();

    PanelFade fade;
    Engine::Ref<Engine::Object> activePanel;
};
