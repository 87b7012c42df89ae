#pragma once

#include "platform/engine/Math.h"

// The look and the layout numbers of the game scene in one place: colours,
// fonts, the board templates' sizes (world units and cell pitches) and
// the screen-space placements (canvas units of the 1080 x 1920 reference).
//
// Sections: palette; fonts; board (world units); camera; screen canvas;
// pads and HUD layout; panels (one block per panel, menu and screen);
// desktop window.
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
inline constexpr Color CellInUnits = Color::Hex(0xEAF0F7);   // the selected cell's row, column and cage
inline constexpr Color GridLine = Color::Hex(0xD3DAE3);      // between cells of one cage
inline constexpr Color CageLine = Color::Hex(0x1E293B);      // between cages, as dark as the frame
inline constexpr Color Frame = Color::Hex(0x1E293B);
inline constexpr Color ClueText = Color::Hex(0x1E293B);
inline constexpr Color NumberText = Color::Hex(0x1F4E79);    // ink blue: the player's entries
inline constexpr Color RepeatedNumberText = Color::Hex(0xC81E1E);  // red: twice in a row or column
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
// Panels: a slate veil over the board, paper cards, ink-blue main actions.
inline constexpr Color PanelBackdrop = Color::Hex(0x0F172A, 0.55f);
inline constexpr Color PanelHeadline = Color::Hex(0x1E293B);
inline constexpr Color PanelDivider = Color::Hex(0xE2E8F0);
inline constexpr Color PrimaryButton = Color::Hex(0x1F4E79);
inline constexpr Color PrimaryButtonText = Color::Hex(0xFFFFFF);
// The button of an action that cannot be undone (the reset of all data).
inline constexpr Color DestructiveButton = Color::Hex(0xB91C1C);
inline constexpr Color DestructiveButtonText = Color::Hex(0xFFFFFF);
inline constexpr Color SecondaryButton = Color::Hex(0xE4EAF1);
inline constexpr Color PenaltyText = Color::Hex(0xC2410C);
inline constexpr Color ToggleOff = Color::Hex(0xCBD5E1);
inline constexpr Color ToggleOn = Color::Hex(0x1F4E79);
inline constexpr Color ToggleKnob = Color::Hex(0xFFFFFF);
// The keyboard focus: amber, apart from every slate, paper and ink-blue tone.
inline constexpr Color FocusRing = Color::Hex(0xD97706);
// The language flags: St George's cross, and black, red and gold stripes.
inline constexpr Color FlagWhite = Color::Hex(0xFFFFFF);
inline constexpr Color FlagCross = Color::Hex(0xCE1124);
inline constexpr Color FlagBlack = Color::Hex(0x000000);
inline constexpr Color FlagRed = Color::Hex(0xDD0000);
inline constexpr Color FlagGold = Color::Hex(0xFFCE00);
}  // namespace Palette

// ---- Fonts -------------------------------------------------------------------
inline constexpr const char* ClueFont = "DejaVuSansCondensed-Bold";
inline constexpr const char* NumberFont = "DejaVuSans";
inline constexpr const char* NoteFont = "DejaVuSansMono";
inline constexpr const char* PanelFont = "DejaVuSans";
inline constexpr const char* PanelBoldFont = "DejaVuSans-Bold";
inline constexpr const char* ClockFont = "DejaVuSansMono-Bold";

