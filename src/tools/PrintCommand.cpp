// zemra-puzzle print: printable puzzle sheets as PDF or SVG (PuzzleSheet).
//
//   print SIZE SEED [SEED ...] --out FILE [--paper a4|letter] [--per-page 1|2|4|6] [--solutions]
//   print --level SIZE FROM TO --out FILE [...]
//
// The file's extension chooses the format (.pdf or .svg). Raw seeds are
// labelled by their place on the sheet ("Puzzle 1", "Puzzle 2", ...);
// catalogue levels by their level number as the level list shows it
// ("Level 17"). The document is written beside FILE under a temporary name
// and moved into place once complete, so a failure leaves no partial file.
// The drawing is done by the sheet printer module, opened only here, once
// the arguments are known to be good.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "CommandRegistry.h"
#include "PuzzleSheet.h"
#include "ToolArgs.h"
#include "core/data/GlobalData.h"
#include "core/puzzle/BoardSize.h"
#include "core/services/AssetPaths.h"
#include "core/services/FolderResourceLoader.h"
#include "core/services/Services.h"

namespace ZemraTool {

namespace {

constexpr int kDefaultPerPage = 4;

PuzzleSheet::Format FormatOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                ? std::string()
                                : path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (extension == ".pdf") return PuzzleSheet::Format::Pdf;
    if (extension == ".svg") return PuzzleSheet::Format::Svg;
    throw UsageError("--out FILE must end in .pdf or .svg, not '" + path + "'");
}

PuzzleSheet::Paper PaperOf(const std::string& name) {
    if (name == "a4") return PuzzleSheet::Paper::A4;
    if (name == "letter") return PuzzleSheet::Paper::Letter;
    throw UsageError("--paper must be a4 or letter, not '" + name + "'");
}

// The catalogue of the game's resources: those of ZEMRA_ASSET_DIR when that
// is set, else the program's assets (AssetPaths: the installed ones for an
// installed program, the source tree's for one in its build tree).
const std::vector<int>& CatalogueSeeds(BoardSize size) {
    const char* env = std::getenv("ZEMRA_ASSET_DIR");
    const std::string assets = env != nullptr && *env != '\0' ? env : AssetPaths::Directory();
    Services::SetResources(std::make_shared<FolderResourceLoader>(assets + "/resources"));
    const std::vector<int>& seeds = GlobalData::Seeds()[size.Index()];
    if (seeds.empty()) throw std::runtime_error("no " + size.Name() + " levels in " + assets + "/resources");
    return seeds;
}

// Writes the document to a temporary file beside `path` and renames it into
// place; on any failure the temporary file is removed and the error names
// the path.
void WriteAtomically(const PuzzleSheet& sheet, PuzzleSheet::Format format, const std::string& path) {
    std::string temp = path + ".partXXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        std::remove(temp.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    }
    int error = 0;
    const auto sink = [&](const unsigned char* data, std::size_t length) {
        if (std::fwrite(data, 1, length, file) == length) return true;
        error = errno;
        return false;
    };
    try {
        sheet.Write(format, sink);
    } catch (const std::exception& e) {
        std::fclose(file);
        std::remove(temp.c_str());
        throw std::runtime_error("cannot write " + path + ": " + (error != 0 ? std::strerror(error) : e.what()));
    }
    if (std::fclose(file) != 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    }
}

struct Options {
    std::optional<std::string> out, paper, perPage;
    bool solutions = false;
    bool levels = false;
};

int Run(const Options& options, const Args& args) {
    if (options.levels) {
        ExpectCount(args, 3, "print --level");
    } else if (args.size() < 2) {
        throw UsageError("print: missing arguments");
    }
    const BoardSize size = ParseSize(args[0]);
    if (!options.out) throw UsageError("print needs --out FILE");
    const PuzzleSheet::Format format = FormatOf(*options.out);
    const int count = options.perPage ? static_cast<int>(ParseInteger(*options.perPage, "--per-page", 1, 6))
                                      : kDefaultPerPage;
    if (!PuzzleSheet::IsPerPage(count))
        throw UsageError("--per-page must be 1, 2, 4 or 6, not '" + *options.perPage + "'");

    PuzzleSheet sheet(options.paper ? PaperOf(*options.paper) : PuzzleSheet::Paper::A4, count);
    sheet.SetSolutions(options.solutions);
    if (options.levels) {
        // Checked against the catalogue's length, which a missing catalogue
        // lacks: read it only after the other arguments passed.
        const std::vector<int>& seeds = CatalogueSeeds(size);
        const auto last = static_cast<std::int64_t>(seeds.size());
        const std::int64_t from = ParseInteger(args[1], "FROM", 1, last);
        const std::int64_t to = ParseInteger(args[2], "TO", 1, last);
        if (from > to) throw UsageError("print --level: FROM must not be greater than TO");
        for (std::int64_t level = from; level <= to; ++level)
            sheet.Add(size.Value(), seeds[static_cast<std::size_t>(level - 1)],
                      "Level " + std::to_string(level));
    } else {
        std::vector<std::int32_t> seeds;
        for (std::size_t k = 1; k < args.size(); ++k) seeds.push_back(ParseSeed(args[k]));
        for (std::size_t k = 0; k < seeds.size(); ++k)
            sheet.Add(size.Value(), seeds[k], "Puzzle " + std::to_string(k + 1));
    }

    PuzzleSheet::LoadPrinter();
    try {
        WriteAtomically(sheet, format, *options.out);
    } catch (...) {
        PuzzleSheet::ReleaseFontCaches();
        throw;
    }
    PuzzleSheet::ReleaseFontCaches();
    std::printf("%s: %zu puzzle%s on %d page%s\n", options.out->c_str(), sheet.Count(),
                sheet.Count() == 1 ? "" : "s", sheet.PageCount(), sheet.PageCount() == 1 ? "" : "s");
    return std::fflush(stdout) == 0 ? 0 : 1;
}

CommandFunction Setup(CLI::App& command) {
    auto options = std::make_shared<Options>();
    AddValue(command, "--out", "FILE", "the sheet to write; .pdf or .svg chooses the format", options->out);
    AddValue(command, "--paper", "a4|letter", "the paper size (default a4)", options->paper);
    AddValue(command, "--per-page", "1|2|4|6", "puzzles on each page (default 4)", options->perPage);
    command.add_flag("--solutions", options->solutions, "add the solutions after the puzzles");
    command.add_flag("--level", options->levels, "take levels FROM to TO of the game's catalogue");
    return [options](const Args& args) { return Run(*options, args); };
}

const RegisterCommand registration(
    {.name = "print",
     .summary = "printable puzzle sheets as PDF or SVG",
     .usage = {"print SIZE SEED [SEED ...] --out FILE [--paper a4|letter] [--per-page 1|2|4|6] [--solutions]",
               "print --level SIZE FROM TO --out FILE [--paper a4|letter] [--per-page 1|2|4|6] [--solutions]"},
     .setup = Setup});

}  // namespace

}  // namespace ZemraTool
