#include "platform/engine/AppOptions.h"

#include <charconv>

namespace Engine {

namespace {
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}
} // namespace

std::string AppOptions::Usage() {
    return "usage: zemra [--headless] [--frames N] [--screenshot out.png] [--window WxH] [--data-dir DIR] [--script FILE]";
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error,
                       const ExtraParser& extra) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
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
        } else if (arg == "--frames") {
            if (!value(v)) {
                return false;
            }
            if (!ParseInt(v, out.frames) || out.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) {
                return false;
            }
            if (out.screenshot.empty()) {
                error = "--screenshot needs a file name";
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
    return true;
}

} // namespace Engine
