/*
 * Refits the card on enabling and on each frame, so changes of canvas or banner are picked up. The
 * last scale and lift are kept, and the transform is written only when they differ.
 */
#include "game/panels/parts/CardFit.h"

#include <algorithm>

#include "game/GameLayout.h"
#include "game/panels/parts/BannerSpace.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"

void CardFit::OnCreate() {
    if (const Engine::RectTransform* rect = Owner().Get<Engine::RectTransform>()) centre = rect->AnchoredPosition();
}

void CardFit::Fit() {
    const Engine::Canvas* canvas = nullptr;
    for (const Engine::Object* o = Owner().Parent(); o && !canvas; o = o->Parent()) canvas = o->Get<Engine::Canvas>();
    Engine::RectTransform* rect = Owner().Get<Engine::RectTransform>();
    if (!canvas || !rect) return;
    // Reach is in screen pixels, the card in canvas units.
    const float banner = BannerSpace::Reach() / canvas->ScaleFactor();
    const Engine::Vec2 room = canvas->Size() - Engine::Vec2{0, banner};
    const Engine::Vec2 card = rect->SizeDelta();
    const float margin = 2 * GameLayout::Panels::CardFitMargin;
    float fit = 1;
    if (card.x > 0 && room.x > margin) fit = std::min(fit, (room.x - margin) / card.x);
    // With a room of 840, margins of 40 in total and a card of 1000, the scale is 0.8.
    if (card.y > 0 && room.y > margin) fit = std::min(fit, (room.y - margin) / card.y);
    // Half the banner's height moves the card to the middle of the remaining room.
    if (banner / 2 != lift) {
        lift = banner / 2;
        rect->SetAnchoredPosition(centre + Engine::Vec2{0, lift});
    }
    if (fit == scale) return;
    scale = fit;
    Owner().SetLocalScale({fit, fit, 1});
}
