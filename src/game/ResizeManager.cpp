#include "game/ResizeManager.h"

#include "core/data/GlobalData.h"
#include "platform/engine/Screen.h"

namespace {
ResizeManager::Resolution ScreenResolution() { return {Engine::Screen::Width(), Engine::Screen::Height()}; }
}  // namespace

void ResizeManager::OnStart() { currentResolution = ScreenResolution(); }

void ResizeManager::OnFrame() {
    if (!(ScreenResolution() == currentResolution)) RequestFrames();
}

void ResizeManager::OnFixedStep() {
    const Resolution now = ScreenResolution();
    if (now == currentResolution) return;
    currentResolution = now;
    // A copy: the action may replace or clear GlobalData::Resize while it runs.
    if (GlobalData::ResizeFunction resize = GlobalData::Resize) resize();
}
