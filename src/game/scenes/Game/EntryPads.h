#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/board/Board.h"
#include "core/puzzle/BoardSize.h"
#include "game/scenes/Game/BoardFit.h"
#include "game/scenes/Game/KeyPadDock.h"
#include "game/scenes/Game/board/Field.h"
#include "game/scenes/Game/pads/KeyPad.h"
#include "game/scenes/Game/pads/NotePad.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// The two pads the player enters a cell with, on the screen canvas: the
// key pad of the board size, made once, and the note pad of the display's
// orientation, made anew at every layout. Their controls run the actions
// given with the key pad; the note toggles show the notes of the selected
// cell.
class EntryPads {
public:
    // What the pads' controls run.
    struct Actions {
        std::function<void()> close;
        // Entry k enters the number k + 1.
        std::array<std::function<void()>, Board::MaxNumber> numbers;
        std::function<void()> erase;
        std::function<void()> eraseNotes;
        std::function<void()> setAllNotes;
        // Entry k runs when the toggle of the number k + 1 changes.
        std::array<std::function<void(bool)>, NotePad::NumOfToggleButtons> notes;
    };

    // The key pad from prefab under canvas, its buttons of the board's
    // numbers, the erase and the close button wired to actions, which the
    // note pads made later are wired to as well. Logs an error when the
    // prefab or the canvas is missing.
    void CreateKeyPad(const Engine::Template& prefab, Engine::Object* canvas, BoardSize size, Actions padActions);
    // Destroys the note pad and makes one from prefab under canvas (none
    // without either), shown as the old one was, wired, with the toggles of
    // the board's numbers only.
    void ReplaceNotePad(const Engine::Template& prefab, Engine::Object* canvas, BoardSize size);

    // The key pad pops up over everything else on the canvas (the note pad
    // and the buttons it may reach over), the note toggles set from notes,
    // then the note pad is shown; panels opened later still cover them.
    void Open(const std::vector<bool>& notes);
    void Close();
    void HideKeyPad();
    bool KeyPadShown() const;
    // Whether the pointer is held on the key pad.
    bool KeyPadHeld() const;

    // Sets the note toggles from notes; a toggle whose state changes runs
    // its change action.
    void SetNoteToggles(const std::vector<bool>& notes);
    // Every note toggle on (or off), each running its change action.
    void SetAllNoteToggles(bool on);
    bool NoteToggleOn(int index) const;
    // Flips the toggle of index with its change action.
    void FlipNoteToggle(int index);
    // Every toggle off, without change actions.
    void ResetNotePad();
    void Localize();

    // The placing itself is the fit's (see BoardFit): the key pad at the
    // cell in its grid at full size, or docked off the board (KeyPadDock).
    void PlaceKeyPad(const BoardFit& fit, const Field& cell);
    void DockKeyPad(const KeyPadDock::Scene& scene);
    void PlaceNotePadAbove(const BoardFit& fit, const Engine::Object& upperLine);
    void PlaceNotePadBeside(const BoardFit& fit, const Engine::Object& line, bool right);

    Engine::Object* KeyPadObject() const { return keyPadObject.Get(); }
    KeyPad* CurrentKeyPad() const { return keyPad.Get(); }
    Engine::RectTransform* KeyPadCloseButtonRect() const { return keyPadCloseButtonRect.Get(); }
    Engine::Object* NotePadObject() const { return notePadObject.Get(); }
    NotePad* CurrentNotePad() const { return notePad.Get(); }

private:
    void WireNotePad(BoardSize size);
    Engine::Toggle* Toggle(int index) const;

    Actions actions;
    Engine::Ref<Engine::Object> keyPadObject;
    Engine::Ref<KeyPad> keyPad;
    Engine::Ref<Engine::RectTransform> keyPadCloseButtonRect;
    Engine::Ref<Engine::Object> notePadObject;
    Engine::Ref<NotePad> notePad;
};
