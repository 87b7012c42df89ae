#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Script.h"

namespace Engine {

class Object;
class ScriptHost;
class World;

// Plays a Script on a ScriptHost (the Application), one line a frame from
// the first frame on. Each line starts on a frame of its own; the next line
// starts on the frame after the line's last one:
//   tap, touch, tap-cell, tap-text, key: down on the line's frame, up on the
//                                       next (two frames)
//   wait N:                             N frames
//   resize, screenshot, tree, quit,
//   hide, show:                         one frame
// Input is queued before the frame's events are read, so it applies in that
// frame; a resize takes effect before the frame is laid out; screenshot and
// tree record the frame once it is drawn; quit pushes the window-close event,
// and hide and show the window's minimised and restored events, which that
// frame's event loop reads. tap-text and tap-cell look at the
// screen as the frame before left it. A tap-text or tap-cell that finds
// nothing, or a file that cannot be written, fails the run: Failed() with
// "script FILE line N: ...".
//
// Script pixels have their origin at the top left, y down, like a
// screenshot; they are the rendering pixels of Screen.
class ScriptRunner {
public:
    // Maps a board cell (column, row from the top, both from 0) to its
    // centre in screen points (bottom left, y up), or nothing when there is
    // no such cell shown. The game installs it; the platform knows no board.
    using Locator = std::function<std::optional<Vec2>(int column, int row)>;
    static const Locator& CellLocator();
    static void SetCellLocator(Locator locator);

    explicit ScriptRunner(Script script);

    // Before the frame's events: starts the next line, or sends the release
    // of the current press.
    void BeforeFrame(ScriptHost& host);
    // After the frame is drawn: records screenshot and tree, moves on.
    void AfterFrame(ScriptHost& host);

    // Every line has run (also for an empty script).
    bool Done() const { return next >= script.Lines().size(); }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    // A script pixel as a screen point, and back (rect: x, y, w, h).
    static Vec2 WindowToScreen(int x, int y);
    static Rect ScreenToWindow(const Rect& screen);
    // The centre of the topmost shown control (a shown object with an active
    // component taking the pointer) whose own text field or a shown
    // descendant's reads text exactly, in screen points; clipped controls
    // count by their visible part.
    static std::optional<Vec2> FindControl(const World& world, const std::string& text);
    // Every object of the world in depth-first tree order, as a JSON array
    // of {name, path, shown, rect, text?}: rect is [x, y, w, h] in script
    // pixels (the screen rectangle under a canvas, the projected bounds of a
    // Picture or else a WorldText elsewhere; null for other objects and
    // without a main camera); text only for objects with a text field.
    static std::string TreeJson(const World& world);

private:
    void Start(ScriptHost& host, const Script::Line& line);
    void Fail(const Script::Line& line, const std::string& reason);
    void Press(Vec2 point);
    void Release();

    Script script;
    std::size_t next = 0;
    // Frames the current line still takes, counting this one; 0: none.
    int framesLeft = 0;
    bool firstFrame = false;
    bool releasePending = false;
    Vec2 pressedAt;
    std::string error;
};

} // namespace Engine
