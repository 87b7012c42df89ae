#pragma once

#include "platform/engine/Template.h"

// The board size selection: a full-screen object to put under a screen
// canvas (keeping its local layout).
Engine::Template SizeSelectionPanelTemplate();
