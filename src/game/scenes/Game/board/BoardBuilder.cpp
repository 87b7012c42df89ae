/*
 * Turns a board size and its cages into scene objects centred on the board's origin. CreateCells
 * goes first: it measures the pitch both line-drawing methods take and returns the cells whose
 * positions the clues copy. Cage cell ids run by row but the fields by column, so an index of one
 * must not be used for the other.
 */
#include "game/scenes/Game/board/BoardBuilder.h"

#include <string>

#include "platform/engine/Picture.h"
#include "platform/engine/WorldText.h"

std::vector<Field> BoardBuilder::CreateCells(Engine::Vec2& cellSize) const {
    float w = 1, h = 1;
    std::vector<Field> fieldGrid;
    fieldGrid.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // The middle index, which spreads the cells evenly around the origin: at size 4 it is 1.5, so
    // column 0 sits at -1.5 w and column 3 at 1.5 w.
    const float c = static_cast<float>(size) / 2 - 0.5f;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            Engine::Object& background = templates.field.Instantiate(&board, true);
            if (x == 0 && y == 0) {
                // The cell pitch: the template picture's extent in the world.
                if (Engine::Picture* picture = background.Get<Engine::Picture>()) {
                    Engine::Bounds bounds = picture->GetBounds();
                    w = 2 * bounds.extents.x;
                    h = 2 * bounds.extents.y;
                }
            }
            background.SetName("Field [" + std::to_string(x) + "," + std::to_string(y) + "]");
            background.SetLocalPosition({w * (static_cast<float>(x) - c), h * (c - static_cast<float>(y)), 1});
            Engine::Object& numberText = templates.numberText.Instantiate(&texts, true);
            // The texts hang under another parent, so they copy the world position, which is right
            // only once the cell has been placed.
            numberText.SetWorldPosition(background.WorldPosition());
            Engine::Object& noteText = templates.noteText.Instantiate(&texts, true);
            noteText.SetWorldPosition(background.WorldPosition());
            fieldGrid.emplace_back(background, numberText, noteText, size);
        }
    }
    cellSize = {w, h};
    return fieldGrid;
}

// The line piece is 1/32 of a cell pitch, so a scale of 32 spans one cell; a cage border's 34 runs
// one piece past both ends. position is the line's middle.
Engine::Object& BoardBuilder::MakeLine(const char* name, Engine::Vec3 scale, Engine::Vec3 position) const {
    Engine::Object& line = templates.line.Instantiate(&board, true);
    line.SetName(name);
    line.SetLocalScale(scale);
    line.SetLocalPosition(position);
    return line;
}

void BoardBuilder::DrawCageBorders(const std::vector<int>& cageIDs, Engine::Vec2 cellSize) const {
    const float w = cellSize.x, h = cellSize.y;
    const float L = -w * static_cast<float>(size) / 2;
    const float T = h * static_cast<float>(size) / 2;
    // Neither scan resets at a new column or row, so its first cell is compared with the last cell
    // of the one before, or with 0 at the start. A border left out there lies on the board's edge,
    // where DrawFrame puts its line.
    int P = 0;  // the downward scan
    int Q = 0;  // the across scan
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            const std::string name = "Line [" + std::to_string(i) + "," + std::to_string(j) + "]";
            const int down = cageIDs[static_cast<std::size_t>(j * size + i)];
            if (down != P) {
                // The top edge of the cell in row j, column i.
                MakeLine(name.c_str(), {34, lineThickness, 1},
                         {L + w * static_cast<float>(i) + w / 2, T - h * static_cast<float>(j), 0});
                P = down;
            }
            const int across = cageIDs[static_cast<std::size_t>(i * size + j)];
            if (across != Q) {
                // The left edge of the cell in row i, column j.
                MakeLine(name.c_str(), {lineThickness, 34, 1},
                         {L + w * static_cast<float>(j), T - h * static_cast<float>(i) - h / 2, 0});
                Q = across;
            }
        }
    }
}

std::vector<BoardBuilder::ClueText> BoardBuilder::CreateClueTexts(const Zemra::Problem& problem,
                                                                  const std::vector<Field>& fields) const {
    const auto side = static_cast<std::size_t>(size);
    std::vector<ClueText> clues;
    for (const auto& cage : problem.GetCages()) {
        const std::vector<int>& cells = cage->GetCells();
        // A cage without cells gets no clue, so positions in the result need not match those in
        // GetCages.
        if (cells.empty()) continue;
        const auto f = static_cast<std::size_t>(cells.front());
        Engine::Object& clue = templates.clueText.Instantiate(&texts, true);
        if (Engine::WorldText* text = clue.GetInChildren<Engine::WorldText>()) text->SetText(cage->GetClueText());
        // Cell id f lies in row f / size, column f % size.
        const std::size_t index = (f % side) * side + f / side;
        // At size 4, id 6 is row 1, column 2, so its field is at 2 * 4 + 1 = 9.
        Engine::Object* cell = fields[index].Transform();
        // CellTextFit lays out the label from a root ClueAnchorAbove over the cell's centre, so
        // this 0.4 has to agree with it.
        if (cell) clue.SetWorldPosition(cell->WorldPosition() + Engine::Vec3{0, 0.4f, 0});
        clues.push_back({Engine::Ref<Engine::Object>(&clue), index});
    }
    return clues;
}

BoardBuilder::Frame BoardBuilder::DrawFrame(Engine::Vec2 cellSize) const {
    const float n = static_cast<float>(size);
    const float L = -cellSize.x * n / 2;
    const float T = cellSize.y * n / 2;
    Frame frame;
    frame.upper = MakeLine("UpperLine", {n * 32 + 2, lineThickness, 1}, {0, T, 0});
    MakeLine("LowerLine", {n * 32, lineThickness, 1}, {0, -T, 0});
    frame.left = MakeLine("LeftLine", {lineThickness, n * 32, 1}, {L, 0, 0});
    frame.right = MakeLine("RightLine", {lineThickness, n * 32 + 2, 1}, {-L, 0, 0});
    return frame;
}
