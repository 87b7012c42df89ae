#pragma once

#include "platform/engine/Template.h"

// The panel templates of the game scene and the menus. Each instance is a
// full-screen object to put under a screen canvas (keeping its local layout):
// a dim backdrop that takes every press, with a card in the middle.
Engine::Template PausePanelTemplate();
Engine::Template InputDialogTemplate();
Engine::Template WinningPanelTemplate();
Engine::Template OptionsTemplate();
Engine::Template ResetGamePanelTemplate();
Engine::Template InstructionsTemplate();
