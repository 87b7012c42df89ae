#pragma once

#include <array>

#include "game/scenes/LevelSelection/LevelGridAdapter.h"
#include "platform/engine/Component.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

// The level list of GlobalData::Size: the headline, the progress, the
// size's statistics and the grid of level cells, which fills three frames
// after creation (when the layout has settled) and opens scrolled to the
// first level not solved yet, with the range of levels in view under it,
// followed every frame. The screen slides in from the right; the back key
// returns to the main menu.
class LevelSelection : public Engine::Component {
public:
    float moveAmount = 1500;
    Engine::Ref<Engine::Object> rootTransform;
    Engine::Ref<Engine::Text> line1;
    Engine::Ref<Engine::Text> line2;
    // Four label/value pairs.
    std::array<Engine::Ref<Engine::Text>, 8> texts;
    Engine::GridView::Params gridParams;
    // The object whose GridView the delayed initialisation sets up.
    Engine::Ref<Engine::Object> gridObject;
    // The headline, progress and statistics; the back button.
    Engine::Ref<Engine::RectTransform> header;
    Engine::Ref<Engine::RectTransform> backButton;
    // Under the grid: which levels are in view, "21–45 of 120".
    Engine::Ref<Engine::Text> rangeText;

    const LevelGridAdapter& Adapter() const { return adapter; }
    Engine::GridView* Grid() const;

    // Rebuilds the models from the catalogue and the progress pointer.
    void UpdateItems();
    // Back to the main menu.
    void Close();
    // Places header, grid and back button in one column (tall screens) or
    // the grid beside the others (canvas wide enough for two columns); the
    // range text goes under the grid.
    void LayOut();
    // The range text for the rows in view (empty for a list without levels).
    void ShowRange();
    bool Wide() const { return wide; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void FillTexts();
    void InitializeGrid();

    LevelGridAdapter adapter;
    int framesSinceCreation = 0;
    bool wide = false;
    bool laidOut = false;
};
