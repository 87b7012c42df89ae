/*
 * Runs RendererChoice::For over a table of described machines and compares both the decision and
 * the exact sentence that explains it.
 */
#include "platform/engine/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

using Engine::RendererChoice;

TEST(RendererChoiceTest, TheEnvironmentForcesThenAGpuNodeDecides) {
    struct Case {
        // In order: the ZEMRA_RENDERER value, the SDL_RENDER_DRIVER value and the render nodes. An
        // earlier one outranks the later ones, so "accelerated" wins over SDL's "software". An
        // unknown value such as "gpu" decides nothing: the choice falls to the nodes, and the
        // reason mentions it.
        RendererChoice::Machine machine;
        bool accelerated;
        const char* reason;
    } cases[] = {
        {{"", "", {}}, false, "Renderer: software (no GPU render node)"},
        {{"", "", {"/dev/dri/renderD128"}}, true, "Renderer: accelerated (GPU render node /dev/dri/renderD128)"},
        {{"software", "", {"/dev/dri/renderD128"}}, false, "Renderer: software (ZEMRA_RENDERER)"},
        {{"accelerated", "", {}}, true, "Renderer: accelerated (ZEMRA_RENDERER)"},
        {{"accelerated", "software", {}}, true, "Renderer: accelerated (ZEMRA_RENDERER)"},
        {{"", "software", {"/dev/dri/renderD128"}}, false, "Renderer: SDL's 'software' (SDL_RENDER_DRIVER)"},
        {{"", "opengl", {}}, true, "Renderer: SDL's 'opengl' (SDL_RENDER_DRIVER)"},
        {{"gpu", "", {}},
         false,
         "Renderer: software (no GPU render node); ZEMRA_RENDERER='gpu' is neither 'software' nor 'accelerated'"},
    };
    for (const Case& c : cases) {
        const RendererChoice choice = RendererChoice::For(c.machine);
        EXPECT_EQ(choice.accelerated, c.accelerated) << c.reason;
        EXPECT_EQ(choice.reason, c.reason);
    }
}

}  // namespace
