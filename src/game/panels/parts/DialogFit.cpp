/*
 * Keeps the card's height in step with its question, recomputed on enable and on each frame, as
 * the drawn text can change after the first layout.
 */
#include "game/panels/parts/DialogFit.h"

#include "game/GameLayout.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

namespace Panels = GameLayout::Panels;

void DialogFit::Fit() {
    Engine::RectTransform* card = Owner().Get<Engine::RectTransform>();
    const Engine::Text* text = question.Get();
    const Engine::RectTransform* box = text ? text->Owner().Get<Engine::RectTransform>() : nullptr;
    if (!card || !box) return;
    const float pixels = box->ScreenRect().height;
    // The rendered height is in screen pixels: 120 of them in a box 200 units high that covers 400
    // pixels make 60 units.
    const float lines = text->RenderedHeight() > 0 && pixels > 0
                            ? static_cast<float>(text->RenderedHeight()) * box->LocalRect().height / pixels
                            : Panels::DialogQuestionHeight;
    const float height = Panels::DialogQuestionTop + lines + Panels::DialogQuestionGap + Panels::ButtonHeight +
                         Panels::CardPadding;
    if (card->SizeDelta().y != height) card->SetSizeDelta({card->SizeDelta().x, height});
}
