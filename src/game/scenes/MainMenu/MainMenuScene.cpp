/*
 * Builds the menu screen in code and wires it to its MainMenu component. A centred column holds
 * the title, the refusal notice if there is one, and the buttons; the foot lines and the sound
 * toggle hang directly on the canvas. The component is added before the toggle and the buttons get
 * their actions, because those actions are bound to that very instance. The panels are handed over
 * as templates, which the component instantiates when they are opened.
 */
#include "game/scenes/MainMenu/MainMenuScene.h"

#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/services/SceneName.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/menu/InfoScreenTemplate.h"
#include "game/panels/menu/OptionsTemplate.h"
#include "game/panels/menu/RatingPanelTemplate.h"
#include "game/panels/menu/StartGamePanelTemplate.h"
#include "game/panels/parts/InputDialogTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/MainMenu/MainMenu.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneManager.h"

namespace {

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

// The round sound toggle in the top right corner: a note, crossed out when on.
Engine::Toggle& BuildSoundToggle(Engine::Object& canvas) {
    Engine::Object& root = Engine::Object::Create("SoundToggle", &canvas);
    // The position is that of the plate's centre, so half its size is added to keep the full
    // margin free at the edge. Both offsets are negative because the anchor is the top right
    // corner.
    const float offset = Panels::MenuToggleMargin + Panels::MenuToggleSize / 2;
    root.Add<Engine::RectTransform>().Place({1, 1}, {-offset, -offset}, {Panels::MenuToggleSize, Panels::MenuToggleSize});
    auto& face = root.Add<Engine::Image>();
    face.SetColor(Palette::ButtonFace);
    // A radius of half the side turns the square plate into a circle.
    face.SetCornerRadius(Panels::MenuToggleSize / 2);
    Engine::Text& note = PanelParts::BuildLabel(root, "Glyph", GameLayout::PanelFont, Panels::MenuToggleSize * 0.5f,
                                                Palette::ButtonIcon);
    note.SetText("\u266B");
    note.Owner().Get<Engine::RectTransform>()->Stretch();
    // The cross sits inside a stretched object of its own, which serves as the toggle's checkmark.
    // It therefore appears only while the toggle is on, and the note below it stays visible in
    // both states.
    Engine::Object& muted = Engine::Object::Create("Muted", &root);
    muted.Add<Engine::RectTransform>().Stretch();
    Engine::Text& cross = PanelParts::BuildLabel(muted, "Cross", GameLayout::PanelBoldFont,
                                                 Panels::MenuToggleSize * 0.3f, Palette::MutedMark);
    cross.SetText("\u2715");
    cross.Owner().Get<Engine::RectTransform>()->Place({0.5f, 0.5f}, {30, -28}, {48, 48});
    auto& toggle = root.Add<Engine::Toggle>();
    toggle.SetCheckmark(&muted);
    return toggle;
}

// A line of the foot, above the banner strip: left- or right-aligned.
Engine::Text& BuildFootLine(Engine::Object& canvas, const char* name, bool left) {
    Engine::Text& text = PanelParts::BuildLabel(canvas, name, GameLayout::PanelFont, Panels::MenuFootSize,
                                                Palette::PanelTextMuted, left ? Engine::Align::Left : Engine::Align::Right);
    // Each line gets half the reference width less its margin, so the left and the right one meet
    // in the middle without overlapping.
    const float width = GameLayout::CanvasReference.x / 2 - Panels::MenuToggleMargin;
    // The pivot takes the same side as the anchor, so the line's outer bottom corner lies on the
    // margin and the box grows inwards: the left line from its left end, the right line from its
    // right end.
    text.Owner().Get<Engine::RectTransform>()->Place(
        {left ? 0.0f : 1.0f, 0}, {left ? Panels::MenuToggleMargin : -Panels::MenuToggleMargin, Panels::MenuFootBottom},
        {width, Panels::MenuFootLine}, {left ? 0.0f : 1.0f, 0});
    return text;
}

// The notice of a run that refuses to write over a profile it cannot read,
// on the first menu of the run only: between the title and the buttons, in
// the orange of the muted mark.
void BuildRefusalNotice(Engine::Object& column) {
    if (!PlayerData::WritesRefused() || GlobalData::RefusalNoticeShown) return;
    // Marked only when the notice is really built; a menu built while writes are not refused
    // leaves it open for a later one.
    GlobalData::RefusalNoticeShown = true;
    Engine::Text& notice = PanelParts::BuildLabel(column, "RefusalNotice", GameLayout::PanelFont, Panels::MenuNoticeSize,
                                                  Palette::MutedMark);
    notice.SetWrap(true);
    // Wrapping alone may not fit a long translation into the fixed box, so the font may shrink as
    // well, down to 18.
    notice.SetBestFit(true, 18);
    notice.Owner().Add<LocalizedText>().SetKey("SavesRefused");
    PanelParts::PlaceFromTop(*notice.Owner().Get<Engine::RectTransform>(), Panels::MenuNoticeTop, Panels::MenuNoticeBox);
}

}  // namespace