// ---- Board (world units) --------------------------------------------------------
// One cell pitch is CellPitch world units. The cell template is a unit
// square scaled by the pitch, so what lies under a cell is in cell units.
inline constexpr float CellPitch = 1.4f;
// The line template is 1/32 of a cell pitch at scale 1 (a line "unit"): a
// cage border of scale 34 is one pitch plus one unit of overhang at each
// end. A line piece spans whole pitches plus that overhang, which it trims
// to half its thickness, so it ends flush with the outer edge of the line
// it meets (LinePiece).
inline constexpr float LineUnitsPerPitch = 32.0f;
inline constexpr float LinePieceSize = CellPitch / LineUnitsPerPitch;
// The board is drawn about equally large on screen at every size, so the
// pieces that should keep one look in pixels (the cage borders, the bold
// frame, the faint grid) grow with the number of cells per side.
// Thickness scale of the cage borders and the frame lines, in line units:
// about 3 px at 720 px across.
inline constexpr float LineThicknessFor(int size) { return 0.15f * static_cast<float>(size); }
// The faint grid between the cells of one cage: about half a border.
inline constexpr float GridLineWidthFor(int size) { return 0.0021f * CellPitch * static_cast<float>(size); }
inline constexpr float GridLineZ = 0.5f;
// The bold frame: a dark backdrop behind the cells that shows this far
// outside the board, with rounded outer corners. Up to size 9 it stays
// within the layout's 0.1 world units of margin around the cells.
inline constexpr float FrameOutsetFor(int size) { return 0.0105f * static_cast<float>(size); }
inline constexpr float FrameCornerRadiusFor(int size) { return 0.014f * static_cast<float>(size); }
inline constexpr float BackdropZ = 2.0f;

// Texts inside a cell: font sizes and boxes in cell pitches (the templates
// multiply by CellPitch), heights measured down from the cell's top edge.
// The clue takes the top; numbers and notes share the area below it.
// Small boards have large cells, so their clues take a smaller part of one.
// On screen the clue and note sizes here are the shares CellTextFit starts
// from: it sets both in pixels from the cell's size whenever the board is
// fitted, so three lines of notes stay legible under the clue.
//
// The clue hangs from the top-left corner. The scene puts its object
// ClueAnchorAbove world units above the cell centre (whatever the pitch);
// the label inside it is dropped so its box starts ClueTopInset below the
// cell's top edge. A clue wider than its box shrinks, down to the minimum.
inline constexpr float ClueAnchorAbove = 0.4f;
inline constexpr float ClueFontSizeFor(int size) { return 0.046f + 0.031f * static_cast<float>(size); }
inline constexpr float ClueMinFontSize = 0.13f;
// A wide clue is first drawn narrower, down to this share of its width.
inline constexpr float ClueNarrowest = 0.9f;
inline constexpr float ClueTopInset = 0.02f;
inline constexpr float ClueLeftInset = 0.06f;
inline constexpr float ClueRightInset = 0.015f;
// One line of the clue font in font sizes (its line skip is 1.17 font
// sizes, up to 1.23 at small pixel sizes).
inline constexpr float ClueBoxHeight = 1.3f;
// Below the clue's ink (parentheses reach 1.07 font sizes below the top of
// its line) with a small gap.
inline constexpr float ClueAreaBottomFor(int size) { return ClueTopInset + 1.14f * ClueFontSizeFor(size); }
// Numbers and notes end above this, clear of the cell's bottom edge.
inline constexpr float TextAreaBottom = 0.92f;
// The number is centred in the area below the clue.
inline constexpr float NumberFontSizeFor(int size) { return 0.46f + 0.014f * static_cast<float>(size); }
// Notes: a small square of candidates, centred in the area below the clue;
// three lines of the note font (line skip 1.17 font sizes, digits 0.76
// high) fit there up to size 9. Small boards have room for larger notes
// (and use only two lines up to size 6).
inline constexpr float NoteFontSizeFor(int size) { return 0.24f - 0.009f * static_cast<float>(size); }
// The advance of one character of the note font, in font sizes: the note
// block is three characters wide and its lines start at its left edge.
inline constexpr float NoteAdvance = 0.602f;
// The error view's shape in the bottom-right corner of a checked cell (cell
// units: the marks lie under the scaled cell).
inline constexpr float CellMarkSize = 0.24f;
inline constexpr float CellMarkBox = 0.34f;  // the square the shape is drawn in
inline constexpr float CellMarkInset = 0.05f;

// ---- Camera -------------------------------------------------------------------------
inline constexpr float CameraZ = -10.0f;
inline constexpr float BackgroundZ = 10.0f;

// ---- Screen canvas (reference 1080 x 1920; the same scale in both orientations) ----
inline constexpr Engine::Vec2 CanvasReference{1080, 1920};
inline constexpr float CanvasMatch = 0.5f;

