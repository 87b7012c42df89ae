#pragma once

#include "platform/engine/Template.h"

// The information, credits and rating panel templates. Each instance is a
// full-screen object to put under a screen canvas (keeping its local layout):
// a dim backdrop that takes every press, with a card in the middle.
Engine::Template InfoScreenTemplate();
Engine::Template CreditsTemplate();
Engine::Template RatingPanelTemplate();