// Only the builder is registered here; the objects come into being when the scene manager calls
// it.
void MainMenuScene::Register() { Engine::SceneManager::Register(SceneName::MainMenu, [] { Build(); }); }

void MainMenuScene::Build() {
    // Comes before the menu component, whose OnStart asks for the audio manager's instance to stop
    // the music.
    AudioManager::CreateObject();
    Engine::Object& canvas = PanelParts::BuildMenuScreen();
    Engine::Object& column = Engine::Object::Create("Menu", &canvas);
    column.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, Panels::MenuColumnRaise},
                                               {Panels::MenuButtonWidth, Panels::MenuColumnHeight});

    Engine::Text& title = PanelParts::BuildLabel(column, "Title", GameLayout::PanelBoldFont, Panels::MenuTitleSize,
                                                 Palette::PanelHeadline);
    // A long title shrinks to fit the column's width, but not below 48.
    title.SetBestFit(true, 48);
    PanelParts::PlaceFromTop(*title.Owner().Get<Engine::RectTransform>(), 0, {Panels::MenuButtonWidth, 200});
    BuildRefusalNotice(column);

    Engine::Object& controller = Engine::Object::Create("MainMenu");
    auto& menu = controller.Add<MainMenu>();
    menu.startGamePanelPrefab = StartGamePanelTemplate();
    menu.ratingPanelPrefab = RatingPanelTemplate();
    menu.optionsPanelPrefab = OptionsTemplate();
    menu.inputDialogPrefab = InputDialogTemplate();
    menu.infoPrefab = InfoScreenTemplate();
    menu.screenCanvas = canvas;
    menu.titleText = title;
    menu.copyrightText = BuildFootLine(canvas, "Copyright", true);
    menu.versionText = BuildFootLine(canvas, "Version", false);
    Engine::Toggle& toggle = BuildSoundToggle(canvas);
    menu.soundToggle = toggle;
    // The bound true makes a change by the player save the setting, unlike the component's own
    // call at start, which passes false.
    toggle.ChangeActions().Add(Engine::Bind(menu, &MainMenu::ToggleSound, true));

    // One row per button: the object's name, the text key of its caption, whether it has the
    // primary look, and the MainMenu method a click runs. A further button needs only a further
    // row, as long as the column has room for it.
    struct Entry {
        const char* name;
        const char* key;
        bool primary;
        void (MainMenu::*action)();
    };
    const Entry entries[] = {
        {"PlayButton", "Play", true, &MainMenu::PlayButtonAction},
        {"OptionsButton", "Options", false, &MainMenu::OptionsButtonAction},
        {"InformationButton", "Information", false, &MainMenu::ShowInstructionsAction},
    };
    // Distance of the next button from the column's top. Each pass adds one button height and two
    // gaps, so the third button starts at MenuButtonsTop plus two heights and four gaps.
    float top = Panels::MenuButtonsTop;
    const Engine::Vec2 size{Panels::MenuButtonWidth, Panels::ButtonHeight};
    for (const Entry& entry : entries) {
        PanelParts::ButtonParts button = PanelParts::BuildButton(column, entry.name, size, entry.primary);
        PanelParts::PlaceFromTop(*button.rect, top, size);
        // On the bare screen the secondary buttons take the white face, so
        // they stand out from the background.
        if (!entry.primary) button.button->Owner().Get<Engine::Image>()->SetColor(Palette::ButtonFace);
        button.caption->Owner().Add<LocalizedText>().SetKey(entry.key);
        // The component and the buttons belong to the same scene, so the binding refers to the
        // menu built above.
        button.button->ClickActions().Add(Engine::Bind(menu, entry.action));
        top += Panels::ButtonHeight + Panels::ButtonGap * 2;
    }
}
