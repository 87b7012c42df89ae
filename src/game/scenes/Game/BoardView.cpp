/*
 * Brings the fields, counters and pads in line with the board after a move. A BoardChange says
 * which cells and parts to redraw, while the numbers, notes, marks and counts are read from the
 * board itself, which must therefore already hold the new state. Show is the step-by-step path and
 * ShowAll refills the numbers and notes of the whole board. Both aids are painted over these
 * results from the stored aid settings, so they follow the other colouring.
 */
#include "game/scenes/Game/BoardView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/AudioManager.h"
#include "platform/engine/Picture.h"

namespace {

// Without an audio manager the view still draws, silently.
void PlaySound(const std::string& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

// The board, fields, pads and HUD are held by reference and must outlive the view. Because the
// vector itself is referenced, fields put into it after construction are seen too.
BoardView::BoardView(const Board& board, std::vector<Field>& fields, EntryPads& pads, const HudTemplates::Hud& hud,
                     Colors colors, Requests requests)
    : board(board), fields(fields), pads(pads), hud(hud), colors(colors), requests(std::move(requests)) {}

// The order matters where steps touch the same thing. Old marks are cleared before new ones are
// painted, and the pads are closed before a new selection opens them, so one change can leave a
// cell and select the next.
void BoardView::Show(const BoardChange& change) {
    if (change.HintCounterChanged()) {
        HudTemplates::ShowCounter(hud.hintButtonNumberText.Get(), hud.hintButtonInfinitySymbol.Get(),
                                  hud.hintButtonGroup.Get(), board.HintsLimited(), board.HintsLeft());
    }
    if (change.ErrorViewCounterChanged()) {
        HudTemplates::ShowCounter(hud.errorButtonNumberText.Get(), hud.errorButtonInfinitySymbol.Get(),
                                  hud.errorButtonGroup.Get(), board.ErrorViewsLimited(), board.ErrorViewsLeft());
    }
    if (change.PadsClosed()) pads.Close();
    if (change.Unselected()) ShowUnselected(change.Deselected());
    if (change.Entered()) ShowEntry(*change.Entered());
    for (const BoardCell cell : change.NotesRemoved()) ShowNotes(cell, std::nullopt);
    if (change.MarksCleared()) {
        for (const Field& field : fields) SetColor(field, colors.unselected);
    }
    if (change.Completed() && requests.finish) requests.finish();
    if (change.EntryTried()) pads.Close();
    if (change.MarksShown()) ShowMarks();
    if (change.Noted()) ShowNotes(*change.Noted(), change.AllNotes());
    if (change.Selected()) ShowSelected(*change.Selected());
    // One entry can create or end a repeat in other cells, so the number colours of the whole
    // board are redone, not just the entered cell's.
    if (aids.repeatedNumbers && change.Entered()) ShowRepeated();
    // Runs last because the steps above paint cells plain, which would wipe the tint of a cell in
    // the selected units.
    if (aids.units) ShowUnits();
}

void BoardView::ShowAll() {
    const int size = board.Size();
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) FieldAt({x, y}).SetValue(board.Number(x, y));
    }
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Field& field = FieldAt({x, y});
            field.Notes() = board.Notes(x, y);
            const std::vector<bool>& notes = field.Notes();
            field.UpdateNoteText(std::none_of(notes.begin(), notes.end(), [](bool noted) { return noted; }));
        }
    }
    if (aids.repeatedNumbers) ShowRepeated();
}

void BoardView::ShowAids(Aids shown) {
    const Aids before = aids;
    aids = shown;
    // The earlier setting counts as well: an aid going from on to off needs one more pass to put
    // the ordinary colours back. An aid off both before and after costs nothing.
    if (aids.repeatedNumbers || before.repeatedNumbers) ShowRepeated();
    if (aids.units || before.units) ShowUnits();
}

void BoardView::ShowRepeated() {
    for (int x = 0; x < board.Size(); ++x) {
        for (int y = 0; y < board.Size(); ++y) {
            const bool repeated = aids.repeatedNumbers && board.Repeated(x, y);
            FieldAt({x, y}).SetNumberColor(repeated ? colors.repeatedNumber : colors.number);
        }
    }
}

void BoardView::ShowUnits() {
    for (int x = 0; x < board.Size(); ++x) {
        for (int y = 0; y < board.Size(); ++y) {
            // The selected cell and marked cells keep the colour they have; painting them here
            // would hide the selection or the error view's result.
            if (BoardCell(x, y) == board.Selection() || board.MarkAt(x, y) != Board::Mark::None) continue;
            const bool tinted = aids.units && board.InSelectedUnits(x, y);
            SetColor(FieldAt({x, y}), tinted ? colors.units : colors.unselected);
        }
    }
}

Field& BoardView::FieldAt(BoardCell cell) {
    // The cell must lie on the board. On a board of size 6, cell (2, 3) is field 2 * 6 + 3 = 15.
    return fields[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(board.Size()) +
                  static_cast<std::size_t>(cell.y)];
}

void BoardView::SetColor(const Field& field, Engine::Color color) {
    if (Engine::Picture* sprite = field.Sprite()) sprite->SetColor(color);
}

void BoardView::ShowUnselected(std::optional<BoardCell> cell) {
    // The note toggles are reset even when no cell is given, so they don't carry over to the next
    // selection.
    pads.ResetNotePad();
    if (!cell) return;
    Field& field = FieldAt(*cell);
    SetColor(field, colors.unselected);
    field.SetIsSelected(false);
}

void BoardView::ShowEntry(BoardCell cell) {
    Field& field = FieldAt(cell);
    field.SetValue(board.Number(cell.x, cell.y));
    field.SetIsSelected(false);
    SetColor(field, colors.unselected);
    PlaySound(AudioManager::Key);
}

void BoardView::ShowMarks() {
    for (int x = 0; x < board.Size(); ++x) {
        for (int y = 0; y < board.Size(); ++y) {
            const Board::Mark mark = board.MarkAt(x, y);
            // Cells without a mark are left alone, so this adds colours but takes none away; the
            // clearing step in Show does that.
            if (mark != Board::Mark::None)
                SetColor(FieldAt({x, y}), mark == Board::Mark::Right ? colors.valid : colors.error);
        }
    }
}

void BoardView::ShowNotes(BoardCell cell, std::optional<bool> all) {
    Field& field = FieldAt(cell);
    field.Notes() = board.Notes(cell.x, cell.y);
    // Setting every note sets every toggle too, each running its change
    // action; the cell's note text is empty once every note is off.
    if (all) pads.SetAllNoteToggles(*all);
    // True only when all holds false. With no value, as after a single note or a removal, and with
    // true, the argument is false.
    field.UpdateNoteText(all && !*all);
}

void BoardView::ShowSelected(BoardCell cell) {
    Field& field = FieldAt(cell);
    // The toggles are set from the field's own notes, so those must already match the board's.
    pads.Open(field.Notes());
    SetColor(field, colors.selected);
    field.SetIsSelected(true);
    PlaySound(AudioManager::Selection);
    // Asked for last, once the pads are open and the field is marked as selected.
    if (requests.placePads) requests.placePads();
}
