/*
 * Turns puzzles into plain arrays and hands them to the separately loaded printer module, which
 * does the drawing. Add generates a puzzle and copies its grid, clues and solution into an Entry,
 * so the generator can go. Write then builds a Document of pointers into those entries and passes
 * it with a sink bridge to the module. At least one Add must come before Write, while LoadPrinter
 * is optional because Write loads the module itself.
 */
#include "PuzzleSheet.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "PrintModule.h"
#include "PrintModuleLoader.h"
#include "core/puzzle/BoardSize.h"
#include "core/puzzle/ZemraGenerator.h"

namespace ZemraTool {

namespace {

// The printer module's sink over a PuzzleSheet::Sink. An exception from the
// sink must not run through cairo's C code: it is kept and rethrown once the
// module has returned.
struct SinkBridge {
    const PuzzleSheet::Sink* sink;
    std::exception_ptr thrown;

    static int Accept(void* closure, const unsigned char* data, std::size_t length) {
        auto* bridge = static_cast<SinkBridge*>(closure);
        try {
            return (*bridge->sink)(data, length) ? 1 : 0;
        } catch (...) {
            bridge->thrown = std::current_exception();
            return 0;
        }
    }
};

}  // namespace

PuzzleSheet::PuzzleSheet(Paper paper, int perPage) : paper(paper), perPage(perPage) {
    if (!IsPerPage(perPage))
        throw std::invalid_argument("puzzles per page must be 1, 2, 4 or 6, not " + std::to_string(perPage));
}

void PuzzleSheet::Add(int size, std::int32_t seed, std::string label) {
    if (!BoardSize::FromInt(size))
        throw std::invalid_argument("size must be 4 to 9, not " + std::to_string(size));
    const Zemra::ZemraGenerator generator(size, seed);
    const Zemra::Problem& problem = *generator.Problem();
    Entry entry{size, seed, std::move(label), problem.GetGrid(), {}, {}, {}};
    for (const auto& cage : problem.GetCages()) {
        const std::vector<int>& cells = cage->GetCells();
        // An empty cage still gets an entry, -1, so that firstCells and clues stay in step under
        // one cage index.
        entry.firstCells.push_back(cells.empty() ? -1 : cells.front());
        entry.clues.push_back(cage->GetClueText());
    }
    for (const auto& row : problem.TheSolution()) entry.solution.insert(entry.solution.end(), row.begin(), row.end());
    // Stored last, so an exception earlier in Add leaves the document as it was.
    puzzles.push_back(std::move(entry));
}

void PuzzleSheet::LoadPrinter() { PrintModuleLoader::Get(); }

void PuzzleSheet::ReleaseFontCaches() {
    // IfLoaded rather than Get, so releasing caches does not open the module.
    if (const auto* printer = PrintModuleLoader::IfLoaded()) printer->releaseFontCaches();
}

int PuzzleSheet::PuzzlePages() const {
    // Rounds up: 7 puzzles at 4 per page give (7 + 3) / 4 = 2 pages, and no puzzles give 0. The
    // constructor's check keeps the divisor from being zero.
    return static_cast<int>((puzzles.size() + static_cast<std::size_t>(perPage) - 1) /
                            static_cast<std::size_t>(perPage));
}

void PuzzleSheet::Write(Format format, const Sink& sink) const {
    if (puzzles.empty()) throw std::runtime_error("no puzzle to print");
    const PrintModuleLoader::EntryPoints& printer = PrintModuleLoader::Get();
    // Owns the pointer arrays that the plain puzzles refer to; the texts themselves stay in the
    // entries. Both must remain unchanged until the module's write returns.
    std::vector<std::vector<const char*>> clueTexts;
    std::vector<ZemraPrint::Puzzle> plain;
    clueTexts.reserve(puzzles.size());
    plain.reserve(puzzles.size());
    for (const Entry& entry : puzzles) {
        std::vector<const char*>& texts = clueTexts.emplace_back();
        for (const std::string& clue : entry.clues) texts.push_back(clue.c_str());
        plain.push_back(ZemraPrint::Puzzle{entry.size, entry.seed, entry.label.c_str(), entry.cageOf.data(),
                                           static_cast<int>(entry.firstCells.size()), entry.firstCells.data(),
                                           texts.data(), entry.solution.data()});
    }
    SinkBridge bridge{&sink, nullptr};
    const ZemraPrint::Document document{
        paper == Paper::Letter ? ZemraPrint::Paper::Letter : ZemraPrint::Paper::A4,
        format == Format::Svg ? ZemraPrint::Format::Svg : ZemraPrint::Format::Pdf,
        perPage,
        solutions ? 1 : 0,
        plain.data(),
        plain.size(),
        &SinkBridge::Accept,
        &bridge};
    char error[512] = {};
    const int failed = printer.write(&document, error, sizeof error);
    // Checked before the status, so the caller gets the sink's own exception instead of a general
    // printing error.
    if (bridge.thrown) std::rethrow_exception(bridge.thrown);
    if (failed != 0) throw std::runtime_error(error[0] != '\0' ? error : "the sheet printer failed");
}

}  // namespace ZemraTool