// ---- Pads and HUD layout ---------------------------------------------------------
// The four buttons lie in one container, placed at their centres relative
// to its bottom-centre point. Portrait: the container is a strip along the
// bottom edge and the buttons one row (pause, check, hint, sound). The
// sound and check buttons' x and their landscape y (portrait y +
// LandscapeButtonRise) are the game's stored positions; the others' follow
// the same pattern.
inline constexpr float ButtonRowY = 145.0f;
inline constexpr float LandscapeButtonRise = 100.0f;
inline constexpr float PauseButtonX = -385.0f;
inline constexpr float ErrorButtonX = -155.0f;
inline constexpr float HintButtonX = 155.0f;
inline constexpr float SpeakerButtonX = 385.0f;
// The row's width (outer edges of pause and sound) and its smallest margin
// to the screen sides; a narrower screen scales the row down.
inline constexpr float ButtonRowWidth = 2 * SpeakerButtonX + 200.0f;
inline constexpr float HudMargin = 24.0f;
// Landscape: a 2 x 2 block in the bottom-left corner: check and sound (at
// their stored landscape positions, x -55 and 285) over hint and pause, so
// pause is the block's inner bottom corner that the board must clear. The
// block spans x -155..385 and y 0..320 about the container's point.
inline constexpr float LandscapeLowRowY = 75.0f;
inline constexpr float LandscapeOuterX = -55.0f;
inline constexpr float LandscapeInnerX = 285.0f;
inline constexpr float LandscapeBlockLeft = 155.0f;  // from the block's left edge to the container's point
inline constexpr float LandscapeBlockWidth = 540.0f;
// The landscape block and the information panel scale with the room the
// board leaves beside it at its table size.
inline constexpr float LandscapeHudMinScale = 0.6f;
inline constexpr float LandscapeHudMaxScale = 0.85f;

// Key pad: number keys in a grid (two rows up to size 6, else three
// columns), the erase key filling the last row, a round close button
// centred on the pad's top-right corner.
inline constexpr float KeySize = 96.0f;
inline constexpr float KeyGap = 8.0f;
inline constexpr float KeyPadPadding = 14.0f;
inline constexpr float KeyPadRadius = 28.0f;
inline constexpr float KeyRadius = 20.0f;
inline constexpr float KeyTextSize = 54.0f;
inline constexpr float EraseGlyphSize = 46.0f;
inline constexpr float CloseButtonSize = 76.0f;
inline constexpr float CloseGlyphSize = 34.0f;
// The key pad docked beside or below the board (the solving aid) keeps
// HudMargin to the board, the screen edges and the HUD, and shrinks to fit
// its room down to this scale; a room that needs less is no room for it.
inline constexpr float DockedKeyPadMinScale = 0.7f;
// Note pads: toggles (filled ink blue when on, paper with a rim when off)
// and three small buttons (set all, erase all, close).
inline constexpr float NoteToggleRadius = 18.0f;
inline constexpr float NoteToggleTextSize = 46.0f;
inline constexpr float NoteGap = 8.0f;
inline constexpr float NotePadPadding = 14.0f;
inline constexpr float NoteButtonTextSize = 36.0f;
inline constexpr float NoteHeadlineSize = 38.0f;
// Portrait: a bar standing on the board's top edge, headline and buttons
// over one row of nine toggles; narrow enough for a 966-unit-wide canvas.
inline constexpr float NoteTopToggleSize = 92.0f;
inline constexpr Engine::Vec2 NoteTopButtonSize{92, 72};
inline constexpr float NoteTopHeaderHeight = 72.0f;
// Landscape: a column beside the board, headline, 3 x 3 toggles, buttons;
// its centre this far above the screen centre, between the landscape
// button block and the information panel.
inline constexpr float NoteSideToggleSize = 88.0f;
inline constexpr Engine::Vec2 NoteSideButtonSize{88, 76};
inline constexpr float NoteSideHeaderHeight = 52.0f;
inline constexpr float NoteSideY = 55.0f;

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
// The opacity of a hint or check button whose limited count is used up.
inline constexpr float UnusableButtonAlpha = 0.4f;
inline constexpr float BadgeTextSize = 30.0f;
inline constexpr float BadgeInfinitySize = 40.0f;
inline constexpr Engine::Vec2 InfoPanelSize{400, 180};
inline constexpr float InfoPanelRadius = 36.0f;
inline constexpr float InfoNumberSize = 36.0f;
// With the level beside it, the puzzle number and the level share the
// number's row, each in its half, a gap between them.
inline constexpr float InfoLevelSize = 30.0f;
inline constexpr float InfoLevelGap = 20.0f;
inline constexpr float InfoTimeSize = 64.0f;
inline constexpr float InfoPanelTop = 30.0f;  // from the top of the screen

