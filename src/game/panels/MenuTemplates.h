#pragma once

#include "platform/engine/Template.h"

// The templates of the menus: the panel to start or continue a puzzle, the
// board size selection and the loading screen. Each instance is a
// full-screen object to put under a screen canvas (keeping its local layout).
Engine::Template StartGamePanelTemplate();
Engine::Template SizeSelectionPanelTemplate();
// A full-screen overlay with the text text("GeneratePuzzle"), shown while a
// scene is being loaded; it takes every press.
Engine::Template LoadingScreenTemplate();
