#pragma once

#include "platform/engine/Template.h"

// The pause panel template: a full-screen object to put under a screen canvas
// (keeping its local layout), a dim backdrop that takes every press with a
// card in the middle.
Engine::Template PausePanelTemplate();
