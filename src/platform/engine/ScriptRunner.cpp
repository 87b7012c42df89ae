/*
 * Plays the lines of a Script as input and window commands, and finds or describes what the world
 * shows. BeforeFrame and AfterFrame go around each frame: the first starts a line or lets go of a
 * press, the second writes files and counts the line's frames down. The index next moves on in
 * AfterFrame alone, so Press, Release and AfterFrame see the same line until it is over. Once Fail
 * has set error, both calls return at once.
 */
#include "platform/engine/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptHost.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"

namespace Engine {

namespace {

// One locator for the whole program, made on first use, so it can be installed before a runner
// exists. It is empty until then.
ScriptRunner::Locator& LocatorSlot() {
    static ScriptRunner::Locator locator;
    return locator;
}

// The finger of a scripted touch.
constexpr std::int64_t ScriptFinger = 0;

bool UnderCanvas(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        if (o->Get<Canvas>()) return true;
    }
    return false;
}

bool HasText(const Object& object, const std::string& text) {
    if (auto* t = object.Get<Text>(); t && t->IsActive() && t->GetText() == text) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (HasText(object.Child(i), text)) return true;
    }
    return false;
}

// The screen rectangle between two projected corners.
Rect Between(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// A Picture wins over a WorldText on the same object. Bounds are given here as a centre and half
// sizes: a text box 4 wide at scale -0.5 gives a half width of 1, the absolute value keeping
// mirrored objects from a negative size.
std::optional<Rect> WorldRect(const Object& object) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<Bounds> bounds;
    if (auto* picture = object.Get<Picture>()) {
        bounds = picture->GetBounds();
    } else if (auto* text = object.Get<WorldText>()) {
        Vec3 scale = object.WorldScale();
        bounds = Bounds{object.WorldPosition(), {std::fabs(text->BoxSize().x * scale.x) / 2,
                                                 std::fabs(text->BoxSize().y * scale.y) / 2, 0}};
    }
    if (!bounds) return std::nullopt;
    return Between(camera->WorldToScreenPoint(bounds->Min()), camera->WorldToScreenPoint(bounds->Max()));
}

// Widened to double first, so that the JSON shows 0.1 and not the longer digits of the nearest
// float.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

// An object's entry goes in before its children's, and the path grows on the way down, as in
// "Root/Panel/Button". Names are not made unique, so siblings of one name share a path.
void AddTree(const Object& object, const std::string& parentPath, nlohmann::ordered_json& out) {
    const std::string path = parentPath.empty() ? object.Name() : parentPath + "/" + object.Name();
    nlohmann::ordered_json entry;
    entry["name"] = object.Name();
    entry["path"] = path;
    entry["shown"] = object.ShownInTree();
    std::optional<Rect> rect;
    if (UnderCanvas(object)) {
        rect = Canvas::Layout(object).ScreenRect();
    } else {
        rect = WorldRect(object);
    }
    if (rect) {
        Rect r = ScriptRunner::ScreenToWindow(*rect);
        entry["rect"] = {Rounded(r.x), Rounded(r.y), Rounded(r.width), Rounded(r.height)};
    } else {
        entry["rect"] = nullptr;
    }
    if (auto* text = object.Get<Text>()) {
        entry["text"] = text->GetText();
    } else if (auto* worldText = object.Get<WorldText>()) {
        entry["text"] = worldText->GetText();
    }
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        AddTree(object.Child(i), path, out);
    }
}

} // namespace

const ScriptRunner::Locator& ScriptRunner::CellLocator() { return LocatorSlot(); }

void ScriptRunner::SetCellLocator(Locator locator) { LocatorSlot() = std::move(locator); }

ScriptRunner::ScriptRunner(Script s) : script(std::move(s)) {}

// Flips y: on a screen 1280 high, script row 100 becomes screen height 1180.
Vec2 ScriptRunner::WindowToScreen(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
}

// The top edge becomes the origin: on a screen 1280 high, a rectangle from y 200 to 300 gets y
// 980.
Rect ScriptRunner::ScreenToWindow(const Rect& screen) {
    return {screen.x, static_cast<float>(Screen::Height()) - screen.YMax(), screen.width, screen.height};
}

std::optional<Vec2> ScriptRunner::FindControl(const World& world, const std::string& text) {
    std::optional<Vec2> found;
    // Visit goes in drawing order, so the last match is the topmost.
    Canvas::Visit(world, [&](Object& o, const UiFrame& frame) {
        bool control = false;
        for (std::size_t i = 0; i < o.ComponentCount() && !control; ++i) {
            const Component& c = o.ComponentAt(i);
            control = c.IsActive() && c.TakesPointer();
        }
        if (!control || !HasText(o, text)) return;
        const Rect r = frame.VisibleRect();
        // A control clipped away entirely is passed over, so a match drawn before it stays the
        // answer.
        if (r.width > 0 && r.height > 0) found = r.Center();
    });
    return found;
}

