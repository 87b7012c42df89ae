/*
 * Shows the figures of one board size and switches between sizes. Every toggle's action ends in
 * Select, which stores the mode and goes through SwitchMode to FillContent; that refreshes toggles
 * and texts together from _currentMode. OnCreate hides the panel and OnStart fills it before
 * fading in, so it never appears empty.
 */
#include "game/panels/menu/Statistics.h"

#include <span>

#include "core/services/Services.h"
#include "game/panels/parts/PanelParts.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

using PanelParts::SetText;

void Statistics::OnCreate() {
    fade.Hide(Owner());
    SetText(headline, Services::Texts().Text("Statistics"));
}

void Statistics::OnStart() {
    _currentMode = Mode::m4x4;
    FillContent();
    if (Engine::World* world = Engine::World::Current()) {
        world->SetSelected(modeButtons[0] ? &modeButtons[0]->Owner() : nullptr);
    }
    fade.FadeIn();
}

void Statistics::OnFrame() {
    if (Engine::Input::KeyPressed(Engine::Key::Escape)) CloseAction();
}

void Statistics::Select(Mode mode) {
    _currentMode = mode;
    SwitchMode(true);
}

void Statistics::Select4x4() { Select(Mode::m4x4); }
void Statistics::Select5x5() { Select(Mode::m5x5); }
void Statistics::Select6x6() { Select(Mode::m6x6); }
void Statistics::Select7x7() { Select(Mode::m7x7); }
void Statistics::Select8x8() { Select(Mode::m8x8); }
void Statistics::Select9x9() { Select(Mode::m9x9); }

void Statistics::SwitchMode(bool sound) {
    if (sound) PanelParts::PlayClick();
    FillContent();
}

void Statistics::ShowMode() {
    for (std::size_t k = 0; k < modeButtons.size(); ++k) {
        // Set without notifying, since a change action would call Select again and loop back here.
        if (modeButtons[k]) modeButtons[k]->SetIsOnWithoutNotify(k == static_cast<std::size_t>(_currentMode));
    }
}

void Statistics::FillContent() {
    ShowMode();
    // Relies on Mode and BoardSize::All() having the same order: m6x6 is 2, the third size.
    const BoardSize size = BoardSize::All()[static_cast<std::size_t>(_currentMode)];
    SetText(contentTexts[0], Services::Texts().Text("CompletedPuzzles"));
    SetText(contentTexts[1], PanelParts::Progress(size));
    // The first pair is filled above; this covers entries 2 to 9, the other four label/value
    // pairs.
    PanelParts::FillSizeStatistics(std::span(contentTexts).subspan<2, 8>(), size);
}

void Statistics::CloseAction() { fade.Close(Owner()); }
