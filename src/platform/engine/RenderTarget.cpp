/*
 * Numbers render targets in the order they are made and remembers the live one; destroying an
 * older target leaves a newer one's number alone, and 0 means none.
 */
#include "platform/engine/RenderTarget.h"

namespace Engine {

namespace {
unsigned lastGeneration = 0;
unsigned liveGeneration = 0;
} // namespace

RenderTarget::RenderTarget(SDL_Renderer* target) : target(target), generation(++lastGeneration) {
    liveGeneration = generation;
}

RenderTarget::~RenderTarget() {
    if (liveGeneration == generation) {
        liveGeneration = 0;
    }
}

unsigned RenderTarget::LiveGeneration() { return liveGeneration; }

unsigned long long RenderTarget::NextTextureSerial() {
    static unsigned long long last = 0;
    return ++last;
}

} // namespace Engine
