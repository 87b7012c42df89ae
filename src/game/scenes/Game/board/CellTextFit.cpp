#include "game/scenes/Game/board/CellTextFit.h"

#include <algorithm>
#include <cmath>

#include "game/GameLayout.h"
#include "platform/engine/WorldText.h"

namespace {

// DejaVu's metrics in font sizes: the ascent (the top of a line's box down
// to the baseline), the height of its digits, and how far below the top of
// a clue's line its parentheses reach.
constexpr float Ascent = 0.93f;
constexpr float DigitHeight = 0.73f;
constexpr float ClueInkBottom = 1.07f;
// The notes' font in pixels: at least this, from size 7 on this share of
// a cell (smaller boards keep theirs), and never smaller than the floor
// when a clue of ClueLegiblePixels leaves them less room.
constexpr float PreferredNotePixels = 10;
constexpr float LargeBoardNoteShare = 0.235f;
constexpr float MinNotePixels = 6;
// A clue keeps this font size in pixels (its digits about 10 high) where
// its share of the cell allows, whatever room the notes would like.
constexpr float ClueLegiblePixels = 14;
// In a cell too small for both, the notes keep their floor (digits 7 high)
// as far as they can: the clue of a cell that holds notes gives way, down to
// its own floor (digits about 6 high), and only then do the notes shrink
// further; the clue of a cell without notes keeps its size.
constexpr float NoteFloorPixels = 10;
constexpr float ClueFloorPixels = 8;
// Pixels between the clue's ink and the notes'.
constexpr float InkGap = 1.5f;
// The notes' ink ends this many pixels above the text area's bottom.
constexpr float BottomClearance = 1;

// The lines of notes at a font size in pixels: a line's digits and a gap of
// two pixels, anti-aliased edges included. Small digits are hinted to whole
// pixels, so one blank row parts their lines.
float LinePitchPixels(float fontPixels) {
    return std::round(DigitHeight * fontPixels) + 2;
}
float InkHeight(float fontPixels, int lines) {
    return static_cast<float>(lines - 1) * LinePitchPixels(fontPixels) + DigitHeight * fontPixels;
}

}  // namespace

CellTextFit::CellTextFit(int boardSize, float cellPixels) {
    const float c = std::max(cellPixels, 1.0f);
    const int lines = (boardSize + 2) / 3;
    const float share = boardSize > 6 ? LargeBoardNoteShare : GameLayout::NoteFontSizeFor(boardSize);
    float notePixels = std::round(std::max(PreferredNotePixels, share * c));
    const float bottom = GameLayout::TextAreaBottom * c - BottomClearance;
    const float clueTop = GameLayout::ClueTopInset * c;
    // The clue takes the room the preferred notes leave, up to its share,
    // and keeps its legible size where the share allows.
    const float room = std::floor((bottom - InkHeight(notePixels, lines) - InkGap - clueTop) / ClueInkBottom);
    const float clueShare = GameLayout::ClueFontSizeFor(boardSize) * c;
    const float cluePixels = std::min(clueShare, std::max(room, ClueLegiblePixels));
    float besideNotes = cluePixels;
    auto below = [&] { return clueTop + ClueInkBottom * besideNotes + InkGap; };
    auto fits = [&] { return below() + InkHeight(notePixels, lines) <= bottom; };
    // Notes that do not fit under it shrink, down to their floor; then the
    // clue beside them gives way, and last they shrink further.
    while (notePixels > NoteFloorPixels && !fits()) notePixels -= 1;
    if (!fits()) {
        // A pixel more apart: the clue box and its ink land on whole pixels.
        const float left =
            std::floor((bottom - InkHeight(notePixels, lines) - InkGap - 1 - clueTop) / ClueInkBottom);
        besideNotes = std::min(cluePixels, std::max(left, ClueFloorPixels));
    }
    while (notePixels > MinNotePixels && !fits()) notePixels -= 1;
    // They stand in the middle of the room under the clue.
    const float inkHeight = InkHeight(notePixels, lines);
    const float inkTop = below() + std::max(0.0f, bottom - below() - inkHeight) / 2;
    clueFont = cluePixels / c;
    clueFontBesideNotes = besideNotes / c;
    noteFont = notePixels / c;
    notePitch = LinePitchPixels(notePixels) / notePixels;
    noteInkTop = inkTop / c;
}

void CellTextFit::ApplyToClue(Engine::Object& clue, bool besideNotes) const {
    LayOutClue(clue, besideNotes ? clueFontBesideNotes : clueFont);
}

void CellTextFit::LayOutClue(Engine::Object& clue, float fontSize) {
    Engine::WorldText* text = clue.GetInChildren<Engine::WorldText>();
    if (!text || clue.ChildCount() == 0) return;
    // The root sits ClueAnchorAbove world units above the cell centre, so
    // the cell's top edge is half a pitch less that above it and its left
    // edge half a pitch to the left. A wide clue may use the cell up to a
    // thin margin on its right.
    const float pitch = GameLayout::CellPitch;
    const float width = (1 - GameLayout::ClueLeftInset - GameLayout::ClueRightInset) * pitch;
    const float height = GameLayout::ClueBoxHeight * fontSize * pitch;
    const float top = pitch / 2 - GameLayout::ClueAnchorAbove - GameLayout::ClueTopInset * pitch;
    clue.Child(0).SetLocalPosition(
        {(GameLayout::ClueLeftInset - GameLayout::ClueRightInset) / 2 * pitch, top - height / 2, 0});
    text->SetFontSize(fontSize * pitch);
    text->SetBoxSize({width, height});
}

void CellTextFit::ApplyToNotes(Engine::Object& notes) const {
    Engine::WorldText* text = notes.GetInChildren<Engine::WorldText>();
    if (!text || notes.ChildCount() == 0) return;
    // The box's top lies the font's ascent less a digit's height above the
    // digits' ink; a block three characters wide, centred across the cell,
    // its lines flush left so the candidates stand in columns.
    const float pitch = GameLayout::CellPitch;
    const float size = noteFont * pitch;
    const float boxTop = (0.5f - noteInkTop) * pitch + (Ascent - DigitHeight) * size;
    const float height = (2 * notePitch + 1.3f) * size;
    notes.Child(0).SetLocalPosition({0, boxTop - height / 2, 0});
    text->SetFontSize(size);
    text->SetLinePitch(notePitch);
    text->SetAlignment(Engine::Align::TopLeft);
    text->SetBoxSize({3 * GameLayout::NoteAdvance * size + 0.01f * pitch, height});
}
