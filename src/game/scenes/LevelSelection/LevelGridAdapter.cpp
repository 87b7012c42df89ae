/*
 * Holds the level models and passes them to a grid view. A change of the models ends in Tell,
 * which gives the grid the new count; the grid in turn calls FillCell with a cell and an index,
 * and the cell's parts are set from the model there.
 */
#include "game/scenes/LevelSelection/LevelGridAdapter.h"

#include "game/GameLayout.h"
#include "game/scenes/LevelSelection/LevelButton.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

namespace Palette = GameLayout::Palette;

void LevelGridAdapter::Attach(Engine::GridView* value) {
    grid = value;
    if (!value) return;
    // The filler keeps a bare pointer to this adapter, so the adapter must stay at its address for
    // as long as the grid may call it.
    value->SetFiller([this](Engine::Object& cell, int index) { FillCell(cell, index); });
    Tell();
}

void LevelGridAdapter::ChangeModels(const std::vector<LevelModel>& models) {
    _Data.clear();
    Add(models);
}

void LevelGridAdapter::Add(const std::vector<LevelModel>& models) {
    _Data.insert(_Data.end(), models.begin(), models.end());
    Tell();
}

void LevelGridAdapter::Tell() {
    // A grid not yet initialized is not told, so it has to be initialized before Attach for the
    // count to arrive.
    if (grid && grid->Initialized()) grid->SetCellCount(CellCount());
}

void LevelGridAdapter::FillCell(Engine::Object& cell, int index) const {
    if (index < 0 || index >= CellCount()) return;
    const LevelModel& m = _Data[static_cast<std::size_t>(index)];
    Engine::Object* text = cell.Find("Views/LevelText");
    Engine::Object* padlock = cell.Find("Views/Padlock");
    Engine::Object* checkmark = cell.Find("Views/Checkmark");
    if (text) {
        // Parts are set for both states, not just switched on, so a cell that showed another model
        // before keeps nothing of it.
        text->SetShown(!m.locked);
        if (auto* field = text->Get<Engine::Text>()) {
            field->SetText(m.level);
            field->SetColor(m.locked || m.finished ? Palette::PanelText : Palette::PrimaryButtonText);
        }
    }
    if (Engine::Object* locked = cell.Find("Views/LockedText")) {
        locked->SetShown(m.locked);
        if (auto* field = locked->Get<Engine::Text>()) field->SetText(m.level);
    }
    if (padlock) padlock->SetShown(m.locked);
    if (checkmark) checkmark->SetShown(m.finished);
    // The plate tells open (ink blue), finished (white) and locked (grey) apart.
    if (auto* plate = cell.Get<Engine::Image>()) {
        plate->SetColor(m.locked ? Palette::SecondaryButton : m.finished ? Palette::ButtonFace : Palette::PrimaryButton);
    }
    if (auto* button = cell.Get<LevelButton>()) {
        button->seed = m.seed;
        // The level follows from the position: index 0 starts level 1.
        button->level = index + 1;
    }
}
