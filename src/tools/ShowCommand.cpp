// zemra-puzzle show: the puzzle as a text board with cage borders, each
// cage's clue in its first cell and, on request, the solution values.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "CommandRegistry.h"
#include "ToolArgs.h"
#include "core/puzzle/ZemraGenerator.h"

namespace ZemraTool {

namespace {

// Width of a board cell between two walls, in display columns. The border runs and both text lines
// of a row use it, so walls line up only while a cell's text stays within it.
constexpr int kCellWidth = 8;  // fits the longest clue, "5184 (×)"

// Display columns of UTF-8 text: one per code point.
int Columns(std::string_view text) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx and are skipped, so a multi-byte
    // character counts once: "5184 (×)" is 9 bytes but 8 columns.
    int columns = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++columns;
    return columns;
}

void AppendPadded(std::string& out, std::string_view text, int leftPad) {
    // Padding is worked out in columns, not bytes, because "×" takes two bytes. Text that is too
    // wide is written uncut with no padding after it, which would shift the rest of that line to
    // the right.
    const int pad = kCellWidth - leftPad - Columns(text);
    out.append(static_cast<std::size_t>(leftPad), ' ').append(text);
    if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
}

std::string RenderBoard(const Zemra::Problem& problem, bool withSolution) {
    const int n = problem.GetSize();
    const auto& grid = problem.GetGrid();
    const auto cageOf = [&](int r, int c) { return grid[static_cast<std::size_t>(r * n + c)]; };
    // A wall above cell (r, c) / left of cell (r, c); the square's edges are walls.
    const auto wallAbove = [&](int r, int c) {
        // The range and edge tests come first, so cageOf is reached only with both cells inside
        // the square. A column outside the square has no wall, which lets the corner test below
        // ask about c - 1 = -1 and c = n.
        return c >= 0 && c < n && (r == 0 || r == n || cageOf(r - 1, c) != cageOf(r, c));
    };
    const auto wallLeft = [&](int r, int c) {
        return r >= 0 && r < n && (c == 0 || c == n || cageOf(r, c - 1) != cageOf(r, c));
    };

    std::string out;
    for (int r = 0; r <= n; ++r) {
        for (int c = 0; c <= n; ++c) {
            // A corner is drawn where at least one of the four wall pieces meeting at this point
            // exists; inside a cage the point stays blank.
            const bool corner = wallAbove(r, c - 1) || wallAbove(r, c) || wallLeft(r - 1, c) || wallLeft(r, c);
            out += corner ? '+' : ' ';
            if (c < n) out.append(kCellWidth, wallAbove(r, c) ? '-' : ' ');
        }
        out += '\n';
        // The bottom border has no cells below it, so the board ends here: n + 1 border lines and
        // 2n text lines, 27 + 1 = 28 lines for size 9.
        if (r == n) break;
        for (int line = 0; line < 2; ++line) {
            for (int c = 0; c <= n; ++c) {
                out += wallLeft(r, c) ? '|' : ' ';
                if (c == n) break;
                const auto& cage = *problem.GetCellCages()[static_cast<std::size_t>(r * n + c)];
                if (line == 0) {
                    // Cell numbers are row-major (r * n + c), so the clue appears only in the
                    // first cell of the cage's list.
                    AppendPadded(out, cage.GetCells().front() == r * n + c ? cage.GetClueText() : "", 0);
                } else {
                    const std::string value =
                        withSolution ? std::to_string(problem.TheSolution()[static_cast<std::size_t>(r)]
                                                                           [static_cast<std::size_t>(c)])
                                     : "";
                    // The left pad is (8 - 1) / 2 = 3, so a one-digit value gets 3 spaces before
                    // it and 4 after.
                    AppendPadded(out, value, (kCellWidth - 1) / 2);
                }
            }
            out += '\n';
        }
    }
    return out;
}

int Run(bool withSolution, const Args& args) {
    ExpectCount(args, 2, "show");
    const BoardSize size = ParseSize(args[0]);
    const std::int32_t seed = ParseSeed(args[1]);

    const Zemra::ZemraGenerator generator(size.Value(), seed);
    std::string out = "Zemra " + size.Name() + ", seed " + std::to_string(seed) +
                      (withSolution ? ", with solution" : "") + "\n";
    out += RenderBoard(*generator.Problem(), withSolution);
    std::fputs(out.c_str(), stdout);
    // Output is buffered, so a failed write may only show at the flush; its result decides the
    // exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

CommandFunction Setup(CLI::App& command) {
    // The flag is filled in by the parse, after Setup has returned. The returned function holds a
    // share of the bool, so it is still there when the command runs.
    auto withSolution = std::make_shared<bool>(false);
    command.add_flag("--solution", *withSolution, "write the solution's values in the cells");
    return [withSolution](const Args& args) { return Run(*withSolution, args); };
}

const RegisterCommand registration({.name = "show",
                                    .summary = "the puzzle as a text board",
                                    .usage = {"show SIZE SEED [--solution]"},
                                    .setup = Setup});

}  // namespace

}  // namespace ZemraTool
