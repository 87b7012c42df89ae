#include "game/panels/menu/InfoScreen.h"

#include "core/services/Services.h"
#include "game/WindowsGateway.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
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
    fade.Hide(Owner());
}

void InfoScreen::OnStart() {
    fade.FadeIn();
}

void InfoScreen::OnFrame() {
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
