/*
 * Makes the two note pad templates from three shared helpers. BuildPad comes first, because it
 * adds the NotePad whose references AddToggles and AddButtons then fill. Each template works out
 * the card's size from the toggle, button, gap and padding sizes before it builds anything. The
 * side pad also gets a NotePadFit, added last because it takes over the references stored by the
 * helpers.
 */
#include <string>

#include "game/GameLayout.h"
#include "game/panels/parts/PanelParts.h"
#include "game/scenes/Game/pads/NotePad.h"
#include "game/scenes/Game/pads/NotePadFit.h"
#include "game/scenes/Game/pads/PadTemplates.h"
#include "platform/engine/RectTransform.h"

namespace {

using namespace GameLayout;

// The card, the NotePad and its headline, left-aligned in a strip at the top.
NotePad& BuildPad(Engine::Object& root, Engine::Vec2 size, float y, float headlineWidth, float headlineHeight) {
    auto& rect = root.Add<Engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, {0, y}, size);
    PanelParts::AddCard(root, KeyPadRadius, true);
    auto& pad = root.Add<NotePad>();
    // NotePadTemplate's side pad hands this reference to NotePadFit, which resizes the card
    // through it.
    pad.rectTransform = rect;

    Engine::Object& headline = Engine::Object::Create("Headline", &root);
    // The headline stands one KeyGap further in than the toggles, which start right at the
    // padding.
    PadTemplates::PlaceFromTopLeft(headline, NotePadPadding + KeyGap, NotePadPadding, headlineWidth, headlineHeight);
    auto& text = headline.Add<Engine::Text>();
    text.SetFont(PanelBoldFont);
    text.SetFontSize(NoteHeadlineSize);
    text.SetColor(Palette::PanelHeadline);
    text.SetAlignment(Engine::Align::Left);
    text.SetBestFit(true, 20);
    pad.headlineText = text;
    return pad;
}

// Toggle k at the slot (column, row) of a grid from the given top.
void AddToggles(Engine::Object& root, NotePad& pad, int columns, float top, float toggleSize) {
    const float pitch = toggleSize + NoteGap;
    for (int k = 0; k < NotePad::NumOfToggleButtons; ++k) {
        Engine::Toggle& toggle = PadTemplates::BuildNoteToggle(root, "Toggle " + std::to_string(k + 1),
                                                               std::to_string(k + 1), NoteToggleTextSize);
        // Toggles fill the grid row by row: with 3 columns k = 5 lands in column 2, row 1; with 9
        // columns every toggle stays in row 0.
        PadTemplates::PlaceFromTopLeft(toggle.Owner(), NotePadPadding + static_cast<float>(k % columns) * pitch,
                                       top + static_cast<float>(k / columns) * pitch, toggleSize, toggleSize);
        pad.toggleButtons[static_cast<std::size_t>(k)] = toggle;
    }
}

// Set all, erase all and close in a row from its left edge.
void AddButtons(Engine::Object& root, NotePad& pad, float left, float top, Engine::Vec2 size) {
    Engine::Button& setAll = PadTemplates::BuildKey(root, "SetAllButton", "\u2714", NoteButtonTextSize);
    Engine::Button& erase = PadTemplates::BuildKey(root, "EraseButton", "\u232B", NoteButtonTextSize);
    Engine::Button& close = PadTemplates::BuildKey(root, "CloseButton", "\u2715", NoteButtonTextSize);
    // The array's order is the order on screen, from left to right.
    Engine::Button* row[3] = {&setAll, &erase, &close};
    for (int i = 0; i < 3; ++i) {
        PadTemplates::PlaceFromTopLeft(row[i]->Owner(), left + static_cast<float>(i) * (size.x + NoteGap), top,
                                       size.x, size.y);
    }
    pad.setAllButton = setAll;
    pad.eraseButton = erase;
    pad.closeButton = close;
}

}  // namespace

Engine::Template PadTemplates::NotePadTopTemplate() {
    return Engine::Template("NotePadTop", [](Engine::Object& root) {
        const float pitch = NoteTopToggleSize + NoteGap;
        // Nine toggles have eight gaps between them, so the ninth pitch gives its gap back.
        const float width = 2 * NotePadPadding + 9 * pitch - NoteGap;
        const float height = 2 * NotePadPadding + NoteTopHeaderHeight + NoteGap + NoteTopToggleSize;
        // Three buttons and the two gaps between them: 50 wide with a gap of 10 makes 3 * 60 - 10
        // = 170.
        const float buttonsWidth = 3 * (NoteTopButtonSize.x + NoteGap) - NoteGap;
        // The headline gets the width the buttons leave. Of the two KeyGaps taken off, one is the
        // inset BuildPad adds on the left and the other keeps the text clear of the buttons.
        NotePad& pad = BuildPad(root, {width, height}, 0, width - 2 * NotePadPadding - buttonsWidth - 2 * KeyGap,
                                NoteTopHeaderHeight);
        // The row's right end meets the card's right padding.
        AddButtons(root, pad, width - NotePadPadding - buttonsWidth, NotePadPadding, NoteTopButtonSize);
        AddToggles(root, pad, 9, NotePadPadding + NoteTopHeaderHeight + NoteGap, NoteTopToggleSize);
    });
}

Engine::Template PadTemplates::NotePadSideTemplate() {
    return Engine::Template("NotePadSide", [](Engine::Object& root) {
        const float pitch = NoteSideToggleSize + NoteGap;
        const float width = 2 * NotePadPadding + 3 * pitch - NoteGap;
        const float gridTop = NotePadPadding + NoteSideHeaderHeight;
        // Three full pitches, so the gap after the last row separates the grid from the buttons.
        // With toggles of 40 and a gap of 10, the grid ends 140 below gridTop and the buttons
        // start at 150.
        const float buttonsTop = gridTop + 3 * pitch;
        const float height = buttonsTop + NoteSideButtonSize.y + NotePadPadding;
        NotePad& pad = BuildPad(root, {width, height}, NoteSideY, width - 2 * NotePadPadding, NoteSideHeaderHeight);
        AddToggles(root, pad, 3, gridTop, NoteSideToggleSize);
        AddButtons(root, pad, NotePadPadding, buttonsTop, NoteSideButtonSize);
        // Small boards show fewer toggles: the pad loses their empty rows.
        auto& fit = root.Add<NotePadFit>();
        fit.pad = pad.rectTransform;
        fit.columns = 3;
        // One removed row shortens the card and lifts the buttons by this much. With 4 toggles
        // shown, 2 of the 3 rows are needed and one pitch goes.
        fit.rowPitch = pitch;
        // Copies the references, so AddToggles must have run by now.
        fit.toggles.assign(pad.toggleButtons.begin(), pad.toggleButtons.end());
        // Only the buttons lie below the grid and have to move when rows go; the headline and the
        // toggles keep their distance from the top edge.
        for (Engine::Button* button : {pad.setAllButton.Get(), pad.eraseButton.Get(), pad.closeButton.Get()})
            fit.below.emplace_back(button->Owner().Get<Engine::RectTransform>());
    });
}
