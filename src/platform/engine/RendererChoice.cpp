/*
 * Gathers what the machine offers, then decides from that alone which renderer to use. Detect does
 * all the reading of the environment and the device directory; For depends only on the Machine it
 * is handed, so a made-up one exercises every branch. Nothing is kept between calls.
 */
#include "platform/engine/RendererChoice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
// Unset and set-but-empty both come back as "", so For treats them alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

RendererChoice::Machine RendererChoice::Detect() {
    Machine machine;
    machine.forced = Environment("ZEMRA_RENDERER");
    machine.sdlDriver = Environment("SDL_RENDER_DRIVER");
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string path = entry.path().string();
        // Searching backwards from position 0 can match only there, making this a prefix test:
        // renderD128 passes, card0 does not.
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        // Present is not enough: a node the user may not open gives no GPU.
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            machine.renderNodes.push_back(path);
        }
    }
    // Directory order is unspecified; sorting keeps the node that For names stable.
    std::sort(machine.renderNodes.begin(), machine.renderNodes.end());
    return machine;
}

RendererChoice RendererChoice::For(const Machine& machine) {
    std::string ignored;
    if (machine.forced == "software" || machine.forced == "accelerated") {
        const bool accelerated = machine.forced == "accelerated";
        return {accelerated, std::string("Renderer: ") + machine.forced + " (ZEMRA_RENDERER)"};
    }
    if (!machine.forced.empty()) {
        ignored = "; ZEMRA_RENDERER='" + machine.forced + "' is neither 'software' nor 'accelerated'";
    }
    if (!machine.sdlDriver.empty()) {
        // Every driver name except exactly "software" counts as accelerated.
        const bool accelerated = machine.sdlDriver != "software";
        return {accelerated, "Renderer: SDL's '" + machine.sdlDriver + "' (SDL_RENDER_DRIVER)" + ignored};
    }
    if (!machine.renderNodes.empty()) {
        return {true, "Renderer: accelerated (GPU render node " + machine.renderNodes.front() + ")" + ignored};
    }
    return {false, "Renderer: software (no GPU render node)" + ignored};
}

}  // namespace Engine
