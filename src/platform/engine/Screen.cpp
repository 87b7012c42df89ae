/*
 * Holds the display size shared by the whole program, keeping both sides at least 1 pixel.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace Engine {

int Screen::width = Screen::DefaultWidth;
int Screen::height = Screen::DefaultHeight;

void Screen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

void Screen::Reset() {
    width = DefaultWidth;
    height = DefaultHeight;
}

} // namespace Engine
