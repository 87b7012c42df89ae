#pragma once

#include "platform/engine/Template.h"

// The statistics panel template: a full-screen object to put under a screen
// canvas (keeping its local layout), a dim backdrop that takes every press
// with a card holding the six size toggles and the size's figures.
Engine::Template StatisticsTemplate();
