/*
 * Creates the key pad and the note pad, connects their controls to one shared set of actions, and
 * shows, hides and places them together. CreateKeyPad has to come first, since it stores the
 * actions that each later note pad is wired with. The pads are held through references that may be
 * empty, and the methods check them, so a missing pad turns a call into no action or a false
 * answer. Positions are worked out by BoardFit or KeyPadDock, which are handed the pad's
 * rectangle.
 */
#include "game/scenes/Game/EntryPads.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/services/Services.h"
#include "platform/engine/Button.h"
#include "platform/engine/Toggle.h"

namespace {


// Adds to whatever the button already runs, unlike ReplaceClick; a null button is skipped.
void AddClick(Engine::Button* button, const std::function<void()>& action) {
    if (button) button->ClickActions().Add(action);
}

// A note pad is made anew from its template, whose controls may bring
// actions of their own: the pad's action replaces them.
void ReplaceClick(Engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    button->ClickActions().RemoveAll();
    button->ClickActions().Add(action);
}

}  // namespace

void EntryPads::CreateKeyPad(const Engine::Template& prefab, Engine::Object* canvas, BoardSize size,
                             Actions padActions) {
    // Stored before the check below, so note pads can still be wired when the key pad cannot be
    // made.
    actions = std::move(padActions);
    if (!prefab || !canvas) {
        Services::Logger().Error("The game scene lacks the key pad of size " + std::to_string(size.Value()));
        return;
    }
    Engine::Object& object = prefab.Instantiate(canvas, true);
    keyPadObject = object;
    keyPad = object.Get<KeyPad>();
    if (!keyPad) return;
    Engine::Button* close = keyPad->CloseButton();
    keyPadCloseButtonRect = close ? close->Owner().Get<Engine::RectTransform>() : nullptr;
    AddClick(close, actions.close);
    AddClick(keyPad->EraseButton(), actions.erase);
    const auto& numbers = keyPad->NumberButtons();
    // The smallest of the three counts keeps both index accesses in range. With size 6 and at
    // least six buttons and actions, buttons 0 to 5 are wired to enter 1 to 6.
    const std::size_t count =
        std::min({numbers.size(), actions.numbers.size(), static_cast<std::size_t>(size.Value())});
    for (std::size_t k = 0; k < count; ++k) AddClick(numbers[k].Get(), actions.numbers[k]);
}

void EntryPads::ReplaceNotePad(const Engine::Template& prefab, Engine::Object* canvas, BoardSize size) {
    bool shown = false;
    if (Engine::Object* old = notePadObject.Get()) {
        // The state is read before hiding the old pad, because the new one takes it over; a
        // replacement during entry thus leaves the pad open.
        shown = old->Shown();
        old->SetShown(false);
        old->Destroy();
    }
    // Cleared before the early return, so without a template or canvas the class holds no note pad
    // instead of the destroyed one.
    notePadObject.Reset();
    notePad.Reset();
    if (!canvas || !prefab) return;
    Engine::Object& object = prefab.Instantiate(canvas, true);
    notePadObject = object;
    notePad = object.Get<NotePad>();
    if (notePad) WireNotePad(size);
    object.SetShown(shown);
}

// Needs a note pad; the caller checks that.
void EntryPads::WireNotePad(BoardSize size) {
    ReplaceClick(notePad->eraseButton.Get(), actions.eraseNotes);
    ReplaceClick(notePad->setAllButton.Get(), actions.setAllNotes);
    ReplaceClick(notePad->closeButton.Get(), actions.close);
    for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) {
        Engine::Toggle* toggle = Toggle(k);
        if (!toggle) continue;
        // Only the toggles of the board's numbers stay.
        if (k >= size.Value()) toggle->Owner().SetShown(false);
        // Hidden toggles are wired too, since SetAllNoteToggles and FlipNoteToggle reach them by
        // index regardless of the board size.
        toggle->ChangeActions().RemoveAll();
        toggle->ChangeActions().Add(actions.notes[static_cast<std::size_t>(k)]);
    }
}

