/*
 * Switches the game between English and German and shows the matching flag. A press changes the
 * language first and only then rereads the row's text and has the options panel do the same, as
 * texts read earlier would still be in the old language.
 */
#include "game/panels/menu/LanguageSelector.h"

#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AppSettings.h"
#include "game/panels/menu/Options.h"
#include "game/panels/parts/PanelParts.h"

namespace {

// Any language other than German shows flag 0.
int FlagOf(const std::string& language) { return language == "German" ? 1 : 0; }

}  // namespace

void LanguageSelector::OnCreate() {
    if (text) text->SetText(Services::Texts().Text("ChooseLanguage"));
    ShowFlag(FlagOf(Services::Texts().CurrentLanguage()));
}

void LanguageSelector::NextButton() {
    PanelParts::PlayClick();
    // Anything other than English, not just German, leads back to English.
    const std::string language = Services::Texts().CurrentLanguage() == "English" ? "German" : "English";
    PlayerData::PreferredLanguage = language;
    AppSettings::SetLanguage(language);
    ShowFlag(FlagOf(language));
    if (text) text->SetText(Services::Texts().Text("ChooseLanguage"));
    if (Options* options = optionsScreen.Get()) options->Localize();
}

void LanguageSelector::ShowFlag(int index) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (Engine::Object* flag = flags[i].Get()) flag->SetShown(static_cast<int>(i) == index);
    }
}

int LanguageSelector::ShownFlag() const {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] && flags[i]->Shown()) return static_cast<int>(i);
    }
    return -1;
}
