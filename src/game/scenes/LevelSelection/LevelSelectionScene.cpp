/*
 * Builds the level list scene in code and registers it under its scene name. Build creates the
 * objects, stores references to them in the LevelSelection component on the canvas and collects
 * the grid's parameters, among them the cell template. The grid itself is initialized later by
 * LevelSelection, so cells are made from the template after Build has returned. Placing the
 * header, grid, range text and back button is left to LevelSelection::LayOut, called once at the
 * end when all the references are set.
 */
#include "game/scenes/LevelSelection/LevelSelectionScene.h"

#include <string>

#include "core/services/SceneName.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/menu/LoadingScreenTemplate.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "game/scenes/LevelSelection/LevelSelection.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneManager.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

namespace {

// A shape of the code-drawn marks: a filled, rounded rectangle at a place
// in its parent (centre offset from the parent's centre, canvas units).
Engine::Image& Shape(Engine::Object& parent, const std::string& name, Engine::Vec2 at, Engine::Vec2 size,
                     Engine::Color color, float radius) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, at, size);
    auto& image = object.Add<Engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // The marks lie over the cell's button, so they must not catch the presses meant for it.
    image.SetRaycastTarget(false);
    return image;
}

// The padlock: a shackle (a ring: a pill with a hole of the plate's colour)
// standing on a rounded body with a keyhole, drawn for a 150-unit cell and
// shrunk into the cell's top-right corner, where a finished cell has its
// checkmark, so that the locked level's number shows beside it.
void BuildPadlock(Engine::Object& views) {
    const Engine::Vec2 size{72, 84};
    const float scale = Panels::LevelPadlockScale;
    Engine::Image& padlock = Shape(views, "Padlock", {0, 0}, size, Palette::SecondaryButton, 0);
    // The padlock's own image is invisible. It exists because LevelButton::padLock refers to an
    // Image, and it carries the drawn parts as children, so that they show and hide with it.
    padlock.SetColor({0, 0, 0, 0});
    Engine::Object& p = padlock.Owner();
    // The place is that of the centre, so half the scaled size is taken off along with the margin.
    // At a scale of 0.5 the centre lies 18 + 10 = 28 left of the corner and 21 + 8 = 29 below it,
    // leaving margins of 10 and 8.
    p.Get<Engine::RectTransform>()->Place({1, 1}, {-size.x * scale / 2 - 10, -size.y * scale / 2 - 8}, size);
    p.SetLocalScale({scale, scale, 1});
    const Engine::Color ink = Palette::PanelTextMuted;
    // A radius of half the width makes a pill. The hole has the same centre and is 20 smaller both
    // ways, which leaves a ring 10 thick. The parts are made from back to front: the hole must
    // follow the shackle, and the body then covers the ring's lower end.
    Shape(p, "Shackle", {0, 16}, {48, 56}, ink, 24);
    // The hole is painted, not cut out, so its colour must stay the one FillCell gives the plate
    // of a locked cell.
    Shape(p, "ShackleHole", {0, 16}, {28, 36}, Palette::SecondaryButton, 14);
    Shape(p, "Body", {0, -16}, {68, 50}, ink, 10);
    Shape(p, "Keyhole", {0, -12}, {12, 12}, Palette::SecondaryButton, 6);
    // The slot covers -29 to -15 and the round keyhole -18 to -6, so they overlap by 3 and read as
    // one shape.
    Shape(p, "KeySlot", {0, -22}, {6, 14}, Palette::SecondaryButton, 3);
}

// The checkmark: an ink-blue badge in the cell's top-right corner with a
// white tick.
void BuildCheckmark(Engine::Object& views) {
    const float size = Panels::LevelMarkSize;
    Engine::Object& mark = Engine::Object::Create("Checkmark", &views);
    // Half the size plus 8 keeps the badge 8 units off both edges: a size of 40 puts its centre 28
    // from each. The corner radius of half the size below makes it a circle.
    mark.Add<Engine::RectTransform>().Place({1, 1}, {-size / 2 - 8, -size / 2 - 8}, {size, size});
    auto& badge = mark.Add<Engine::Image>();
    badge.SetColor(Palette::PrimaryButton);
    badge.SetCornerRadius(size / 2);
    badge.SetRaycastTarget(false);
    Engine::Text& tick = PanelParts::BuildLabel(mark, "Tick", GameLayout::PanelBoldFont, size * 0.7f,
                                                Palette::PrimaryButtonText);
    tick.SetText("\u2713");
    tick.Owner().Get<Engine::RectTransform>()->Stretch();
}

