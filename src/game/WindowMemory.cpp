/*
 * Turns the window's area into text for the preference store and back, and picks where the window
 * opens. Install asks Choose for an area, which tries the stored text through Parse and Fits and
 * falls back to DefaultArea; it then registers Remember to write later areas. Fits checks the
 * minimum size itself, so it also holds for areas that did not come from Parse.
 */
#include "game/WindowMemory.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/services/Services.h"
#include "game/GameLayout.h"

namespace {

namespace Layout = GameLayout::Window;

// Larger than any screen: a stored value beyond it is damaged.
constexpr int MaxSidePixels = 16384;
constexpr int MaxCoordinate = 1 << 20;

// Blanks and tabs are trimmed first because from_chars skips no leading whitespace. Demanding that
// ptr reaches the end rejects trailing characters: "12px" puts 12 into value but returns false, so
// value counts only when the result is true.
bool ParseNumber(std::string_view text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::string WindowMemory::Format(const Area& area) {
    return std::to_string(area.x) + "," + std::to_string(area.y) + "," + std::to_string(area.width) + "," +
           std::to_string(area.height);
}

std::optional<WindowMemory::Area> WindowMemory::Parse(const std::string& text) {
    int values[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        // The last number takes all that remains, so with "1,2,3,4,5" it gets "4,5", which
        // ParseNumber refuses at the comma.
        const std::size_t comma = i < 3 ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos || !ParseNumber(rest.substr(0, comma), values[i])) return std::nullopt;
        rest = i < 3 ? rest.substr(comma + 1) : std::string_view();
    }
    const Area area{values[0], values[1], values[2], values[3]};
    const auto sideOk = [](int side) { return side >= Layout::MinSidePixels && side <= MaxSidePixels; };
    if (!sideOk(area.width) || !sideOk(area.height) || std::abs(area.x) > MaxCoordinate ||
        std::abs(area.y) > MaxCoordinate) {
        return std::nullopt;
    }
    return area;
}

WindowMemory::Area WindowMemory::DefaultArea(const Area& display) {
    const bool landscape = display.width > display.height;
    const double aspect = landscape ? Layout::LongSide / Layout::ShortSide : Layout::ShortSide / Layout::LongSide;
    double height = display.height * Layout::HeightShare;
    double width = height * aspect;
    const double widest = display.width * Layout::MaxWidthShare;
    // The height is derived again from the capped width, which keeps the aspect ratio on a narrow
    // display.
    if (width > widest) {
        width = widest;
        height = width / aspect;
    }
    Area area;
    area.width = std::max(Layout::MinSidePixels, static_cast<int>(std::lround(width)));
    area.height = std::max(Layout::MinSidePixels, static_cast<int>(std::lround(height)));
    // Centring counts from the display's own corner: with display x 1920, display width 1000 and a
    // window 600 wide, x becomes 1920 + 200 = 2120.
    area.x = display.x + (display.width - area.width) / 2;
    area.y = display.y + (display.height - area.height) / 2;
    return area;
}

bool WindowMemory::Fits(const Area& window, const std::vector<Area>& displays) {
    if (window.width < Layout::MinSidePixels || window.height < Layout::MinSidePixels) return false;
    const int slack = Layout::FitSlackPixels;
    // A single display must hold the whole window; one spread over two displays fails unless the
    // overhang is within the slack.
    return std::any_of(displays.begin(), displays.end(), [&](const Area& d) {
        return window.x >= d.x - slack && window.y >= d.y - slack &&
               window.x + window.width <= d.x + d.width + slack && window.y + window.height <= d.y + d.height + slack;
    });
}

std::optional<WindowMemory::Area> WindowMemory::Choose(const std::optional<std::string>& stored,
                                                       const std::vector<Area>& displays) {
    if (displays.empty()) return std::nullopt;
    if (stored) {
        if (const std::optional<Area> area = Parse(*stored); area && Fits(*area, displays)) return area;
    }
    return DefaultArea(displays.front());
}

void WindowMemory::Install(Engine::Application& app) {
    // Leaving here also skips the listener, so later moves in such a run are not stored.
    if (app.Headless() || app.Options().windowGiven) return;
    if (const std::optional<Area> area = Choose(Services::Store().GetString(Key), Engine::Application::UsableDisplayAreas())) {
        app.PlaceWindow(*area);
    }
    app.SetWindowAreaListener(Remember);
}

void WindowMemory::Remember(const Area& area) {
    const std::string text = Format(area);
    PreferenceStore& store = Services::Store();
    // Comparing the formatted text first avoids a store write when the area is unchanged.
    if (store.GetString(Key) == text) return;
    // A read-only store keeps nothing, as the main menu said.
    if (!store.SetString(Key, text) && store.Writable())
        Services::Logger().Error("The window's place cannot be kept: the store refused it");
}
