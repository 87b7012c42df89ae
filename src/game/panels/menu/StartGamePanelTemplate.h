#pragma once

#include "platform/engine/Template.h"

// The panel to start or continue a puzzle: a full-screen object to put under
// a screen canvas (keeping its local layout).
Engine::Template StartGamePanelTemplate();
