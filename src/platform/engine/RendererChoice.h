#pragma once

#include <string>
#include <vector>

namespace Engine {

// Which SDL renderer a window gets. The game's frames are drawn by its own
// rasterizer into the frame; an OpenGL renderer only uploads and presents
// them, which pays where a graphics card does that work, and costs twice
// where OpenGL itself is drawn in software (Mesa's llvmpipe on a machine
// without a GPU: a slower start, more threads and memory).
//
// The choice, first match wins:
//   ZEMRA_RENDERER=software | accelerated   forced by the environment
//   SDL_RENDER_DRIVER set                   SDL's driver of that name
//   a GPU render node (/dev/dri/renderD*) that can be opened
//                                           accelerated
//   otherwise                               software
struct RendererChoice {
    bool accelerated = false;
    // One line for the log, naming the choice and what made it.
    std::string reason;

    // What the machine offers, read by Detect and given by tests.
    struct Machine {
        std::string forced;      // ZEMRA_RENDERER, empty when unset
        std::string sdlDriver;   // SDL_RENDER_DRIVER, empty when unset
        std::vector<std::string> renderNodes;  // the render nodes that open
    };
    static Machine Detect();
    // An unknown ZEMRA_RENDERER value is named in the reason and ignored.
    static RendererChoice For(const Machine& machine);
};

} // namespace Engine
