// The sheet printer module: draws the puzzle sheets that PuzzleSheet hands
// over as plain data (PrintModule.h) with cairo, as PDF pages or one SVG
// canvas.
//
// Sections: page geometry (paper, slots, grid placement); the board (cell
// lines, cage outlines, frame, clues, digits); page furniture (title,
// caption, page number); writing (cairo surfaces over the sink); checking
// the document; the entry points.
#include "PrintModule.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "PrintLayout.h"
#include "core/puzzle/BoardSize.h"

namespace {

using ZemraPrint::Document;
using ZemraPrint::Format;
using ZemraPrint::Paper;
using ZemraPrint::Puzzle;

namespace L = PrintLayout;

// ---- Page geometry -------------------------------------------------------------------

struct PaperSize {
    double width;
    double height;
};

PaperSize SizeOf(Paper paper) {
    return paper == Paper::Letter ? PaperSize{L::LetterWidth, L::LetterHeight}
                                               : PaperSize{L::A4Width, L::A4Height};
}

// Columns and rows of the slot table for a per-page count.
std::pair<int, int> SlotTable(int perPage) {
    // Columns come first: 6 gives two across and three down. Check lets only 1, 2, 4 and 6
    // through, so the default serves 1.
    switch (perPage) {
        case 2: return {1, 2};
        case 4: return {2, 2};
        case 6: return {2, 3};
        default: return {1, 1};
    }
}

// Where the grids of a page stand: the same for every page of a document.
struct PageGeometry {
    PaperSize paper{};
    double titleBaseline = 0;
    double ruleY = 0;
    double footerBaseline = 0;
    int columns = 1;
    int rows = 1;
    double slotsTop = 0;
    double slotWidth = 0;
    double slotHeight = 0;
    double gridSide = 0;
    double captionFont = 0;

    // Works inwards from both ends of the page: title, rule and slotsTop from the top, footer and
    // slotsBottom from the bottom. What is left is shared among the slots, so columns and rows
    // must be known before slotWidth and slotHeight. Four to a page on A4 gives slots of about 244
    // by 340 points.
    PageGeometry(Paper paperKind, int perPage) : paper(SizeOf(paperKind)) {
        titleBaseline = L::Margin + L::CapHeightPerFont * L::TitleFontSize;
        ruleY = titleBaseline + L::TitleRuleGap;
        footerBaseline = paper.height - L::Margin;
        slotsTop = ruleY + L::HeaderBottomGap;
        const double slotsBottom = footerBaseline - L::CapHeightPerFont * L::FooterFontSize - L::FooterTopGap;
        std::tie(columns, rows) = SlotTable(perPage);
        const double contentWidth = paper.width - 2 * L::Margin;
        slotWidth = (contentWidth - (columns - 1) * L::SlotGapAcross) / columns;
        slotHeight = (slotsBottom - slotsTop - (rows - 1) * L::SlotGapDown) / rows;
        // The largest square that fits the slot's width and its height less the caption, up to
        // MaxGridSide. The caption's share depends on its font, so the side has to be worked out
        // for each font size.
        const auto sideFor = [&](double font) {
            return std::min({slotWidth, slotHeight - L::CaptionHeightPerFont * font, L::MaxGridSide});
        };
        captionFont = L::CaptionFontSizeSmall;
        // Tested with the side that the large caption itself would leave, so choosing it cannot
        // push the grid below the limit. On A4, two to a page leaves about 321 points and takes
        // the large font; four leaves about 244 and keeps the small one.
        if (sideFor(L::CaptionFontSizeLarge) >= L::CaptionLargeFromSide) captionFont = L::CaptionFontSizeLarge;
        gridSide = sideFor(captionFont);
    }

