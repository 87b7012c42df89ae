/*
 * Runs the level list screen: texts, layout, the delayed grid and the range line below it.
 * OnCreate fills the texts and shifts the screen aside, and OnStart slides it back. OnFrame lays
 * the screen out, counts up to the frame that initializes the grid, refreshes the range and
 * watches the back key. The models come from the seeds of the listed size and its level pointer,
 * and reach the grid through the adapter.
 */
#include "game/scenes/LevelSelection/LevelSelection.h"

#include <string>
#include <vector>

#include "core/catalogue/LevelCatalogue.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/SceneName.h"
#include "core/services/Services.h"
#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"

using PanelParts::SetText;

namespace {

// GlobalData::Size (a size out of range reads as the smallest, so a broken
// state shows a list, not a crash).
BoardSize ListedSize() {
    return BoardSize::FromInt(GlobalData::Size).value_or(BoardSize::Smallest());
}

constexpr int FramesBeforeGrid = 3;

}  // namespace

Engine::GridView* LevelSelection::Grid() const {
    return gridObject ? gridObject->Get<Engine::GridView>() : nullptr;
}

void LevelSelection::OnCreate() {
    FillTexts();
    if (Engine::Object* root = rootTransform.Get()) {
        if (auto* rect = root->Get<Engine::RectTransform>()) {
            // The shift matches the relative move in OnStart: 1500 here and -1500 there end at 0.
            // Changing moveAmount between the two calls would leave the screen off its place.
            rect->SetAnchoredPosition({moveAmount, 0});
        } else {
            root->SetLocalPosition({moveAmount, 0, 0});
        }
    }
}

void LevelSelection::OnStart() {
    if (Engine::Object* root = rootTransform.Get()) Engine::Tween::MoveBy(*root, {-moveAmount, 0, 0}, 0.5);
}

void LevelSelection::FillTexts() {
    const BoardSize size = ListedSize();
    Localization& t = Services::Texts();
    SetText(line1, t.Text("ChooseYourNext") + " " + size.Name() + " " + t.Text("Puzzle") + ".");
    SetText(line2,
            t.Text("YouveCompleted01") + " " + PanelParts::Progress(size) + " " + t.Text("YouveCompleted02"));
    PanelParts::FillSizeStatistics(texts, size);
}

void LevelSelection::LayOut() {
    namespace Panels = GameLayout::Panels;
    const Engine::Canvas* canvas = Owner().Get<Engine::Canvas>();
    const Engine::Vec2 size = canvas ? canvas->Size() : Engine::Vec2{};
    // Two columns need a canvas wider than it is high with room for the wide width and both
    // margins: with 1600 and 40 that is 1680 units. Without a canvas the size is zero and one
    // column is used.
    const bool nowWide = size.x > size.y && size.x >= Panels::LevelWideWidth + 2 * Panels::LevelListMargin;
    // This runs every frame, so it stops unless the arrangement changes. laidOut lets the first
    // call through, as wide starts out false and a tall screen would otherwise never be laid out.
    if (laidOut && nowWide == wide) return;
    laidOut = true;
    wide = nowWide;
    const float column = Panels::LevelListMaxWidth;
    const Engine::Vec2 backSize{Panels::LevelBackButtonWidth, Panels::ButtonHeight};
    // In one column the back button lies below the range text, which is raised to clear it; in two
    // columns the button sits under the header and the range goes to the bottom. With a button of
    // 100, a gap of 20 and a range of 40, the grid starts at 160 in one column and at 40 in two.
    const float rangeBottom = wide ? 0 : Panels::ButtonHeight + Panels::LevelStatsGap;
    const float gridBottom = rangeBottom + Panels::LevelRangeHeight;
    if (Engine::Object* root = rootTransform.Get()) {
        if (auto* rect = root->Get<Engine::RectTransform>()) {
            rect->SetSizeDelta({wide ? Panels::LevelWideWidth : column, -2 * Panels::LevelListMargin});
        }
    }
    if (Engine::RectTransform* rect = header.Get()) {
        rect->SetAnchors({wide ? 0.0f : 0.5f, 1}, {wide ? 0.0f : 0.5f, 1});
        rect->SetPivot({wide ? 0.0f : 0.5f, 1});
        rect->SetSizeDelta({column, Panels::LevelHeaderHeight});
        rect->SetAnchoredPosition({0, 0});
    }
    if (Engine::RectTransform* rect = backButton.Get()) {
        rect->Place({wide ? 0.0f : 0.5f, 0}, {wide ? column / 2 : 0, Panels::ButtonHeight / 2}, backSize);
    }
    if (Engine::Object* object = gridObject.Get()) {
        auto* rect = object->Get<Engine::RectTransform>();
        if (wide) {
            rect->Stretch(column + Panels::LevelWideGap, gridBottom, 0, 0);
        } else {
            rect->Stretch(0, gridBottom, 0, Panels::LevelHeaderHeight + Panels::LevelStatsGap);
        }
        // The grid's area has changed, so its cells are placed anew. The first layout comes before
        // the grid is initialized and skips this.
        if (auto* grid = object->Get<Engine::GridView>(); grid && grid->Initialized()) grid->Refresh();
    }
    // A row along the bottom of the grid's column.
    if (Engine::RectTransform* rect = rangeText ? rangeText->Owner().Get<Engine::RectTransform>() : nullptr) {
        const float left = wide ? column + Panels::LevelWideGap : 0;
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetPivot({0.5f, 0});
        // The anchors span the full width, so the negative delta narrows the text and half of it
        // as an offset moves it right. In a root 1600 wide with left at 900, it is 700 wide and
        // covers 900 to 1600.
        rect->SetSizeDelta({-left, Panels::LevelRangeHeight});
        rect->SetAnchoredPosition({left / 2, rangeBottom});
    }
}

