#pragma once

#include "platform/engine/Math.h"

// The look and the layout numbers of the game scene in one place: colours,
// fonts, the board templates' sizes (world units, one cell pitch = 1) and
// the screen-space placements (canvas units of the 1080 x 1920 reference).
namespace GameLayout {

using Engine::Color;

// ---- Palette ---------------------------------------------------------------
// Calm slate and paper tones. The state colours differ in hue (blue against
// orange) and in lightness, so they stay apart for colour-blind players.
namespace Palette {
inline constexpr Color Background = Color::Hex(0xE8ECF1);
inline constexpr Color CellUnselected = Color::Hex(0xFFFFFF);
inline constexpr Color CellSelected = Color::Hex(0xFFE9A8);  // warm pale yellow
inline constexpr Color CellError = Color::Hex(0xF0A15C);     // orange, mid lightness
inline constexpr Color CellValid = Color::Hex(0xBCD9F2);     // light blue
inline constexpr Color GridLine = Color::Hex(0xD3DAE3);      // between cells of one cage
inline constexpr Color CageLine = Color::Hex(0x1E293B);      // between cages, as dark as the frame
inline constexpr Color Frame = Color::Hex(0x1E293B);
inline constexpr Color ClueText = Color::Hex(0x1E293B);
inline constexpr Color NumberText = Color::Hex(0x1F4E79);    // ink blue: the player's entries
inline constexpr Color NoteText = Color::Hex(0x64748B);
inline constexpr Color PanelText = Color::Hex(0x334155);
inline constexpr Color PanelTextMuted = Color::Hex(0x64748B);
inline constexpr Color ButtonFace = Color::Hex(0xFFFFFF);
inline constexpr Color ButtonRim = Color::Hex(0xC9D2DD);
inline constexpr Color ButtonIcon = Color::Hex(0x334155);
inline constexpr Color Badge = Color::Hex(0x1F4E79);
inline constexpr Color BadgeText = Color::Hex(0xFFFFFF);
inline constexpr Color MutedMark = Color::Hex(0xC2410C);
// The shapes of the error view, dark enough to read on their cell colours.
inline constexpr Color ErrorMark = Color::Hex(0x7C2D12);
inline constexpr Color ValidMark = Color::Hex(0x1E3A5F);
}  // namespace Palette

// ---- Fonts -------------------------------------------------------------------
inline constexpr const char* ClueFont = "DejaVuSansCondensed-Bold";
inline constexpr const char* NumberFont = "DejaVuSans";
inline constexpr const char* NoteFont = "DejaVuSansMono";
inline constexpr const char* PanelFont = "DejaVuSans";
inline constexpr const char* PanelBoldFont = "DejaVuSans-Bold";
inline constexpr const char* ClockFont = "DejaVuSansMono-Bold";

// ---- Board (world units) --------------------------------------------------------
// The line template is 1/32 of a cell pitch at scale 1: a cage border of
// scale 34 is one pitch plus 1/32 of overhang at each end.
inline constexpr float CellPitch = 1.0f;
inline constexpr float LinePieceSize = CellPitch / 32;
// The board is drawn about equally large on screen at every size, so the
// pieces that should keep one look in pixels (thin cage borders, the bold
// frame, the faint grid) grow with the number of cells per side.
// Thickness scale of the cage borders and the frame lines.
inline constexpr float LineThicknessFor(int size) { return 0.45f + 0.1f * static_cast<float>(size); }
// The faint grid between the cells of one cage.
inline constexpr float GridLineWidthFor(int size) { return 0.0021f * static_cast<float>(size); }
inline constexpr float GridLineZ = 0.5f;
// The bold frame: a dark backdrop behind the cells that shows this far
// outside the board, with rounded outer corners.
inline constexpr float FrameOutsetFor(int size) { return 0.0105f * static_cast<float>(size); }
inline constexpr float FrameCornerRadiusFor(int size) { return 0.014f * static_cast<float>(size); }
inline constexpr float BackdropZ = 2.0f;

// Texts inside a cell (font sizes and boxes in cell pitches). Small boards
// have large cells, so their clues and notes take a smaller part of a cell.
inline constexpr float NumberFontSizeFor(int size) { return 0.46f + 0.014f * static_cast<float>(size); }
// The number sits a little below the centre, clear of the clue.
inline constexpr float NumberOffsetY = -0.07f;
// The clue hangs from the top-left corner; its object sits 0.4 above the
// cell centre and the label inside it is dropped so its box starts
// ClueTopInset below the cell's top edge.
inline constexpr float ClueFontSizeFor(int size) { return 0.13f + 0.01f * static_cast<float>(size); }
inline constexpr float ClueMinFontSize = 0.13f;
inline constexpr float ClueTopInset = 0.055f;
inline constexpr float ClueLeftInset = 0.07f;
inline constexpr float ClueBoxHeight = 0.3f;
// Notes: a small square of candidates in the lower part of the cell.
inline constexpr float NoteFontSizeFor(int size) { return 0.15f + 0.005f * static_cast<float>(size); }
// The advance of one character of the note font, in font sizes: the note
// block is three characters wide and its lines start at its left edge.
inline constexpr float NoteAdvance = 0.602f;
inline constexpr float NoteTop = 0.2f;  // top of the note block above the cell centre
inline constexpr float NoteBottomInset = 0.05f;
// The error view's shape in the bottom-right corner of a checked cell.
inline constexpr float CellMarkSize = 0.24f;
inline constexpr float CellMarkInset = 0.05f;

// ---- Camera -------------------------------------------------------------------------
inline constexpr float CameraZ = -10.0f;
inline constexpr float BackgroundZ = 10.0f;
// Free space around the board in the simple fit, in canvas units.
inline constexpr float BoardMargin = 36.0f;

// ---- Screen canvas (reference 1080 x 1920; the same scale in both orientations) ----
inline constexpr Engine::Vec2 CanvasReference{1080, 1920};
inline constexpr float CanvasMatch = 0.5f;

// Portrait: the information panel at the top, the buttons in a row below.
inline constexpr float PortraitTopBand = 250.0f;
inline constexpr float PortraitBottomBand = 270.0f;
inline constexpr float ButtonRowY = 145.0f;
inline constexpr float PauseButtonX = -385.0f;
inline constexpr float ErrorButtonX = -155.0f;
inline constexpr float HintButtonX = 155.0f;
inline constexpr float SpeakerButtonX = 385.0f;
// Landscape: two side columns of this width beside the board.
inline constexpr float LandscapeColumn = 440.0f;
inline constexpr float LandscapeColumnX = 230.0f;  // column centre from the screen edge

inline constexpr Engine::Vec2 ButtonSize{200, 150};
inline constexpr float ButtonRadius = 34.0f;
inline constexpr float ButtonRim = 3.0f;
// The icon fills the upper part of a button, the caption the lower.
inline constexpr float ButtonIconHeight = 92.0f;
inline constexpr float ButtonIconSize = 58.0f;
inline constexpr float ButtonCaptionHeight = 50.0f;
inline constexpr float ButtonLabelSize = 30.0f;
inline constexpr Engine::Vec2 PauseBarSize{14, 46};
inline constexpr float PauseBarGap = 12.0f;
// The counter badge on the top-right corner of the hint and check buttons.
inline constexpr Engine::Vec2 BadgeSize{60, 60};
inline constexpr float BadgeTextSize = 30.0f;
inline constexpr float BadgeInfinitySize = 40.0f;
// Landscape: the buttons of the right column, top to bottom.
inline constexpr float ColumnButtonGap = 36.0f;

inline constexpr Engine::Vec2 InfoPanelSize{400, 180};
inline constexpr float InfoPanelRadius = 36.0f;
inline constexpr float InfoNumberSize = 36.0f;
inline constexpr float InfoTimeSize = 64.0f;
inline constexpr float InfoPanelTop = 30.0f;  // from the top of the screen

}  // namespace GameLayout
