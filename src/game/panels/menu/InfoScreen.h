#pragma once

#include "game/panels/parts/PanelFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"

// The information hub of the main menu: buttons to the instructions, the
// statistics and the credits, the support e-mail and the privacy-policy
// link. A sub-panel opens beside the screen (under its parent) and covers it.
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
    Engine::Template instructionsPrefab;
    Engine::Template creditsPrefab;
    Engine::Template statisticsPrefab;

    void CloseAction();
    void ShowPrivacyPolicy();
    void StartSupportEmail();
    void InstructionsAction();
    void CreditsAction();
    void StatisticsAction();

    // The sub-panel opened from here, or null.
    Engine::Object* ActivePanel() const { return activePanel.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Open(const Engine::Template& prefab);

    PanelFade fade;
    Engine::Ref<Engine::Object> activePanel;
};