void LevelSelection::OnFrame() {
    LayOut();
    // The counter stops at FramesBeforeGrid, so this condition holds once, on the third frame, and
    // the grid is initialized a single time.
    if (framesSinceCreation < FramesBeforeGrid && ++framesSinceCreation == FramesBeforeGrid) InitializeGrid();
    // The frames before the grid count without input.
    if (framesSinceCreation < FramesBeforeGrid) RequestFrames();
    ShowRange();
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) Close();
}

void LevelSelection::InitializeGrid() {
    Engine::GridView* grid = Grid();
    if (grid) {
        // The range follows a scroll in the frame it happens.
        grid->SetOnPlaced([self = Engine::Ref<LevelSelection>(*this)] {
            if (self) self->ShowRange();
        });
        // Initialize comes before Attach, because the adapter does not tell a grid that is not
        // initialized.
        grid->Initialize(gridParams);
        adapter.Attach(grid);
    }
    UpdateItems();
    if (grid) {
        const std::size_t s = ListedSize().Index();
        // Scrolling comes after UpdateItems, as the grid must know its cell count before an index
        // can be brought into view.
        grid->ScrollToIndex(LevelCatalogue::FirstOpenIndex(GlobalData::Seeds()[s], PlayerData::LevelPointer[s]));
    }
}

void LevelSelection::ShowRange() {
    Engine::Text* range = rangeText.Get();
    const Engine::GridView* grid = Grid();
    if (!range || !grid) return;
    // The indices count from 0 and a negative first means that nothing is in view. For example, 0
    // and 19 show as levels 1 to 20.
    const auto [first, last] = grid->IndicesInView();
    const std::string text = first < 0 ? std::string()
                                       : std::to_string(first + 1) + "\u2013" + std::to_string(last + 1) + " " +
                                             Services::Texts().Text("LevelRangeOf") + " " +
                                             std::to_string(grid->CellCount());
    // Called each frame and on every placing of cells, so the text is set just when it differs.
    if (range->GetText() != text) range->SetText(text);
}

void LevelSelection::UpdateItems() {
    const std::size_t s = ListedSize().Index();
    const std::vector<int>& seeds = GlobalData::Seeds()[s];
    const int p = PlayerData::LevelPointer[s];
    std::vector<LevelModel> models;
    models.reserve(seeds.size());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const int index = static_cast<int>(i);
        // The pointer is the number of finished levels and thus the index of the open one. With p
        // = 2, indices 0 and 1 are finished, 2 is open with neither flag set, and those from 3 on
        // are locked.
        models.push_back({std::to_string(index + 1), seeds[i], p < index, index < p});
    }
    adapter.ChangeModels(models);
}

void LevelSelection::Close() {
    PanelParts::PlayClick();
    Engine::SceneManager::Load(SceneName::MainMenu);
}
