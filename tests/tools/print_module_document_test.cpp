// The sheet printer module refuses faulty documents with a message and
// writes nothing; PuzzleSheet turns a refusing sink into an error and lets
// an exception of its sink through; the loader's places in their order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/PrintModule.h"
#include "tools/PrintModuleLoader.h"
#include "tools/PuzzleSheet.h"

namespace {

using ZemraTool::PrintModuleLoader;
using ZemraTool::PuzzleSheet;

// A 4x4 board of one-cell cages, its clues the solution's digits.
struct PlainBoard {
    std::vector<int> cageOf, firstCells, solution;
    std::vector<std::string> clueTexts;
    std::vector<const char*> clues;
    ZemraPrint::Puzzle puzzle{};
    std::string bytes;
    ZemraPrint::Document document{};

    PlainBoard() {
        // Each cell is a cage of its own, so cell, cage and first cell share one number from 0 to
        // 15.
        for (int cell = 0; cell < 16; ++cell) {
            cageOf.push_back(cell);
            firstCells.push_back(cell);
            // Shifts the digits by one in each row, 1 2 3 4 and then 2 3 4 1, so no digit repeats
            // in a row or column.
            solution.push_back((cell / 4 + cell % 4) % 4 + 1);
            clueTexts.push_back(std::to_string(solution.back()));
        }
        // A loop of its own, run once clueTexts has its final size: a growing vector moves its
        // strings, and pointers taken earlier could dangle.
        for (const std::string& text : clueTexts) clues.push_back(text.c_str());
        // The puzzle and the document hold plain pointers into this object, and the document also
        // holds this as its closure. A copied board would still point into the first one, so tests
        // build each board in place.
        puzzle = {4, 7, "Puzzle 1", cageOf.data(), 16, firstCells.data(), clues.data(), solution.data()};
        document = {ZemraPrint::Paper::A4, ZemraPrint::Format::Svg, 1, 1, &puzzle, 1, &Collect, this};
    }

