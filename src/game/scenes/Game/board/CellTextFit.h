#pragma once

#include "platform/engine/Object.h"

// The sizes of a cell's clue and notes for the cell's size on the screen.
// The note digits must stay legible in small cells while three lines of
// them and the clue share the cell, so both are set in pixels from the
// cell's pixel size and placed by their ink rather than by the font's line
// boxes (DejaVu's ascent is about 0.93 font sizes, its digits only 0.73
// high). The notes end just above the band kept clear at the cell's bottom;
// the clue takes what is left above them, up to its share for the board size.
// Where a cell is too small for legible notes under a legible clue, a clue
// whose cell holds notes is drawn smaller than the others (ClueChanges).
class CellTextFit {
public:
    // cellPixels: one cell pitch on the screen, in pixels.
    CellTextFit(int boardSize, float cellPixels);

    // A clue object from the clue template, its label under it; besideNotes:
    // its cell shows notes.
    void ApplyToClue(Engine::Object& clue, bool besideNotes) const;
    // Whether a clue's size depends on its cell showing notes.
    bool ClueChanges() const { return clueFontBesideNotes != clueFont; }
    // The clue's label hung from its cell's top-left corner at fontSize
    // cell pitches, its box one line of the font high.
    static void LayOutClue(Engine::Object& clue, float fontSize);
    // A note object from the note template, on its cell's centre.
    void ApplyToNotes(Engine::Object& notes) const;

private:
    // Font sizes in cell pitches (the clue's in a cell without notes and in
    // one with them), the notes' lines apart in note font sizes, and the top
    // of the note digits' ink below the cell's top.
    float clueFont = 0;
    float clueFontBesideNotes = 0;
    float noteFont = 0;
    float notePitch = 0;
    float noteInkTop = 0;
};
