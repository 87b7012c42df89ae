#pragma once

#include <vector>

#include "game/scenes/LevelSelection/LevelModel.h"
#include "platform/engine/GridView.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// The level list's link to its grid view: the models, and the filling of a
// cell (parts "Views"/"LevelText", "Views/LockedText", "Views/Padlock",
// "Views/Checkmark" and the root's LevelButton) for the model the grid
// assigns to it.
class LevelGridAdapter {
public:
    // Takes over the grid's filling; the grid may be empty.
    void Attach(Engine::GridView* grid);

    // Empties the list, appends models in order and tells the grid.
    void ChangeModels(const std::vector<LevelModel>& models);
    // Appends models and tells the grid.
    void Add(const std::vector<LevelModel>& models);

    int CellCount() const { return static_cast<int>(_Data.size()); }
    const std::vector<LevelModel>& Models() const { return _Data; }
    void FillCell(Engine::Object& cell, int index) const;

private:
    void Tell();

    std::vector<LevelModel> _Data;
    Engine::Ref<Engine::GridView> grid;
};