    // A static function, because the document takes a plain function pointer; the board comes back
    // through closure. Returning 1 accepts the bytes.
    static int Collect(void* closure, const unsigned char* data, std::size_t length) {
        static_cast<PlainBoard*>(closure)->bytes.append(reinterpret_cast<const char*>(data), length);
        return 1;
    }
};

class PrintModuleTest : public ::testing::Test {
protected:
    // Cleared so that a value set in the surrounding shell does not carry into the tests.
    void SetUp() override { unsetenv("ZEMRA_PRINT_MODULE"); }
    // Leak checkers see no font cache of cairo or fontconfig.
    void TearDown() override { PuzzleSheet::ReleaseFontCaches(); }
};

TEST_F(PrintModuleTest, WritesAGoodDocumentInEitherFormat) {
    for (const auto format : {ZemraPrint::Format::Pdf, ZemraPrint::Format::Svg}) {
        PlainBoard board;
        board.document.format = format;
        char error[256] = "untouched";
        ASSERT_EQ(PrintModuleLoader::Get().write(&board.document, error, sizeof error), 0) << error;
        // Looks only at how the output begins, which is enough to tell the two formats apart.
        EXPECT_EQ(board.bytes.rfind(format == ZemraPrint::Format::Pdf ? "%PDF-" : "<?xml", 0), 0u);
    }
}

TEST_F(PrintModuleTest, RefusesFaultyDocumentsWithoutWriting) {
    // Each case spoils one thing and gives the exact message. Puzzles are counted from 1 in the
    // messages, cells and cages from 0. With size 10 the arrays are far too short for 100 cells,
    // so the size has to be refused before they are read. A first cell of 4 is on the board but in
    // another cage, while 16 is off the board; both give the same message.
    const std::vector<std::pair<std::function<void(PlainBoard&)>, std::string>> cases = {
        {[](PlainBoard& b) { b.document.paper = static_cast<ZemraPrint::Paper>(7); }, "unknown paper 7"},
        {[](PlainBoard& b) { b.document.format = static_cast<ZemraPrint::Format>(5); }, "unknown format 5"},
        {[](PlainBoard& b) { b.document.perPage = 3; }, "puzzles per page must be 1, 2, 4 or 6, not 3"},
        {[](PlainBoard& b) { b.document.sink = nullptr; }, "no output to write to"},
        {[](PlainBoard& b) { b.document.puzzleCount = 0; }, "no puzzle to print"},
        {[](PlainBoard& b) { b.puzzle.size = 10; }, "puzzle 1: size must be 4 to 9, not 10"},
        {[](PlainBoard& b) { b.puzzle.cageCount = 0; }, "puzzle 1: cage count must be 1 to 16, not 0"},
        {[](PlainBoard& b) { b.puzzle.cageCount = 17; }, "puzzle 1: cage count must be 1 to 16, not 17"},
        {[](PlainBoard& b) { b.cageOf[5] = 16; }, "puzzle 1: cell 5 lies in no cage"},
        {[](PlainBoard& b) { b.cageOf[5] = -1; }, "puzzle 1: cell 5 lies in no cage"},
        {[](PlainBoard& b) { b.firstCells[3] = 4; }, "puzzle 1: the first cell of cage 3 is not in it"},
        {[](PlainBoard& b) { b.firstCells[3] = 16; }, "puzzle 1: the first cell of cage 3 is not in it"},
        {[](PlainBoard& b) { b.clues[2] = nullptr; }, "puzzle 1: missing data"},
        {[](PlainBoard& b) { b.puzzle.solution = nullptr; }, "puzzle 1: missing data"},
        {[](PlainBoard& b) { b.puzzle.label = nullptr; }, "puzzle 1: missing data"},
    };
    for (const auto& [spoil, message] : cases) {
        // A fresh board for each case, so that no fault is left over from the one before.
        PlainBoard board;
        spoil(board);
        char error[256] = {};
        EXPECT_EQ(PrintModuleLoader::Get().write(&board.document, error, sizeof error), 1) << message;
        EXPECT_EQ(std::string(error), message);
        // No bytes at all means that the checks are finished before the sink is first called.
        EXPECT_TRUE(board.bytes.empty()) << message;
    }
    char error[256] = {};
    EXPECT_EQ(PrintModuleLoader::Get().write(nullptr, error, sizeof error), 1);
    EXPECT_STREQ(error, "no document");
}

TEST_F(PrintModuleTest, CutsTheMessageToTheBuffer) {
    PlainBoard board;
    board.document.perPage = 3;
    // Nine bytes hold eight characters and the closing zero, so the message about puzzles per page
    // ends after its first word and the space.
    char error[9] = "xxxxxxxx";
    EXPECT_EQ(PrintModuleLoader::Get().write(&board.document, error, sizeof error), 1);
    EXPECT_STREQ(error, "puzzles ");
    // Without a buffer there is nowhere for the message to go, but the result must still be 1.
    EXPECT_EQ(PrintModuleLoader::Get().write(&board.document, nullptr, 0), 1);
}

TEST_F(PrintModuleTest, SheetReportsARefusingOrThrowingSink) {
    PuzzleSheet sheet(PuzzleSheet::Paper::Letter, 2);
    // This sink accepts everything, so the error comes from the sheet having no puzzle yet.
    EXPECT_THROW(sheet.Write(PuzzleSheet::Format::Pdf, [](const unsigned char*, std::size_t) { return true; }),
                 std::runtime_error);
    sheet.Add(6, 12345, "Puzzle 1");
    for (const auto format : {PuzzleSheet::Format::Pdf, PuzzleSheet::Format::Svg}) {
        try {
            // Returning false is the sink's way to refuse, and Write must turn it into a
            // runtime_error.
            sheet.Write(format, [](const unsigned char*, std::size_t) { return false; });
            ADD_FAILURE() << "a refusing sink passed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "the output refused the document's bytes");
        }
        int calls = 0;
        try {
            // The exception must arrive with its own type and text. If it were turned into the
            // runtime_error of a refusal, the handler below would not catch it and the test would
            // fail.
            sheet.Write(format, [&](const unsigned char*, std::size_t) -> bool {
                ++calls;
                throw std::logic_error("the sink's own error");
            });
            ADD_FAILURE() << "a throwing sink passed";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "the sink's own error");
        }
        // Once the sink has thrown, it must not be called again for the rest of the document.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(PrintModuleTest, LooksInTheInstalledPlaceBeforeTheBuildTree) {
    // A module path given outright is the only candidate; neither the installed place nor the
    // build tree is added as a fallback.
    const std::vector<std::string> alone = PrintModuleLoader::Candidates("/x/printer.so", "/opt/z/bin");
    EXPECT_EQ(alone, std::vector<std::string>{"/x/printer.so"});
    const std::vector<std::string> both = PrintModuleLoader::Candidates("", "/opt/z/bin");
    ASSERT_EQ(both.size(), 2u);
    // The expected path is normalized too, because the candidate has its parent steps folded away,
    // as the check for two dots confirms.
    EXPECT_EQ(both[0], std::filesystem::path("/opt/z/bin" + PrintModuleLoader::InstalledRelative())
                           .lexically_normal()
                           .string());
    EXPECT_EQ(both[0].find(".."), std::string::npos);
    EXPECT_EQ(std::filesystem::path(both[1]).filename(), "zemra-print.so");
    // Needs the module to have been built, since the second candidate must be a file that exists.
    EXPECT_TRUE(std::filesystem::exists(both[1])) << both[1];
    // With no folder for the program the installed place drops out, and the build tree's module is
    // the one candidate left.
    EXPECT_EQ(PrintModuleLoader::Candidates("", ""), std::vector<std::string>{both[1]});
}

}  // namespace