std::string ScriptRunner::TreeJson(const World& world) {
    nlohmann::ordered_json tree = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
        AddTree(world.Root(i), "", tree);
    }
    return tree.dump(1) + "\n";
}

void ScriptRunner::Fail(const Script::Line& line, const std::string& reason) {
    error = "script " + script.FileName() + " line " + std::to_string(line.number) + ": " + reason;
}

void ScriptRunner::BeforeFrame(ScriptHost& host) {
    if (Failed() || Done()) return;
    if (framesLeft == 0) {
        Start(host, script.Lines()[next]);
    } else if (releasePending) {
        Release();
    }
}

// One frame is the default; wait, key and Press set their own count. When a target is not found,
// Fail ends the run before any input is sent.
void ScriptRunner::Start(ScriptHost& host, const Script::Line& line) {
    firstFrame = true;
    framesLeft = 1;
    switch (line.command) {
    case Script::Command::Wait:
        framesLeft = line.first;
        break;
    case Script::Command::Tap:
    case Script::Command::Touch:
        Press(WindowToScreen(line.first, line.second));
        break;
    case Script::Command::TapCell: {
        std::optional<Vec2> at;
        if (const Locator& locate = CellLocator()) at = locate(line.first, line.second);
        // The right and top edges are outside: on a screen 720 wide, x 719 is the last whole pixel
        // that passes.
        if (!at || at->x < 0 || at->y < 0 || at->x >= Screen::Width() || at->y >= Screen::Height()) {
            Fail(line, "tap-cell finds no board cell shown at column " + std::to_string(line.first) + ", row " +
                           std::to_string(line.second));
            return;
        }
        Press(*at);
        break;
    }
    case Script::Command::TapText: {
        std::optional<Vec2> at = FindControl(host.GetWorld(), line.text);
        if (!at) {
            Fail(line, "tap-text finds no shown control reading '" + Script::Echo(line.text) + "'");
            return;
        }
        Press(*at);
        break;
    }
    case Script::Command::Key:
        // Shift goes down before the key and, in Release, up after it, so it is held during both
        // key events.
        if (line.shift) Input::InjectKey(Key::LeftShift, true);
        Input::InjectKey(line.key, true);
        framesLeft = 2;
        releasePending = true;
        break;
    case Script::Command::Resize:
        host.Resize(line.first, line.second);
        break;
    // Nothing to do yet: the frame is not drawn, so AfterFrame does the work.
    case Script::Command::Screenshot:
    case Script::Command::Tree:
        break;
    case Script::Command::Quit:
        host.CloseWindow();
        break;
    case Script::Command::Hide:
    case Script::Command::Show:
        host.SetWindowMinimised(line.command == Script::Command::Hide);
        break;
    }
}

// Reads the line at next, so it must run before next moves on. A touch sends a finger event as
// well as the pointer press; the other taps send the pointer alone. Two frames let the release
// fall on the following one, at the point kept in pressedAt.
void ScriptRunner::Press(Vec2 point) {
    const Script::Line& line = script.Lines()[next];
    if (line.command == Script::Command::Touch) Input::InjectTouch(ScriptFinger, point, true);
    Input::InjectPointerDown(point);
    pressedAt = point;
    framesLeft = 2;
    releasePending = true;
}

void ScriptRunner::Release() {
    const Script::Line& line = script.Lines()[next];
    releasePending = false;
    if (line.command == Script::Command::Key) {
        Input::InjectKey(line.key, false);
        if (line.shift) Input::InjectKey(Key::LeftShift, false);
        return;
    }
    if (line.command == Script::Command::Touch) Input::InjectTouch(ScriptFinger, pressedAt, false);
    Input::InjectPointerUp(pressedAt);
}

// A tap, traced: Start sets two frames, the first call leaves one, BeforeFrame then sends the
// release, and the second call reaches zero and moves next on. The test for zero frames covers a
// call with no line started, which would otherwise count below zero.
void ScriptRunner::AfterFrame(ScriptHost& host) {
    if (Failed() || Done() || framesLeft == 0) return;
    const Script::Line& line = script.Lines()[next];
    if (firstFrame) {
        firstFrame = false;
        std::string reason;
        if (line.command == Script::Command::Screenshot && !host.SaveScreenshot(line.text, reason)) {
            // The host names the path; the message shows it as the line's
            // other echoes do.
            if (const std::size_t at = reason.find(line.text); at != std::string::npos) {
                reason.replace(at, line.text.size(), Script::Echo(line.text));
            }
            Fail(line, reason);
            return;
        }
        if (line.command == Script::Command::Tree) {
            std::ofstream file(line.text, std::ios::binary | std::ios::trunc);
            file << TreeJson(host.GetWorld());
            // Output is buffered, so a write error may appear only at the flush; a file that did
            // not open fails here as well.
            if (!file.flush()) {
                Fail(line, "cannot write the tree " + Script::Echo(line.text));
                return;
            }
        }
    }
    if (--framesLeft == 0) ++next;
}

} // namespace Engine