// Gives null for a missing pad, an index out of range or an empty slot, so callers need just one
// check.
Engine::Toggle* EntryPads::Toggle(int index) const {
    if (!notePad || index < 0 || index >= NotePad::NumOfToggleButtons) return nullptr;
    return notePad->toggleButtons[static_cast<std::size_t>(index)].Get();
}

void EntryPads::Open(const std::vector<bool>& notes) {
    // Being the last sibling draws the key pad over the others on the canvas. It is done at each
    // opening, as a note pad made in the meantime is added after it.
    if (Engine::Object* pad = keyPadObject.Get()) pad->SetAsLastSibling();
    Engine::Object::SetShown(keyPadObject.Get(), true);
    SetNoteToggles(notes);
    Engine::Object::SetShown(notePadObject.Get(), true);
}

void EntryPads::Close() {
    Engine::Object::SetShown(notePadObject.Get(), false);
    Engine::Object::SetShown(keyPadObject.Get(), false);
}

void EntryPads::HideKeyPad() { Engine::Object::SetShown(keyPadObject.Get(), false); }

bool EntryPads::KeyPadShown() const { return keyPadObject && keyPadObject->Shown(); }

bool EntryPads::KeyPadHeld() const { return keyPad && keyPad->IsSelected(); }

void EntryPads::SetNoteToggles(const std::vector<bool>& notes) {
    // Bounded by both lengths: a list shorter than the toggles leaves the remaining ones as they
    // are.
    const int count = std::min(static_cast<int>(notes.size()), NotePad::NumOfToggleButtons);
    for (int k = 0; k < count; ++k) {
        if (Engine::Toggle* toggle = Toggle(k)) toggle->SetIsOn(notes[static_cast<std::size_t>(k)]);
    }
}

void EntryPads::SetAllNoteToggles(bool on) {
    for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) {
        if (Engine::Toggle* toggle = Toggle(k)) toggle->SetIsOn(on);
    }
}

bool EntryPads::NoteToggleOn(int index) const {
    const Engine::Toggle* toggle = Toggle(index);
    return toggle && toggle->IsOn();
}

void EntryPads::FlipNoteToggle(int index) {
    // Goes through SetIsOn like a press would, so the change action updates the notes.
    if (Engine::Toggle* toggle = Toggle(index)) toggle->SetIsOn(!toggle->IsOn());
}

void EntryPads::ResetNotePad() {
    if (notePad) notePad->ResetPad();
}

void EntryPads::Localize() {
    if (notePad) notePad->Localize();
}

void EntryPads::PlaceKeyPad(const BoardFit& fit, const Field& cell) {
    Engine::RectTransform* rect = keyPadObject ? keyPadObject->Get<Engine::RectTransform>() : nullptr;
    if (!rect) return;
    // A pad docked before comes back to its grid at full size.
    if (keyPad && keyPad->CurrentShape() != KeyPad::Shape::Grid) keyPad->SetShape(KeyPad::Shape::Grid);
    // The scale is set back before the fit runs, so a size left by docking does not carry into the
    // placing.
    keyPadObject->SetLocalScale({1, 1, 1});
    fit.PlaceKeyPad(*rect, keyPadCloseButtonRect.Get(), cell);
}

void EntryPads::DockKeyPad(const KeyPadDock::Scene& scene) {
    Engine::RectTransform* rect = keyPadObject ? keyPadObject->Get<Engine::RectTransform>() : nullptr;
    // Docking needs the pad component as well as its rectangle, while placing at a cell manages
    // with the rectangle alone.
    if (rect && keyPad) KeyPadDock::Place(*keyPad, *rect, scene);
}

void EntryPads::PlaceNotePadAbove(const BoardFit& fit, const Engine::Object& upperLine) {
    // The rectangle is the one the note pad names itself, not one looked up on its object as for
    // the key pad.
    if (Engine::RectTransform* rect = notePad ? notePad->rectTransform.Get() : nullptr)
        fit.PlaceNotePadAbove(*rect, upperLine);
}

void EntryPads::PlaceNotePadBeside(const BoardFit& fit, const Engine::Object& line, bool right) {
    if (Engine::RectTransform* rect = notePad ? notePad->rectTransform.Get() : nullptr)
        fit.PlaceNotePadBeside(*rect, line, right);
}
