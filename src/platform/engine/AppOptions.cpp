#include "platform/engine/AppOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {

namespace {
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}
} // namespace

AppOptions::ImageFormat AppOptions::ScreenshotFormatOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return ImageFormat::None;
    }
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") {
        return ImageFormat::Png;
    }
    if (extension == "jpg" || extension == "jpeg") {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::None;
}

std::string AppOptions::Usage() {
    return "usage: zemra [--headless] [--frames N] [--screenshot out.png|out.jpg] [--window WxH] [--data-dir DIR] "
           "[--script FILE] [--help] [--version]";
}

std::string AppOptions::Help() {
    return "  --headless           no window: off-screen drawing, no sound\n"
           "  --frames N           run N frames of 1/60 s, then end (N from 1; a headless\n"
           "                       screenshot without it runs one frame)\n"
           "  --screenshot FILE    at the end, save the screen as FILE (.png or .jpg/.jpeg)\n"
           "  --window WxH         window size in pixels (default: from the screen)\n"
           "  --data-dir DIR       keep the player's data in DIR\n"
           "  --script FILE        play the input lines of FILE, one a frame\n"
           "  --help, -h           print this help and exit\n"
           "  --version            print the version and exit\n";
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error,
                       const ExtraParser& extra) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--frames") {
            if (!value(v)) {
                return false;
            }
            if (!ParseInt(v, out.frames) || out.frames < 1) {
                error = "--frames needs a whole number of frames from 1, not '" + v + "'";
                return false;
            }
            framesGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) {
                return false;
            }
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            if (ScreenshotFormatOf(out.screenshot) == ImageFormat::None) {
                error = "--screenshot writes .png or .jpg (.jpeg) files, not '" + out.screenshot + "'";
                return false;
            }
        } else if (arg == "--window") {
            if (!value(v)) {
                return false;
            }
            std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 16384 || h > 16384) {
                error = "--window needs WIDTHxHEIGHT in pixels (16 to 16384), not '" + v + "'";
                return false;
            }
            out.width = w;
            out.height = h;
            out.windowGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) {
                return false;
            }
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(out.script)) {
                return false;
            }
            if (out.script.empty()) {
                error = "--script needs a file name";
                return false;
            }
        } else {
            int taken = extra ? extra(args, i, error) : 0;
            if (!error.empty()) {
                return false;
            }
            if (taken <= 0) {
                error = "unknown option '" + arg + "'";
                return false;
            }
            i += static_cast<std::size_t>(taken) - 1;
        }
    }
    // A headless picture without a frame count is the first frame (a script
    // ends the run by itself).
    if (out.headless && !out.screenshot.empty() && !framesGiven && out.script.empty()) {
        out.frames = 1;
    }
    return true;
}

} // namespace Engine
