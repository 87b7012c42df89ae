/*
 * Holds the one registered banner strip and answers whether it is shown and how high it reaches.
 */
#include "game/panels/parts/BannerSpace.h"

#include "platform/engine/RectTransform.h"

Engine::Ref<Engine::Object> BannerSpace::strip;

void BannerSpace::SetStrip(Engine::Object* value) { strip = value; }

Engine::Object* BannerSpace::ShownStrip() {
    Engine::Object* shown = strip.Get();
    // A strip already marked for destruction counts as gone, though still reachable.
    return shown && !shown->DestroyRequested() && shown->ShownInTree() ? shown : nullptr;
}

float BannerSpace::Reach() {
    const Engine::Object* shown = ShownStrip();
    const Engine::RectTransform* rect = shown ? shown->Get<Engine::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect().YMax() : 0;
}
