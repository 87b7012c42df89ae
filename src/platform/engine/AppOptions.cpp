/*
 * Turns the command line into AppOptions in two stages: CLI11 matches the options and keeps their
 * values as raw text, then TakeValues checks each value and stores it in out. Arguments CLI11 does
 * not know go to the game's extra parser, and one it does not take ends the parse with an error.
 * Help runs the same Declare as Parse, so the help lines and the accepted options come from one
 * list. A Parse that returns false may already have changed part of out.
 */
#include "platform/engine/AppOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Engine {

namespace {
// Accepts the text only when the number uses all of it: for "12x" from_chars stops at the x, ptr
// falls short of end and the result is false. Empty text, a leading space or plus sign, and a
// number too large for int fail through ec.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The values of the engine's options as given; checked after the parse so
// that each refusal has our own wording.
struct GivenValues {
    // An unset value means the option was absent, which TakeValues tells apart from an option
    // given empty text.
    std::optional<std::string> frames, screenshot, window, dataDir, script;
};

// Width of the option column in --help.
constexpr std::size_t kHelpColumn = 23;

// The callback keeps a reference to into, which must therefore outlive the parse. A repeated
// option is no error, the last one counts: "--frames 3 --frames 5" stores "5".
void AddValue(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& description,
              std::optional<std::string>& into) {
    app.add_option_function<std::string>(name, [&into](const std::string& value) { into = value; }, description)
        ->type_name(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// The engine's options with their help lines, in the order --help lists them.
void Declare(CLI::App& app, AppOptions& out, GivenValues& given) {
    // Without a name this removes CLI11's built-in help flag, so --help below is an ordinary flag
    // that sets out.help and the parse carries on.
    app.set_help_flag();
    app.add_flag("--headless", out.headless, "no window: off-screen drawing, no sound");
    AddValue(app, "--frames", "N",
             "run N frames of 1/60 s, then end (N from 1; a headless\nrun without it or a script runs one frame)",
             given.frames);
    AddValue(app, "--screenshot", "FILE", "at the end, save the screen as FILE (.png or .jpg/.jpeg)",
             given.screenshot);
    AddValue(app, "--window", "WxH", "window size in pixels (default: from the screen)", given.window);
    AddValue(app, "--data-dir", "DIR", "keep the player's data in DIR", given.dataDir);
    AddValue(app, "--script", "FILE", "play the input lines of FILE, one a frame", given.script);
    app.add_flag("--help,-h", out.help, "print this help and exit");
    app.add_flag("--version", out.version, "print the version and exit");
}

// Our wording for the errors CLI11 finds itself (a value missing after an
// option); others keep CLI11's text.
std::string MessageOf(const CLI::ParseError& error) {
    const std::string text = error.what();
    const std::size_t colon = text.find(": ");
    // A text such as "--frames: 1 required N missing" is cut at the colon and becomes "--frames
    // needs a value".
    if (error.get_name() == "ArgumentMismatch" && colon != std::string::npos &&
        text.find(" missing", colon) != std::string::npos) {
        return text.substr(0, colon) + " needs a value";
    }
    return text;
}

// Checks the values given and moves them into out; false with a message.
bool TakeValues(const GivenValues& given, AppOptions& out, std::string& error) {
    if (given.frames) {
        if (!ParseInt(*given.frames, out.frames) || out.frames < 1) {
            error = "--frames needs a whole number of frames from 1, not '" + *given.frames + "'";
            return false;
        }
    }
    if (given.screenshot) {
        out.screenshot = *given.screenshot;
        if (out.screenshot.empty()) {
            error = "--screenshot needs a file name";
            return false;
        }
        // Refused before the run starts, since the file is written only at its end.
        if (AppOptions::ScreenshotFormatOf(out.screenshot) == AppOptions::ImageFormat::None) {
            error = "--screenshot writes .png or .jpg (.jpeg) files, not '" + out.screenshot + "'";
            return false;
        }
    }
    if (given.window) {
        const std::string& v = *given.window;
        const std::size_t x = v.find('x');
        int w = 0, h = 0;
        // Splits at the first lower-case x: "800x600" gives 800 and 600, "800X600" finds no x, and
        // "800x600x2" fails because "600x2" is not a number.
        if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 16 ||
            h < 16 || w > 16384 || h > 16384) {
            error = "--window needs WIDTHxHEIGHT in pixels (16 to 16384), not '" + v + "'";
            return false;
        }
        // Both sides can be in range while the frame is not: 16384 x 16384 at 4 bytes a pixel is
        // 1024 MiB.
        if (const std::string tooLarge = AppOptions::FrameTooLarge(w, h); !tooLarge.empty()) {
            error = "--window " + v + ": " + tooLarge;
            return false;
        }
        out.width = w;
        out.height = h;
        out.windowGiven = true;
    }
    if (given.dataDir) {
        out.dataDir = *given.dataDir;
        if (out.dataDir.empty()) {
            error = "--data-dir needs a folder";
            return false;
        }
    }
    if (given.script) {
        out.script = *given.script;
        if (out.script.empty()) {
            error = "--script needs a file name";
            return false;
        }
    }
    return true;
}
} // namespace

AppOptions::ImageFormat AppOptions::ScreenshotFormatOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "shots.png/out" has no extension.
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

std::string AppOptions::FrameTooLarge(int width, int height) {
    // Widened before multiplying: 32768 x 16384 x 4 is already 2^31, one more than a 32-bit int
    // holds.
    const long long bytes = static_cast<long long>(width) * height * FrameBytesPerPixel;
    if (bytes <= MaxFrameBytes) return {};
    constexpr long long mib = 1 << 20;
    // Rounded up, so that a refused size never reads as the limit itself: 8193 x 8192 is 32768
    // bytes over 256 MiB and is shown as 257.
    return "a frame of " + std::to_string(width) + " x " + std::to_string(height) + " pixels needs " +
           std::to_string((bytes + mib - 1) / mib) + " MiB, more than the " + std::to_string(MaxFrameBytes / mib) +
           " MiB a frame may take";
}

std::string AppOptions::Usage() {
    return "usage: zemra [--headless] [--frames N] [--screenshot out.png|out.jpg] [--window WxH] [--data-dir DIR] "
           "[--script FILE] [--help] [--version]";
}

std::string AppOptions::Help() {
    CLI::App app;
    AppOptions options;
    GivenValues given;
    // Nothing is parsed here; options and given only provide the targets Declare binds to.
    Declare(app, options, given);
    CLI::Formatter formatter;
    formatter.column_width(kHelpColumn);
    std::string text;
    for (const CLI::Option* option : app.get_options()) {
        text += formatter.make_option(option, false);
    }
    return text;
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error,
                       const ExtraParser& extra) {
    CLI::App app;
    GivenValues given;
    Declare(app, out, given);
    // The game's options and anything unknown stay for the extra parser, in
    // their order; numbers such as "-5" are no options.
    app.allow_extras();
    std::vector<std::string> reversed;
    // CLI11 takes a vector of arguments last first, so "--frames 5" is passed as "5", "--frames".
    // Index 0, the program's name, is left out.
    for (int i = argc - 1; i >= 1; --i) {
        reversed.emplace_back(argv[i]);
    }
    try {
        app.parse(std::move(reversed));
    } catch (const CLI::ParseError& e) {
        error = MessageOf(e);
        return false;
    }
    if (!TakeValues(given, out, error)) {
        return false;
    }
    const std::vector<std::string> args = app.remaining();
    for (std::size_t i = 0; i < args.size();) {
        // The extra parser sees the whole list and the current index, so it can take an option
        // with its values: a return of 2 at index 0 goes on at index 2. Without an extra parser
        // each leftover counts as unknown.
        const int taken = extra ? extra(args, i, error) : 0;
        // Tested before taken, so the extra parser's own message wins over "unknown option". The
        // caller must pass error in empty, or its old text would end the parse here.
        if (!error.empty()) {
            return false;
        }
        if (taken <= 0) {
            error = "unknown option '" + args[i] + "'";
            return false;
        }
        i += static_cast<std::size_t>(taken);
    }
    // A headless run without a frame count ends after the first frame (a
    // script ends the run by itself).
    if (out.headless && !given.frames && out.script.empty()) {
        out.frames = 1;
    }
    return true;
}

} // namespace Engine
