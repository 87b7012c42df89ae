#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Toggle.h"

// The entry pads of the game scene, each anchored at the centre of the
// screen canvas (the game places them by their anchored position). Sizes
// in canvas units (GameLayout's pad section).
namespace PadTemplates {

// The number pad of a board size (3-9): one key per number and an erase
// key in a compact grid, on a card whose object carries a KeyPad; a round
// close button centred on the card's top-right corner. Every key, the
// card and the close button carry a UIElementSelected.
Engine::Template KeyPadTemplate(int size);
// The portrait note pad: a wide bar with the headline "Notes", the set-all,
// erase-all and close buttons over one row of the nine note toggles.
Engine::Template NotePadTopTemplate();
// The landscape note pad: a column with the headline, the toggles 3 x 3
// and the three buttons below them.
Engine::Template NotePadSideTemplate();

// PadParts.cpp: the pieces both pads are built from. Each is placed from
// its parent's top-left corner (x right, y down) with the given size.
void PlaceFromTopLeft(Engine::Object& object, float x, float y, float width, float height);
// A key: a filled light face (darkened while pressed) with a centred label.
Engine::Button& BuildKey(Engine::Object& parent, const std::string& name, const std::string& label, float textSize);
// A note toggle for the number label: paper with a rim while off, filled
// ink blue with a white number while on.
Engine::Toggle& BuildNoteToggle(Engine::Object& parent, const std::string& name, const std::string& label,
                                float textSize);
// The round close button with a cross.
Engine::Button& BuildCloseButton(Engine::Object& parent, float size);

}  // namespace PadTemplates
