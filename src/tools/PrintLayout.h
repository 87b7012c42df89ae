#pragma once

// The look and the layout numbers of the printed puzzle sheets in one place.
// Lengths are PostScript points (1/72 inch) unless a name says "Pitch": those
// are fractions of one cell's side. The cell texts follow the game's board
// (a bold clue hanging from the cage's first cell, the digit centred in the
// area below it); the sizes are tuned for paper instead of a screen.
//
// Sections: paper; page frame (margins, header, footer); slots and captions;
// grid lines; cell texts; colours; fonts.
namespace PrintLayout {

// ---- Paper -------------------------------------------------------------------
inline constexpr double PointsPerMillimetre = 72.0 / 25.4;
inline constexpr double A4Width = 210.0 * PointsPerMillimetre;
inline constexpr double A4Height = 297.0 * PointsPerMillimetre;
inline constexpr double LetterWidth = 8.5 * 72.0;
inline constexpr double LetterHeight = 11.0 * 72.0;

// ---- Page frame ------------------------------------------------------------------
// Nothing is printed closer to the paper's edge than the margin, which most
// printers can reach.
inline constexpr double Margin = 14.0 * PointsPerMillimetre;
// The title sits on the first line of the page; a hairline rule below it.
inline constexpr double TitleFontSize = 13.0;
inline constexpr double TitleSubFontSize = 10.0;
inline constexpr double TitleRuleGap = 5.0;     // baseline of the title to the rule
inline constexpr double TitleRuleWidth = 0.6;
inline constexpr double HeaderBottomGap = 7.0 * PointsPerMillimetre;  // rule to the first slot
// The page number on the last line of the page.
inline constexpr double FooterFontSize = 8.5;
inline constexpr double FooterTopGap = 4.5 * PointsPerMillimetre;  // last slot to the footer's top

// ---- Slots and captions ----------------------------------------------------------
// The page's puzzles stand in a table of slots, filled row by row.
inline constexpr double SlotGapAcross = 10.0 * PointsPerMillimetre;
inline constexpr double SlotGapDown = 10.0 * PointsPerMillimetre;
// A grid never grows beyond this side (one puzzle on a page).
inline constexpr double MaxGridSide = 160.0 * PointsPerMillimetre;
// The caption under a grid: the number on the left, size and seed on the
// right. Its font grows a little with the grid.
inline constexpr double CaptionFontSizeSmall = 8.5;
inline constexpr double CaptionFontSizeLarge = 11.0;
inline constexpr double CaptionLargeFromSide = 300.0;  // grid side from which the large size is used
inline constexpr double CaptionGapPerFont = 0.75;     // grid to the caption's cap line, in font sizes
inline constexpr double CaptionHeightPerFont = 1.7;   // the caption's share of a slot, in font sizes

// ---- Grid lines ------------------------------------------------------------------
// The faint lines between the cells of one cage.
inline constexpr double CellLineWidth = 0.5;
// One stroked outline per cage, as thick as this share of a pitch, within
// the limits; the frame around the square is thicker still.
inline constexpr double CageLinePitch = 0.045;
inline constexpr double CageLineMin = 1.1;
inline constexpr double CageLineMax = 2.0;
inline constexpr double FrameLineFactor = 1.5;

// ---- Cell texts ------------------------------------------------------------------
// The clue's font size in pitches grows with the board as in the game (small
// boards have large cells, so their clues take a smaller part of one),
// within the limits in points.
inline constexpr double ClueFontPitchBase = 0.046;
inline constexpr double ClueFontPitchPerSize = 0.031;
inline constexpr double ClueFontMax = 13.0;
inline constexpr double ClueFontMin = 5.5;
// A clue wider than its box first shrinks to ClueFontMin, then narrows its
// letters down to this share of their width.
inline constexpr double ClueMinWidthScale = 0.8;
inline constexpr double ClueLeftInsetPitch = 0.07;
inline constexpr double ClueRightInsetPitch = 0.04;
inline constexpr double ClueTopInsetPitch = 0.06;
// Height of the digits and parentheses above the baseline, in font sizes.
inline constexpr double CapHeightPerFont = 0.76;
// The solution digit: its font size and the area it is centred in (from the
// clue's ink down to TextAreaBottomPitch).
inline constexpr double DigitFontPitch = 0.44;
inline constexpr double DigitHeightPerFont = 0.729;
inline constexpr double ClueAreaBottomPerFont = 1.1;  // below the top inset, in clue font sizes
inline constexpr double TextAreaBottomPitch = 0.94;

// ---- Colours (RGB, 0..1) -----------------------------------------------------------
struct Rgb {
    double r, g, b;
};
inline constexpr Rgb Ink = {0x1E / 255.0, 0x29 / 255.0, 0x3B / 255.0};        // cages, frame, clues
inline constexpr Rgb CellLine = {0xA3 / 255.0, 0xAD / 255.0, 0xBA / 255.0};  // faint, yet visible on paper
inline constexpr Rgb Digit = {0x1F / 255.0, 0x4E / 255.0, 0x79 / 255.0};     // ink blue, as the game's entries
inline constexpr Rgb Muted = {0x47 / 255.0, 0x55 / 255.0, 0x69 / 255.0};     // captions, page numbers
inline constexpr Rgb Paper = {1.0, 1.0, 1.0};

// ---- Fonts -------------------------------------------------------------------------
// Texts in DejaVu Sans; the clues in its condensed bold cut, as in the game
// (plain DejaVu Sans Bold where the condensed cut is not installed).
inline constexpr const char* FontFamily = "DejaVu Sans";
inline constexpr const char* ClueFontFamily = "DejaVu Sans Condensed";

}  // namespace PrintLayout