// The text is returned without a place; Build puts it into its row.
Engine::Text& StatText(Engine::Object& parent, const std::string& name, const char* font, Engine::Color color,
                       Engine::Align align) {
    Engine::Text& text = PanelParts::BuildLabel(parent, name, font, Panels::LevelStatsSize, color, align);
    text.SetBestFit(true, Panels::LevelStatsSize * 0.6f);
    return text;
}

}  // namespace

// Nothing is built here; the scene manager keeps the builder and runs it when the scene is loaded
// by this name.
void LevelSelectionScene::Register() { Engine::SceneManager::Register(SceneName::LevelSelection, [] { Build(); }); }

Engine::Template LevelSelectionScene::CellTemplate(const Engine::Ref<Engine::Object>& loadingScreen) {
    // The reference is captured by value, because the cells are built after the function that
    // passed it has returned.
    return Engine::Template("LevelCell", [loadingScreen](Engine::Object& root) {
        root.Add<Engine::RectTransform>();
        auto& plate = root.Add<Engine::Image>();
        plate.SetColor(Palette::ButtonFace);
        plate.SetCornerRadius(Panels::LevelCellRadius);
        auto& level = root.Add<LevelButton>();
        level.loadingScreen = loadingScreen;
        // The action is bound to this cell's own LevelButton, whose seed and level FillCell sets
        // each time the cell gets a model.
        root.Add<Engine::Button>().ClickActions().Add(Engine::Bind(level, &LevelButton::StartLevel));
        // The names of this object and of its children form the paths that
        // LevelGridAdapter::FillCell looks up. A part renamed here alone would not be found there
        // and would keep its template state without any error.
        Engine::Object& views = Engine::Object::Create("Views", &root);
        views.Add<Engine::RectTransform>().Stretch();
        // Both numbers a little below the centre, clear of the mark in the
        // corner: the number of an open or finished level, and the muted one
        // of a locked level.
        for (const char* name : {"LevelText", "LockedText"}) {
            Engine::Text& text = PanelParts::BuildLabel(views, name, GameLayout::PanelBoldFont, Panels::LevelTextSize,
                                                        Palette::PanelText);
            text.SetBestFit(true, Panels::LevelTextSize * 0.5f);
            // The insets are left, bottom, right and top. With 6 below and 22 above, the middle of
            // the text box lies 8 units under the middle of the cell.
            text.Owner().Get<Engine::RectTransform>()->Stretch(10, 6, 10, 22);
        }
        views.Find("LockedText")->Get<Engine::Text>()->SetColor(Palette::PanelTextMuted);
        BuildPadlock(views);
        BuildCheckmark(views);
        // BuildPadlock must have run by now, as the result of Find is used unchecked. Without this
        // reference LevelButton::StartLevel would take locked cells for open ones.
        level.padLock = views.Find("Padlock")->Get<Engine::Image>();
    });
}