    // The top-left corner of the grid in slot `index` of a page.
    std::pair<double, double> GridOrigin(int index) const {
        // Slots fill row by row: with two columns, index 3 is column 1, row 1. The index is the
        // slot on its page, not the puzzle's place in the document.
        const int column = index % columns, row = index / columns;
        const double slotX = L::Margin + column * (slotWidth + L::SlotGapAcross);
        const double slotY = slotsTop + row * (slotHeight + L::SlotGapDown);
        // Grid and caption are centred in the slot as one block, so the caption keeps its distance
        // from the grid when the slot is taller than needed.
        const double block = gridSide + L::CaptionHeightPerFont * captionFont;
        return {slotX + (slotWidth - gridSide) / 2, slotY + (slotHeight - block) / 2};
    }
};

// ---- Drawing helpers -------------------------------------------------------------------

void SetColour(cairo_t* cr, const L::Rgb& colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// The faces the sheet uses, made once per document.
struct Fonts {
    // The struct owns one reference to each face and drops it in the destructor. Copying is
    // deleted because a copy would release the same references a second time.
    cairo_font_face_t* regular;
    cairo_font_face_t* bold;
    cairo_font_face_t* clue;
    Fonts()
        : regular(cairo_toy_font_face_create(L::FontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)),
          bold(cairo_toy_font_face_create(L::FontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)),
          clue(cairo_toy_font_face_create(L::ClueFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)) {}
    ~Fonts() {
        cairo_font_face_destroy(regular);
        cairo_font_face_destroy(bold);
        cairo_font_face_destroy(clue);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
};

// Selects a face at a size, its letters narrowed to widthScale.
void UseFont(cairo_t* cr, cairo_font_face_t* face, double size, double widthScale = 1.0) {
    cairo_set_font_face(cr, face);
    cairo_matrix_t matrix;
    // The font matrix scales the two axes apart: size 10 with widthScale 0.8 gives letters 10 high
    // but only 8/10 as wide as normal. Advance measures with this matrix too, so widths already
    // include the narrowing.
    cairo_matrix_init_scale(&matrix, size * widthScale, size);
    cairo_set_font_matrix(cr, &matrix);
}

// Measures in the font selected last, so UseFont must come first. The advance counts trailing
// spaces, which the ink width would leave out; DrawHeader relies on that for the gap after the
// title.
double Advance(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void ShowText(cairo_t* cr, double x, double baseline, const std::string& text) {
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

// ---- The board ---------------------------------------------------------------------------

// The cage's boundary as closed loops of grid corners (column, row), running
// clockwise, straight runs merged. A cage of at most four connected cells has one loop; any cell set
// is handled.
std::vector<std::vector<std::pair<int, int>>> OutlineLoops(const int* cageOf, int n, int cage) {
    // Cells outside the grid count as outside the cage, so the grid's border yields edges like any
    // other boundary. The range tests come first and keep the index within cageOf.
    const auto inCage = [&](int r, int c) {
        return r >= 0 && r < n && c >= 0 && c < n && cageOf[r * n + c] == cage;
    };
    // Maps each edge's start corner to its end corner. It is a multimap because two cells of a
    // cage that touch only diagonally share a corner where two edges start.
    std::multimap<std::pair<int, int>, std::pair<int, int>> next;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (!inCage(r, c)) continue;
            // Each side that faces out of the cage becomes one directed edge with the cell on its
            // right hand. The edges therefore join end to end, clockwise around the cage and the
            // other way around a hole in it. A lone cell at the origin gives (0,0), (1,0), (1,1),
            // (0,1) and back.
            if (!inCage(r - 1, c)) next.insert({{c, r}, {c + 1, r}});
            if (!inCage(r, c + 1)) next.insert({{c + 1, r}, {c + 1, r + 1}});
            if (!inCage(r + 1, c)) next.insert({{c + 1, r + 1}, {c, r + 1}});
            if (!inCage(r, c - 1)) next.insert({{c, r + 1}, {c, r}});
        }
    std::vector<std::vector<std::pair<int, int>>> loops;
    // Each pass takes one loop out of the map, and each step erases the edge it follows, so the
    // walk ends and no edge is used twice. Edges left over belong to further loops, such as a hole
    // or a separate part of the cage.
    while (!next.empty()) {
        auto it = next.begin();
        const auto start = it->first;
        std::vector<std::pair<int, int>> loop{start};
        auto at = start;
        while (true) {
            it = next.find(at);
            if (it == next.end()) break;
            const auto to = it->second;
            next.erase(it);
            // Drop the middle corner of a straight run.
            if (loop.size() >= 2) {
                // Two cells side by side show the merging: when the walk reaches (2,0), the corner
                // (1,0) lies between (0,0) and (2,0) on one row and is dropped, which leaves four
                // corners. The test runs before the check for the start, so a last corner in line
                // with the start goes too.
                const auto& p = loop[loop.size() - 2];
                const auto& q = loop.back();
                if ((p.first == q.first && q.first == to.first) || (p.second == q.second && q.second == to.second))
                    loop.pop_back();
            }
            // The start is not added a second time; DrawBoard closes the path itself.
            if (to == start) break;
            loop.push_back(to);
            at = to;
        }
        // The start itself may lie inside a straight run.
        if (loop.size() >= 3) {
            const auto& p = loop.back();
            const auto& q = loop.front();
            const auto& s = loop[1];
            if ((p.first == q.first && q.first == s.first) || (p.second == q.second && q.second == s.second))
                loop.erase(loop.begin());
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

struct BoardStyle {
    double pitch;
    double cageLine;
    double frameLine;
    double clueFont;
};

BoardStyle StyleFor(int n, double side) {
    const double pitch = side / n;
    BoardStyle style{};
    style.pitch = pitch;
    style.cageLine = std::clamp(L::CageLinePitch * pitch, L::CageLineMin, L::CageLineMax);
    style.frameLine = L::FrameLineFactor * style.cageLine;
    style.clueFont = std::clamp((L::ClueFontPitchBase + L::ClueFontPitchPerSize * n) * pitch, L::ClueFontMin,
                                L::ClueFontMax);
    return style;
}

// Paints from faint to strong: cell lines, then cage outlines over them, then the frame, then the
// texts. Changing the order would let the faint lines cut through the outlines. The frame is
// stroked centred on the square's edge, so half its width lies outside x0, y0 and side.
void DrawBoard(cairo_t* cr, const Fonts& fonts, const Puzzle& puzzle, double x0, double y0, double side,
               bool withSolution) {
    const int n = puzzle.size;
    const BoardStyle style = StyleFor(n, side);
    const double p = style.pitch;
    const int* cageOf = puzzle.cageOf;

    // The faint cell lines: one path of every inner line.
    cairo_new_path(cr);
    for (int k = 1; k < n; ++k) {
        cairo_move_to(cr, x0 + k * p, y0);
        cairo_line_to(cr, x0 + k * p, y0 + side);
        cairo_move_to(cr, x0, y0 + k * p);
        cairo_line_to(cr, x0 + side, y0 + k * p);
    }
    SetColour(cr, L::CellLine);
    cairo_set_line_width(cr, L::CellLineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);

    // One closed outline per cage.
    SetColour(cr, L::Ink);
    cairo_set_line_width(cr, style.cageLine);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (int cage = 0; cage < puzzle.cageCount; ++cage) {
        cairo_new_path(cr);
        for (const auto& loop : OutlineLoops(cageOf, n, cage)) {
            cairo_move_to(cr, x0 + loop.front().first * p, y0 + loop.front().second * p);
            for (std::size_t k = 1; k < loop.size(); ++k)
                cairo_line_to(cr, x0 + loop[k].first * p, y0 + loop[k].second * p);
            // Closing the path draws the last side back to the first corner and joins it there
            // with a mitre; a plain line back would leave two blunt ends and a notch.
            cairo_close_path(cr);
        }
        cairo_stroke(cr);
    }

    // The frame, thicker than the cage lines.
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, side, side);
    cairo_set_line_width(cr, style.frameLine);
    cairo_stroke(cr);

    // Clues: top left of each cage's first cell; a clue too wide for its box
    // shrinks, then narrows. The box takes in the next cell to the right
    // when that belongs to the same cage (no border in the way).
    const double leftInset = L::ClueLeftInsetPitch * p + style.cageLine / 2;
    const double topInset = L::ClueTopInsetPitch * p + style.cageLine / 2;
    for (int cage = 0; cage < puzzle.cageCount; ++cage) {
        const int first = puzzle.firstCells[cage];
        // A first cell of -1, which Check allows, marks a cage without a clue to draw.
        if (first < 0) continue;
        const int r = first / n, c = first % n;
        double box = p - leftInset - L::ClueRightInsetPitch * p - style.cageLine / 2;
        // The column test keeps first + 1 in the same row; without it the last cell of a row would
        // be compared with the first cell of the next.
        if (c + 1 < n && cageOf[first + 1] == cageOf[first]) box += p;
        const std::string text = puzzle.clues[cage];
        double font = style.clueFont, scale = 1.0;
        UseFont(cr, fonts.clue, font);
        const double width = Advance(cr, text);
        if (width > box) {
            // Width grows in step with the font size, so box / width is the shrink needed. With a
            // font of 8.8 and a box of 20, a clue 25 wide goes to 7.04 and fits at full letter
            // width. One 40 wide would need 4.4, stops at 5.5 where it is still 25 wide, and is
            // narrowed to 0.8.
            font = std::max(L::ClueFontMin, font * box / width);
            scale = std::max(L::ClueMinWidthScale, box / (width * font / style.clueFont));
            UseFont(cr, fonts.clue, font, std::min(1.0, scale));
        }
        ShowText(cr, x0 + c * p + leftInset, y0 + r * p + topInset + L::CapHeightPerFont * font, text);
    }

    if (!withSolution) return;
    // Digits: centred in the area below the clue.
    SetColour(cr, L::Digit);
    const double digitFont = L::DigitFontPitch * p;
    UseFont(cr, fonts.regular, digitFont);
    // Uses the board's common clue font, not a font shrunk for one clue, so all digits in a row
    // stand on one line.
    const double areaTop = topInset + L::ClueAreaBottomPerFont * style.clueFont;
    const double areaBottom = L::TextAreaBottomPitch * p;
    // y grows downwards, so half the digit's height is added to the middle of the area to reach
    // the baseline. In a cell of 27.1 points on a 9x9 board the area runs from about 11.9 to 25.5,
    // which puts the baseline near 23.
    const double baselineInCell = (areaTop + areaBottom) / 2 + L::DigitHeightPerFont * digitFont / 2;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const std::string digit = std::to_string(puzzle.solution[r * n + c]);
            cairo_text_extents_t extents;
            cairo_text_extents(cr, digit.c_str(), &extents);
            // Centres the ink, not the advance. The ink starts x_bearing to the right of the pen,
            // so that offset is taken off again.
            const double x = x0 + c * p + (p - extents.width) / 2 - extents.x_bearing;
            ShowText(cr, x, y0 + r * p + baselineInCell, digit);
        }
}

// ---- Page furniture ------------------------------------------------------------------------

std::string TitleOf(const std::vector<int>& sizes) {
    // The title names a size only when the whole document shares it: sizes 9, 9 give "9x9", while
    // 9, 6 give an empty string and DrawHeader leaves the size out.
    if (!sizes.empty() && std::all_of(sizes.begin(), sizes.end(), [&](int s) { return s == sizes.front(); }))
        return std::to_string(sizes.front()) + "x" + std::to_string(sizes.front());
    return "";
}

void DrawHeader(cairo_t* cr, const Fonts& fonts, const PageGeometry& page, const std::string& sizeName,
                bool solutionPage) {
    SetColour(cr, L::Ink);
    UseFont(cr, fonts.bold, L::TitleFontSize);
    const std::string title = "Zemra";
    ShowText(cr, L::Margin, page.titleBaseline, title);
    // Must be measured while the bold face is still selected, since the size that follows is set
    // in the regular one.
    double x = L::Margin + Advance(cr, title + " ");
    if (!sizeName.empty()) {
        UseFont(cr, fonts.regular, L::TitleFontSize);
        ShowText(cr, x, page.titleBaseline, sizeName);
    }
    SetColour(cr, L::Muted);
    UseFont(cr, fonts.regular, L::TitleSubFontSize);
    const std::string kind = solutionPage ? "Solutions" : "Puzzles";
    x = page.paper.width - L::Margin - Advance(cr, kind);
    ShowText(cr, x, page.titleBaseline, kind);

    cairo_new_path(cr);
    cairo_move_to(cr, L::Margin, page.ruleY);
    cairo_line_to(cr, page.paper.width - L::Margin, page.ruleY);
    cairo_set_line_width(cr, L::TitleRuleWidth);
    cairo_stroke(cr);
}

void DrawFooter(cairo_t* cr, const Fonts& fonts, const PageGeometry& page, int number, int count) {
    SetColour(cr, L::Muted);
    UseFont(cr, fonts.regular, L::FooterFontSize);
    const std::string text = "Page " + std::to_string(number) + " of " + std::to_string(count);
    ShowText(cr, (page.paper.width - Advance(cr, text)) / 2, page.footerBaseline, text);
}

// The label on the left under the grid, size and seed on the right.
void DrawCaption(cairo_t* cr, const Fonts& fonts, const PageGeometry& page, double x0, double y0, int size,
                 std::int32_t seed, const std::string& label) {
    const double frame = StyleFor(size, page.gridSide).frameLine;
    // The frame reaches half its width below the grid, so the caption's distance starts from
    // there. The cap height is added because text is placed by its baseline, not its top.
    const double baseline = y0 + page.gridSide + frame / 2 +
                            page.captionFont * (L::CaptionGapPerFont + L::CapHeightPerFont);
    SetColour(cr, L::Ink);
    UseFont(cr, fonts.bold, page.captionFont);
    // Both ends of the caption move out by half the frame's width, so that they line up with the
    // frame's outer edges.
    ShowText(cr, x0 - frame / 2, baseline, label);
    SetColour(cr, L::Muted);
    UseFont(cr, fonts.regular, page.captionFont);
    // The two escapes are the UTF-8 bytes of a middle dot, as cairo's text calls expect UTF-8. The
    // space after them also ends the second escape, which would otherwise take in a following hex
    // digit.
    const std::string right = std::to_string(size) + "x" + std::to_string(size) + " \xC2\xB7 seed " +
                              std::to_string(seed);
    ShowText(cr, x0 + page.gridSide + frame / 2 - Advance(cr, right), baseline, right);
}

// ---- Writing ---------------------------------------------------------------------------------

struct SinkState {
    const Document* document;
    bool failed = false;
};

// The sink answers 0 to refuse bytes. The failure is kept, so the sink is not called again after a
// refusal, even if cairo goes on writing while it closes the document.
cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto* state = static_cast<SinkState*>(closure);
    if (state->failed || state->document->sink(state->document->sinkClosure, data, length) == 0) {
        state->failed = true;
        return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
}

int PuzzlePages(const Document& document) {
    const auto perPage = static_cast<std::size_t>(document.perPage);
    // Rounds up: 5 puzzles at 4 to a page give (5 + 3) / 4 = 2 pages. Check has already ruled out
    // a perPage of 0.
    return static_cast<int>((document.puzzleCount + perPage - 1) / perPage);
}

// Throws std::runtime_error when the sink refuses bytes or drawing fails.
void Write(const Document& document) {
    const int perPage = document.perPage;
    const PageGeometry page(document.paper, perPage);
    const int puzzlePages = PuzzlePages(document);
    // The solutions repeat all puzzle pages in the same order: with 2 puzzle pages, pages 0 and 1
    // hold the puzzles and 2 and 3 their solutions.
    const int pages = document.solutions != 0 ? 2 * puzzlePages : puzzlePages;
    // Cairo keeps this pointer and may write as late as cairo_surface_finish, so the state has to
    // outlive the surface.
    SinkState state{&document};
    // PDF gets a surface of one page and a new page each time round the loop. SVG gets one canvas
    // with the pages stacked, so four A4 pages make it about 3368 points high.
    cairo_surface_t* surface =
        document.format == Format::Pdf
            ? cairo_pdf_surface_create_for_stream(WriteToSink, &state, page.paper.width, page.paper.height)
            : cairo_svg_surface_create_for_stream(WriteToSink, &state, page.paper.width,
                                                  page.paper.height * pages);
    if (document.format == Format::Pdf) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Zemra puzzles");
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "zemra-puzzle");
    }
    cairo_t* cr = cairo_create(surface);
    {
        // The enclosing block releases the faces before the surface is closed, so that no font is
        // still held when the caches are reset after the write.
        const Fonts fonts;
        std::vector<int> sizes;
        for (std::size_t k = 0; k < document.puzzleCount; ++k) sizes.push_back(document.puzzles[k].size);
        const std::string sizeName = TitleOf(sizes);
        // A cairo context keeps its first error and ignores later drawing, so the loop stops there
        // instead of running through the remaining pages.
        for (int number = 0; number < pages && cairo_status(cr) == CAIRO_STATUS_SUCCESS; ++number) {
            const bool solutionPage = number >= puzzlePages;
            const int sheet = solutionPage ? number - puzzlePages : number;
            // Save and restore keep the SVG shift to one page; without them each page's offset
            // would add to those before it.
            cairo_save(cr);
            if (document.format == Format::Svg) cairo_translate(cr, 0, number * page.paper.height);
            // Paints the whole page white, as neither format has a background of its own.
            SetColour(cr, L::Paper);
            cairo_rectangle(cr, 0, 0, page.paper.width, page.paper.height);
            cairo_fill(cr);
            DrawHeader(cr, fonts, page, sizeName, solutionPage);
            for (int slot = 0; slot < perPage; ++slot) {
                // On the last page the slots may outnumber the puzzles: with 5 puzzles at 4 to a
                // page, sheet 1 draws index 4 and stops at 5.
                const std::size_t index = static_cast<std::size_t>(sheet * perPage + slot);
                if (index >= document.puzzleCount) break;
                const Puzzle& puzzle = document.puzzles[index];
                const auto [x0, y0] = page.GridOrigin(slot);
                DrawBoard(cr, fonts, puzzle, x0, y0, page.gridSide, solutionPage);
                DrawCaption(cr, fonts, page, x0, y0, puzzle.size, puzzle.seed, puzzle.label);
            }
            DrawFooter(cr, fonts, page, number + 1, pages);
            cairo_restore(cr);
            if (document.format == Format::Pdf) cairo_show_page(cr);
        }
    }
    // The order matters here. The drawing status must be read before the context is destroyed, and
    // the surface's status only after finishing, which is when the remaining bytes are written.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t written = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // Tested first because a refusing sink also shows up as a cairo write error, which would hide
    // the plainer message.
    if (state.failed) throw std::runtime_error("the output refused the document's bytes");
    if (drawn != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("drawing failed: ") +
                                                                cairo_status_to_string(drawn));
    if (written != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("writing failed: ") + cairo_status_to_string(written));
}

// ---- Checking the document ---------------------------------------------------------------------

// The data comes from another build unit: everything the drawing indexes
// with is checked first, so a faulty document gets an error, not a crash.
void Check(const Document& document) {
    if (document.paper != Paper::A4 && document.paper != Paper::Letter)
        throw std::runtime_error("unknown paper " + std::to_string(static_cast<int>(document.paper)));
    if (document.format != Format::Pdf && document.format != Format::Svg)
        throw std::runtime_error("unknown format " + std::to_string(static_cast<int>(document.format)));
    const int perPage = document.perPage;
    // The drawing depends on this set: SlotTable would treat 3 as a single slot, and the second
    // and third puzzles would land below the page.
    if (perPage != 1 && perPage != 2 && perPage != 4 && perPage != 6)
        throw std::runtime_error("puzzles per page must be 1, 2, 4 or 6, not " + std::to_string(perPage));
    if (document.sink == nullptr) throw std::runtime_error("no output to write to");
    if (document.puzzleCount == 0 || document.puzzles == nullptr) throw std::runtime_error("no puzzle to print");
    for (std::size_t k = 0; k < document.puzzleCount; ++k) {
        const Puzzle& puzzle = document.puzzles[k];
        const std::string which = "puzzle " + std::to_string(k + 1) + ": ";
        const int n = puzzle.size;
        // Must precede the tests below, which use n * n as the length of cageOf. That length is
        // taken on trust, since a bare pointer does not carry it.
        if (!BoardSize::FromInt(n))
            throw std::runtime_error(which + "size must be 4 to 9, not " + std::to_string(n));
        if (puzzle.cageCount < 1 || puzzle.cageCount > n * n)
            throw std::runtime_error(which + "cage count must be 1 to " + std::to_string(n * n) + ", not " +
                                     std::to_string(puzzle.cageCount));
        if (puzzle.label == nullptr || puzzle.cageOf == nullptr || puzzle.solution == nullptr ||
            puzzle.firstCells == nullptr || puzzle.clues == nullptr)
            throw std::runtime_error(which + "missing data");
        // cageOf and firstCells must agree both ways: each cell names an existing cage, and each
        // first cell, unless it is -1, lies in the cage that lists it.
        for (int cell = 0; cell < n * n; ++cell)
            if (puzzle.cageOf[cell] < 0 || puzzle.cageOf[cell] >= puzzle.cageCount)
                throw std::runtime_error(which + "cell " + std::to_string(cell) + " lies in no cage");
        for (int cage = 0; cage < puzzle.cageCount; ++cage) {
            const int first = puzzle.firstCells[cage];
            if (first != -1 && (first < 0 || first >= n * n || puzzle.cageOf[first] != cage))
                throw std::runtime_error(which + "the first cell of cage " + std::to_string(cage) +
                                         " is not in it");
            if (puzzle.clues[cage] == nullptr) throw std::runtime_error(which + "missing data");
        }
    }
}

}  // namespace

// ---- The entry points ----------------------------------------------------------------------------

extern "C" {

// The number is compiled into the module, so a caller can compare it with its own before passing a
// Document, whose layout both sides must share.
__attribute__((visibility("default"))) int ZemraPrintInterface() { return ZemraPrint::InterfaceVersion; }

// Returns 0 on success and 1 on failure. Everything thrown is caught here, so no exception crosses
// the C interface; its text goes to the caller's buffer instead. The buffer is left untouched on
// success and may be null.
__attribute__((visibility("default"))) int ZemraPrintWrite(const ZemraPrint::Document* document, char* error,
                                                           std::size_t errorSize) {
    std::string message;
    try {
        if (document == nullptr) throw std::runtime_error("no document");
        Check(*document);
        Write(*document);
        return 0;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown failure";
    }
    // snprintf cuts a long message to fit and still ends it with a null. The "%s" keeps percent
    // signs in the message from being read as a format.
    if (error != nullptr && errorSize > 0) std::snprintf(error, errorSize, "%s", message.c_str());
    return 1;
}

__attribute__((visibility("default"))) void ZemraPrintReleaseFontCaches() {
    // Cairo's cached fonts hold fontconfig objects, so cairo lets go first and fontconfig shuts
    // down after it. No cairo object may be in use at this point.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // extern "C"
