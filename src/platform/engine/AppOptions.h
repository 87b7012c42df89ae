#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The command line of the application:
//   --headless              no window: dummy video and audio drivers, a
//                           software renderer, a fixed frame time
//   --frames N              run N frames (N >= 1), then stop
//   --screenshot FILE       after the last frame, write it as a PNG
//                           (FILE.png) or a JPEG (FILE.jpg, FILE.jpeg)
//   --window WxH            the window (or headless screen) size in pixels,
//                           16 to 16384 each and a frame of at most 256 MiB
//   --data-dir DIR          where the player's data lives; the set-up reads
//                           it from Application::Options()
//   --script FILE           input lines played one a frame (see Script);
//                           a headless run ends after them, --frames then
//                           counting the frames after the script
// A headless run without --frames or --script stops after one frame.
// Options of the game itself are taken by an extra parser.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: until quit (or the end of a headless script)
    std::string screenshot;
    int width = 720;
    int height = 1280;
    bool windowGiven = false;
    std::string dataDir;
    std::string script;
    // The SDL video driver of a headless run. Frames are drawn into an
    // off-screen surface either way, so every driver gives the same pixels;
    // tests compare "dummy" with "offscreen".
    std::string headlessVideoDriver = "dummy";
    // --help / -h and --version: print and exit, nothing starts.
    bool help = false;
    bool version = false;

    // Given the arguments the engine does not know, in their order, and the
    // index of one, returns how many arguments it took from there (0: not an
    // option of the game either), or sets error.
    using ExtraParser = std::function<int(const std::vector<std::string>& args, std::size_t index, std::string& error)>;

    // A frame is drawn into 4 bytes a pixel; the window (and a script's
    // resize) is held to frames of at most 256 MiB (8192 x 8192 pixels).
    static constexpr int FrameBytesPerPixel = 4;
    static constexpr long long MaxFrameBytes = 256LL << 20;
    // Why a frame of width x height pixels is refused; empty when it fits.
    static std::string FrameTooLarge(int width, int height);

    // The picture formats of --screenshot, by file extension (either case).
    enum class ImageFormat { None, Png, Jpeg };
    static ImageFormat ScreenshotFormatOf(const std::string& path);

    // Parsed with CLI11; the arguments it does not know go to extra. False
    // with a message for unknown options and bad values.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error,
                      const ExtraParser& extra = nullptr);
    static std::string Usage();
    // One line per option of the engine, for --help.
    static std::string Help();
};

} // namespace Engine
