#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Ref.h"

// One cell of the game board: the number the player entered and the notes
// (pencil marks), kept in step with the cell's three scene objects, the
// background picture, the number text and the note text. A plain object
// owned by ZemraGame; the scene objects belong to the scene and are only
// referenced.
class Field {
public:
    // Entry k is the text shown for the number k + 1.
    static std::array<std::string, 9> NumberStrings;
    // The largest number a cell takes (class-wide, not a constant).
    static int MaxValue;
    static constexpr int MinValue = 0;

    // background carries the Picture, text and noteText a WorldText each.
    // The cell starts empty (Value 0) with puzzleSize notes, all off.
    Field(Engine::Object& background, Engine::Object& text, Engine::Object& noteText, int puzzleSize);

    int Value() const { return _value; }
    // Numbers above MaxValue (or without an entry in NumberStrings) or below
    // 0 become 0 (empty). A number hides the
    // note text; an empty cell shows it again when it has any text. The
    // notes themselves never change here.
    void SetValue(int v);

    // The colour of the number text.
    void SetNumberColor(Engine::Color color);

    // Rebuilds the note text from Notes: per number k + 1 its digit when
    // noted, else "•", a line break after every third entry; empty when
    // erase is set. Shown only while the cell holds no number.
    void UpdateNoteText(bool erase);

    // The background object: its position is the cell centre, its local
    // scale the extent used for hit-testing.
    Engine::Object* Transform() const { return transform.Get(); }
    // The background picture whose colour shows the cell state.
    Engine::Picture* Sprite() const { return sprite.Get(); }
    Engine::Object* Text() const { return text.Get(); }
    Engine::Object* NoteText() const { return noteText.Get(); }

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }

    // Notes()[k]: the number k + 1 is noted as a candidate.
    std::vector<bool>& Notes() { return notes; }
    const std::vector<bool>& Notes() const { return notes; }

    // The cell shows its note text: it holds no number and has notes.
    bool ShowsNotes() const;

    // The texts currently shown (empty for an absent text object).
    std::string NumberText() const;
    std::string NoteTextString() const;

private:
    int _value = 0;
    Engine::Ref<Engine::Object> transform;
    Engine::Ref<Engine::Picture> sprite;
    Engine::Ref<Engine::Object> text;
    Engine::Ref<Engine::Object> noteText;
    bool isSelected = false;
    std::vector<bool> notes;
};