void LevelSelectionScene::Build() {
    AudioManager::CreateObject();
    Engine::Object& canvas = PanelParts::BuildMenuScreen();
    // The component belongs on the canvas object itself, since LayOut reads the canvas size from
    // its owner.
    auto& screen = canvas.Add<LevelSelection>();

    // The screen's movable root, full height; LevelSelection sizes it and
    // places its three parts for tall or wide screens.
    Engine::Object& root = Engine::Object::Create("LevelSelection", &canvas);
    auto& rootRect = root.Add<Engine::RectTransform>();
    // Anchored to the bottom and top edges, the root follows the canvas height, and the negative
    // height delta takes off one margin at each end: 80 units in all for a margin of 40.
    rootRect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rootRect.SetSizeDelta({Panels::LevelListMaxWidth, -2 * Panels::LevelListMargin});
    screen.rootTransform = root;
    const float width = Panels::LevelListMaxWidth;

    // The header: headline, progress and the statistics block.
    Engine::Object& header = Engine::Object::Create("Header", &root);
    auto& headerRect = header.Add<Engine::RectTransform>();
    screen.header = headerRect;
    // top runs down the header as parts are stacked. LayOut gives the header the fixed height
    // Panels::LevelHeaderHeight, so a change of the heights added here has to be matched there.
    float top = 0;
    Engine::Text& line1 = PanelParts::BuildLabel(header, "Line1", GameLayout::PanelBoldFont, Panels::LevelLine1Size,
                                                 Palette::PanelHeadline);
    line1.SetWrap(true);
    line1.SetBestFit(true, Panels::LevelLine1Size * 0.6f);
    PanelParts::PlaceFromTop(*line1.Owner().Get<Engine::RectTransform>(), top, {width, Panels::LevelLine1Height});
    screen.line1 = line1;
    top += Panels::LevelLine1Height;
    Engine::Text& line2 = PanelParts::BuildLabel(header, "Line2", GameLayout::PanelFont, Panels::LevelLine2Size,
                                                 Palette::PanelTextMuted);
    line2.SetBestFit(true, Panels::LevelLine2Size * 0.6f);
    PanelParts::PlaceFromTop(*line2.Owner().Get<Engine::RectTransform>(), top, {width, Panels::LevelLine2Height});
    screen.line2 = line2;
    top += Panels::LevelLine2Height;

    // The statistics block: four label/value rows on a paper card.
    const float blockHeight = 4 * Panels::LevelStatsRowHeight + Panels::LevelStatsGap;
    Engine::Object& block = PanelParts::BuildCard(header, "Statistics", {width, blockHeight});
    PanelParts::PlaceFromTop(*block.Get<Engine::RectTransform>(), top, {width, blockHeight});
    const float inset = Panels::LevelStatsGap;
    // Label and value share the width inside the insets: with a width of 800, insets of 20 and
    // values 200 wide, the label gets 560 and covers 20 to 580, and the value follows from 580 to
    // 780.
    const float labelWidth = width - 2 * inset - Panels::LevelStatsValueWidth;
    for (std::size_t r = 0; r < 4; ++r) {
        // This is the row's centre, measured downward from the block's top. With rows of 50 and a
        // gap of 20, the first lies at -35 and the last at -185, whose lower edge at -210 leaves
        // 10 units of the 220 high block.
        const float y = -Panels::LevelStatsGap / 2 - Panels::LevelStatsRowHeight * (static_cast<float>(r) + 0.5f);
        Engine::Text& label = StatText(block, "Label " + std::to_string(r + 1), GameLayout::PanelFont,
                                       Palette::PanelText, Engine::Align::Left);
        label.Owner().Get<Engine::RectTransform>()->Place({0, 1}, {inset + labelWidth / 2, y},
                                                          {labelWidth, Panels::LevelStatsRowHeight});
        Engine::Text& value = StatText(block, "Value " + std::to_string(r + 1), GameLayout::PanelBoldFont,
                                       Palette::PrimaryButton, Engine::Align::Right);
        value.Owner().Get<Engine::RectTransform>()->Place(
            {1, 1}, {-inset - Panels::LevelStatsValueWidth / 2, y}, {Panels::LevelStatsValueWidth, Panels::LevelStatsRowHeight});
        // Labels take the even and values the odd entries; the last row, r = 3, fills 6 and 7 and
        // completes the eight.
        screen.texts[2 * r] = label;
        screen.texts[2 * r + 1] = value;
    }

    Engine::Object& gridObject = Engine::Object::Create("LevelGrid", &root);
    gridObject.Add<Engine::RectTransform>();
    // The view stays uninitialized here; LevelSelection::InitializeGrid sets it up with gridParams
    // some frames later, once the layout is in place.
    gridObject.Add<Engine::GridView>();
    screen.gridObject = gridObject;
    Engine::Text& range = PanelParts::BuildLabel(root, "RangeText", GameLayout::PanelFont, Panels::LevelRangeSize,
                                                 Palette::PanelTextMuted);
    range.SetBestFit(true, Panels::LevelRangeSize * 0.6f);
    screen.rangeText = range;

    // Over everything, hidden until a level starts.
    Engine::Object& loading = LoadingScreenTemplate().Instantiate(&canvas, true);
    loading.SetShown(false);
    screen.gridParams.cell = CellTemplate(Engine::Ref<Engine::Object>(loading));
    screen.gridParams.cellSize = Panels::LevelCellSize;
    screen.gridParams.spacing = Panels::LevelCellSpacing;
    screen.gridParams.columns = Panels::LevelColumns;
    screen.gridParams.padding = Panels::LevelGridPadding;

    const Engine::Vec2 backSize{Panels::LevelBackButtonWidth, Panels::ButtonHeight};
    PanelParts::ButtonParts back = PanelParts::BuildButton(root, "BackButton", backSize, false);
    screen.backButton = *back.rect;
    back.caption->Owner().Add<LocalizedText>().SetKey("Back");
    back.button->ClickActions().Add(Engine::Bind(screen, &LevelSelection::Close));
    // This has to stay last. The first call marks the layout as done and later ones return early
    // until the arrangement changes, so a part whose reference was set after it would remain
    // unplaced.
    screen.LayOut();
}
