#pragma once

#include <memory>
#include <string>

#include "core/services/AdService.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Text.h"
#include "platform/engine/Toggle.h"

// The main menu: title, copyright and version lines, the sound toggle and
// the buttons Play, Options and Information, each opening its panel. At
// start it applies the sound setting, tells the host shell once that the
// app is up, says once per run that a data folder that cannot be written
// keeps nothing, else asks for a rating once per run from the fourth start on and
// requests the banner unless a game was just left. The back key with no
// panel open saves the player data and quits.
class MainMenu : public Engine::Component {
public:
    Engine::Template startGamePanelPrefab;
    Engine::Template ratingPanelPrefab;
    Engine::Template optionsPanelPrefab;
    Engine::Template infoPrefab;
    // The notice of a data folder that cannot be written.
    Engine::Template inputDialogPrefab;
    Engine::Ref<Engine::Object> screenCanvas;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> copyrightText;
    Engine::Ref<Engine::Text> versionText;
    // On means sound off.
    Engine::Ref<Engine::Toggle> soundToggle;

    // The panel open from the menu, or nullptr (also once it destroyed itself).
    Engine::Object* ActivePanel() const { return activePanel.Get(); }

    // Whether the rating prompt is due: more than three starts, not rated,
    // not shown in this run.
    static bool RatingPromptDue();

    // Sound on exactly when the toggle is off; saves when save is true.
    void ToggleSound(bool save);
    void PlayButtonAction();
    void OptionsButtonAction();
    void ShowInstructionsAction();
    // The OK of the read-only notice.
    void CloseNotice();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    // The version line's date follows the language.
    void OnNotification(Engine::Notification what) override;

private:
    void Open(const Engine::Template& prefab);
    // versionText: GlobalData::Version, three blanks and the date in the
    // form of the current language; remembers the version.
    void WriteVersion();

    Engine::Ref<Engine::Object> activePanel;
    // The version the version line shows.
    std::string version;
    // This visit is the return from a game left with save.
    bool returnFromSavedGame = false;
    // The banner this visit requested; it goes with the menu, unless the
    // next menu has replaced it already.
    std::weak_ptr<AdBanner> banner;
};