// ---- Panels (canvas units; the canvas is at least 1080 units in either direction) ----
namespace Panels {
inline constexpr float CardRadius = 40.0f;
inline constexpr float CardPadding = 48.0f;
inline constexpr float CardFitMargin = 24.0f;  // kept around a card shrunk to fit the screen
inline constexpr float HeadlineHeight = 110.0f;
inline constexpr float HeadlineSize = 60.0f;
inline constexpr float BodySize = 38.0f;
inline constexpr float ButtonHeight = 112.0f;  // touch targets: at least 72
inline constexpr float ButtonRadius = 30.0f;
inline constexpr float ButtonTextSize = 40.0f;
inline constexpr float ButtonGap = 22.0f;

// Pause panel: the headline over a column of five buttons.
inline constexpr Engine::Vec2 PauseCardSize{720, 920};
inline constexpr float PauseButtonWidth = 600.0f;

// Yes/cancel dialog and the reset confirmation.
// The card's height follows the question's lines; DialogCardSize holds a full box.
inline constexpr float DialogQuestionTop = CardPadding + HeadlineHeight + ButtonGap;
inline constexpr float DialogQuestionHeight = 230.0f;  // the box the question wraps in
inline constexpr float DialogQuestionGap = 44.0f;      // from the question's last line to the buttons
inline constexpr Engine::Vec2 DialogCardSize{
    860, DialogQuestionTop + DialogQuestionHeight + DialogQuestionGap + ButtonHeight + CardPadding};
inline constexpr float DialogButtonWidth = 340.0f;

// Winning panel: headline, subline, the total time, then label/value rows.
// The OK button closes the card below the rows.
inline constexpr Engine::Vec2 WinningCardSize{920, 1170};
inline constexpr float WinningRowsTop = 430.0f;
inline constexpr float WinningGroupGap = 20.0f;
inline constexpr float WinningHeadlineSize = 72.0f;
inline constexpr float WinningSublineSize = 38.0f;
inline constexpr float WinningTotalLabelSize = 36.0f;
inline constexpr float WinningTotalSize = 96.0f;
inline constexpr float WinningTotalHeight = 200.0f;
inline constexpr float WinningRowHeight = 58.0f;
inline constexpr float WinningRowSize = 34.0f;
inline constexpr float WinningValueWidth = 230.0f;
// The OK button, at the bottom centre of the winning card: its centre from
// the card's bottom centre on tall screens, from its bottom-left corner on
// wide ones.
inline constexpr Engine::Vec2 OkayButtonSize{340, 130};
inline constexpr Engine::Vec2 OkayButtonPortrait{0, 105};
inline constexpr Engine::Vec2 OkayButtonLandscape{WinningCardSize.x / 2, 105};

// Options: headline, two limit rows, four solving-aid rows, the language
// row, reset and close (a landscape screen shrinks the card to fit).
inline constexpr Engine::Vec2 OptionsCardSize{860, 1460};
inline constexpr float OptionsRowHeight = 120.0f;
inline constexpr Engine::Vec2 SwitchSize{140, 76};
inline constexpr float SwitchKnobInset = 8.0f;
inline constexpr Engine::Vec2 FlagSize{150, 90};
inline constexpr float FlagCrossWidth = 18.0f;
inline constexpr float FlagRim = 3.0f;
inline constexpr float OptionsRowGap = 20.0f;

// Instructions: a scrolling column of text under the headline.
inline constexpr float InstructionsMaxWidth = 1300.0f;
inline constexpr float InstructionsMargin = 40.0f;
inline constexpr float InstructionsTitleSize = 44.0f;
inline constexpr float InstructionsHeaderSize = 42.0f;
inline constexpr float InstructionsTextSize = 34.0f;
inline constexpr float InstructionsGap = 30.0f;
inline constexpr float InstructionsWheelStep = 90.0f;

// Statistics: headline, a row of six size toggles, five label/value rows,
// the close button.
inline constexpr Engine::Vec2 StatisticsCardSize{900, 1060};
inline constexpr Engine::Vec2 StatisticsToggleSize{118, 96};
inline constexpr float StatisticsToggleGap = 14.0f;
inline constexpr float StatisticsRowHeight = 108.0f;
inline constexpr float StatisticsLabelSize = 32.0f;
inline constexpr float StatisticsValueSize = 40.0f;
inline constexpr float StatisticsValueWidth = 250.0f;
inline constexpr float StatisticsRowInset = 28.0f;  // text from the row's ends

// Level list: headline and progress, the statistics block, the grid of
// level cells filling the rest of the screen.
inline constexpr float LevelListMaxWidth = 900.0f;
inline constexpr float LevelListMargin = 30.0f;
inline constexpr float LevelLine1Height = 120.0f;
inline constexpr float LevelLine1Size = 46.0f;
inline constexpr float LevelLine2Height = 70.0f;
inline constexpr float LevelLine2Size = 32.0f;
inline constexpr float LevelStatsRowHeight = 52.0f;
inline constexpr float LevelStatsSize = 28.0f;
inline constexpr float LevelStatsValueWidth = 220.0f;
inline constexpr float LevelStatsGap = 24.0f;
inline constexpr float LevelBackButtonWidth = 300.0f;
inline constexpr Engine::Vec2 LevelCellSize{150, 150};
inline constexpr Engine::Vec2 LevelCellSpacing{22, 22};
inline constexpr int LevelColumns = 5;
inline constexpr float LevelGridPadding = 20.0f;
inline constexpr float LevelRangeHeight = 48.0f;  // the row under the grid naming the levels in view
inline constexpr float LevelRangeSize = 28.0f;
inline constexpr float LevelCellRadius = 28.0f;
inline constexpr float LevelTextSize = 56.0f;
inline constexpr float LevelMarkSize = 44.0f;  // the checkmark badge in the cell's corner
inline constexpr float LevelPadlockScale = 0.5f;  // the padlock in a locked cell's corner
inline constexpr float LevelHeaderHeight = LevelLine1Height + LevelLine2Height + 4 * LevelStatsRowHeight + LevelStatsGap;
// Wide screens: the header and the back button on the left, the grid on
// the right, when the canvas is at least this wide.
inline constexpr float LevelWideGap = 60.0f;
inline constexpr float LevelWideWidth = 2 * LevelListMaxWidth + LevelWideGap;

// Information screen: three buttons, two caption-and-link pairs, close.
inline constexpr Engine::Vec2 InfoCardSize{860, 1100};
inline constexpr float InfoCaptionHeight = 48.0f;
inline constexpr float InfoLinkHeight = 72.0f;
inline constexpr float InfoLinkTextSize = 34.0f;
// Credits: the headline over five wrapped blocks in fixed slots, small
// enough for the 1080 units of a landscape screen.
inline constexpr Engine::Vec2 CreditsCardSize{1000, 1000};
inline constexpr float CreditsTextSize = 26.0f;
inline constexpr float CreditsGap = 14.0f;
inline constexpr float CreditsSlotHeights[] = {70, 100, 100, 240, 80};  // the libraries in the fourth

// Advertising: the banner strip along the bottom edge of the screen (menus
// keep their controls above it) and the full-screen interstitial card.
inline constexpr float BannerHeight = 150.0f;
inline constexpr float BannerBadgeWidth = 150.0f;  // room for the German "Anzeige"
inline constexpr float BannerTitleSize = 40.0f;
inline constexpr float BannerTextSize = 30.0f;
inline constexpr float BannerRimHeight = 3.0f;      // the line parting the strip from the screen
inline constexpr float BannerTextGap = 30.0f;       // between the badge and the texts
inline constexpr float BannerTextMargin = 16.0f;    // the title above, the line below
inline constexpr float BannerLineBottom = 18.0f;
// The "Ad" badge: a small plate with its label inset, shrinking to fit.
inline constexpr float AdBadgeHeight = 52.0f;
inline constexpr float AdBadgeRadius = 14.0f;
inline constexpr float AdBadgeTextSize = 28.0f;
inline constexpr float AdBadgeTextMin = 16.0f;
inline constexpr float AdBadgeInsetX = 6.0f;
inline constexpr float AdBadgeInsetY = 4.0f;
inline constexpr Engine::Vec2 InterstitialCardSize{920, 1180};
inline constexpr float InterstitialTitleSize = 64.0f;
inline constexpr float InterstitialTextSize = 40.0f;
// The notice inside the card (a press on it is a click on the ad), from the
// card's top; the title and the text from the notice's top, narrower than it.
inline constexpr float InterstitialNoticeTop = 180.0f;
inline constexpr float InterstitialNoticeHeight = 780.0f;
inline constexpr float InterstitialTitleTop = 160.0f;
inline constexpr Engine::Vec2 InterstitialTitleInset{80, 140};  // width taken off, height
inline constexpr float InterstitialTextTop = 340.0f;
inline constexpr Engine::Vec2 InterstitialTextInset{100, 300};  // width taken off, height

// Main menu: a column (title, buttons) centred a little above the middle,
// kept clear of the banner strip; the sound toggle in the top right corner;
// the copyright and version lines above the banner strip.
inline constexpr float MenuTitleSize = 120.0f;
inline constexpr float MenuButtonWidth = 640.0f;
inline constexpr float MenuColumnHeight = 740.0f;
inline constexpr float MenuColumnRaise = 60.0f;
inline constexpr float MenuButtonsTop = 300.0f;
inline constexpr float MenuFootSize = 30.0f;
inline constexpr float MenuFootBottom = BannerHeight + 40.0f;  // from the bottom of the screen
inline constexpr float MenuFootLine = 44.0f;
inline constexpr float MenuToggleSize = 120.0f;
inline constexpr float MenuToggleMargin = 40.0f;
// The notice of a run that saves nothing, between the title and the buttons.
inline constexpr float MenuNoticeTop = 192.0f;
inline constexpr float MenuNoticeSize = 30.0f;
inline constexpr Engine::Vec2 MenuNoticeBox{960.0f, 86.0f};
// Start-game panel: the welcome line over continue, new and Back along the
// bottom; without a save the new button moves to the card's centre and the
// card shrinks around it.
inline constexpr Engine::Vec2 StartCardSize{860, 620};
inline constexpr float StartCardHeightWithoutSave = 512.0f;
inline constexpr float StartButtonWidth = 600.0f;
inline constexpr float StartContinueY = 72.0f;
inline constexpr float StartNewY = -64.0f;
// Size selection: two columns of three size buttons with the progress
// below the size, and Back along the bottom.
inline constexpr Engine::Vec2 SizeCardSize{900, 1000};
inline constexpr Engine::Vec2 SizeButtonSize{360, 170};
inline constexpr float SizeGridTop = 100.0f;
inline constexpr float SizeGridGap = 36.0f;
inline constexpr float SizeNameSize = 56.0f;
inline constexpr float SizeProgressSize = 32.0f;
// Loading screen: the text across the middle.
inline constexpr float LoadingTextSize = 52.0f;
}  // namespace Panels

// ---- Desktop window ----------------------------------------------------------
// The first window: this share of the screen's height, landscape (16:9) on a
// screen wider than tall, else portrait (9:16), and at most this share of
// its width. A remembered window may stand out of a display's usable area
// by the slack (window frames, panels) and must be at least the minimum.
namespace Window {
inline constexpr double HeightShare = 0.8;
inline constexpr double MaxWidthShare = 0.95;
inline constexpr double LongSide = 16.0;
inline constexpr double ShortSide = 9.0;
inline constexpr int FitSlackPixels = 32;
inline constexpr int MinSidePixels = 160;
}  // namespace Window

}  // namespace GameLayout
