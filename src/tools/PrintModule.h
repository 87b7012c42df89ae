#pragma once

// The sheet printer module (zemra-print.so): the cairo drawing of the puzzle
// sheets, a plain shared object that zemra-puzzle opens only when it prints,
// so that its other commands start without loading cairo and its fonts.
//
// Both sides share only what this header describes: plain data (no class of
// the core crosses over, the module does not link the core) and three
// extern "C" entry points, found with dlsym. The caller checks
// ZemraPrintInterface() against InterfaceVersion before it uses the others,
// so a module of another build is refused instead of misreading the data:
// any change to the data or the entry points raises InterfaceVersion.
#include <cstddef>
#include <cstdint>

namespace ZemraPrint {

inline constexpr int InterfaceVersion = 1;

enum class Paper : int { A4 = 0, Letter = 1 };
enum class Format : int { Pdf = 0, Svg = 1 };

// One puzzle of the document, as the board shows it. Cells are numbered row
// by row (row * size + column); cages by their index, 0..cageCount-1.
struct Puzzle {
    int size;                    // 4..9
    std::int32_t seed;           // shown in the caption
    const char* label;           // e.g. "Puzzle 3" or "Level 17"
    const int* cageOf;           // size * size entries: the cage of each cell
    int cageCount;
    const int* firstCells;       // cageCount entries: where the clue stands, -1 for none
    const char* const* clues;    // cageCount entries: the clue texts, UTF-8
    const int* solution;         // size * size digits, row by row
};

// Receives the document's bytes in order; 0 refuses them and stops the writing.
using SinkFunction = int (*)(void* closure, const unsigned char* data, std::size_t length);

struct Document {
    Paper paper;
    Format format;
    int perPage;     // 1, 2, 4 or 6
    int solutions;   // non-zero: the pages once more with the digits
    const Puzzle* puzzles;
    std::size_t puzzleCount;
    SinkFunction sink;
    void* sinkClosure;
};

// The entry points as the caller holds them.
using InterfaceFunction = int (*)();
using WriteFunction = int (*)(const Document* document, char* error, std::size_t errorSize);
using ReleaseFunction = void (*)();

inline constexpr const char* InterfaceSymbol = "ZemraPrintInterface";
inline constexpr const char* WriteSymbol = "ZemraPrintWrite";
inline constexpr const char* ReleaseSymbol = "ZemraPrintReleaseFontCaches";

}  // namespace ZemraPrint

extern "C" {
// The InterfaceVersion the module was built with.
int ZemraPrintInterface();
// Writes the whole document to its sink. Returns 0 when it is written;
// otherwise 1, with a one-line message in error (cut to errorSize - 1 bytes).
int ZemraPrintWrite(const ZemraPrint::Document* document, char* error, std::size_t errorSize);
// Frees the font caches cairo and fontconfig keep for the process (so leak
// checkers see none); the next write builds them again.
void ZemraPrintReleaseFontCaches();
}
