#pragma once

#include "platform/engine/Template.h"

// A full-screen overlay with the text text("GeneratePuzzle"), shown while a
// scene is being loaded; it takes every press. To put under a screen canvas
// (keeping its local layout).
Engine::Template LoadingScreenTemplate();
