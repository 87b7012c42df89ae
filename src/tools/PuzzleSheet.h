#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZemraTool {

// A printable document of puzzles: pages of paper size holding PerPage()
// puzzles each, in a table of slots filled row by row (1: one, 2: two
// stacked, 4: two by two, 6: two across and three down). Every page has a
// title line and its page number. Under each grid stand its label (e.g.
// "Puzzle 3" or "Level 17"), its size ("6x6") and its seed. With
// Solutions() the same pages follow once more, with the solution digits
// filled in.
//
// The board is drawn as the game draws it: faint lines between cells, one
// stroked outline path per cage (the thick borders), a thicker frame and the
// cage's clue text (Cage::GetClueText) in bold at the top left of its first
// cell. All of it is vector paths and text, so it prints sharp at any size.
//
// A PDF has one page per page. An SVG cannot hold pages: there they stand
// one below the other on a single canvas of paper width.
//
// The puzzles are built here; the drawing is done by the sheet printer
// module (PrintModule.h), which Write opens on its first use.
class PuzzleSheet {
public:
    enum class Paper { A4, Letter };
    enum class Format { Pdf, Svg };
    // Receives the document's bytes in order; false stops the writing.
    using Sink = std::function<bool(const unsigned char* data, std::size_t length)>;

    // The puzzle counts a page can hold.
    static bool IsPerPage(int count) { return count == 1 || count == 2 || count == 4 || count == 6; }

    // Throws std::invalid_argument for a per-page count IsPerPage refuses.
    PuzzleSheet(Paper paper, int perPage);

    Paper GetPaper() const { return paper; }
    int PerPage() const { return perPage; }
    bool Solutions() const { return solutions; }
    void SetSolutions(bool value) { solutions = value; }

    // Adds the puzzle of (size, seed) under the given label. Throws
    // std::invalid_argument for a size outside 4..9.
    void Add(int size, std::int32_t seed, std::string label);
    std::size_t Count() const { return puzzles.size(); }

    // Pages of puzzles, and of the whole document (the solutions double it).
    int PuzzlePages() const;
    int PageCount() const { return solutions ? 2 * PuzzlePages() : PuzzlePages(); }

    // Opens the sheet printer module unless it is open. Throws
    // std::runtime_error naming the places tried when it is missing or
    // refused.
    static void LoadPrinter();

    // Writes the whole document. Throws std::runtime_error when there is no
    // puzzle, when the printer module cannot be loaded, when the sink
    // refuses bytes or when drawing fails.
    void Write(Format format, const Sink& sink) const;

    // Frees the font caches that cairo and fontconfig keep for the process
    // (so leak checkers see none); the next Write builds them again. Call it
    // once no sheet is being written. Nothing to do while the printer module
    // is not open.
    static void ReleaseFontCaches();

private:
    // A puzzle as the printer module takes it (ZemraPrint::Puzzle).
    struct Entry {
        int size = 0;
        std::int32_t seed = 0;
        std::string label;
        std::vector<int> cageOf;
        std::vector<int> firstCells;
        std::vector<std::string> clues;
        std::vector<int> solution;
    };

    Paper paper;
    int perPage;
    bool solutions = false;
    std::vector<Entry> puzzles;
};

}  // namespace ZemraTool
