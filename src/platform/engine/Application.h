#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AppOptions.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Script.h"
#include "platform/engine/ScriptHost.h"
#include "platform/engine/World.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class ScriptRunner;

// SDL, a window (or, headless, an off-screen surface with the software
// renderer and SDL's dummy video and audio drivers), the world and the
// renderer, and the main loop: events, one world frame, drawing, presenting.
// Windowed frames follow real time at 60 per second with vertical sync; a
// frame that would show the same as the last one presented is neither drawn
// nor presented, and the loop then sleeps until an event arrives (input, a
// window change, work posted from another thread) or the world next needs a
// frame (World::NextFrameDue: a tween, a timed wake such as the game clock's
// next second). Headless frames last FixedFrameSeconds each. It is the
// host a --script plays on.
class Application final : public ScriptHost {
public:
    static constexpr double FixedFrameSeconds = 1.0 / 60.0;
    static constexpr int FrameRate = 60;
    // How long a moved or resized window keeps still before its new place
    // is reported.
    static constexpr double WindowSettleSeconds = 0.5;

    // A rectangle on the desktop in screen coordinates (y down): a window's
    // area (see FramedArea) or a display's usable area.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Area&) const = default;
    };
    // The frame a window manager draws around a window's client area, in
    // pixels per side; none without a window manager, or where the platform
    // does not tell.
    struct Borders {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
    };
    // A window's area as WindowArea gives it and PlaceWindow takes it: the
    // top-left corner of its frame and the size of its client area. SDL
    // reports the client area's corner, below the title bar; a window
    // manager puts a window that asks for a place before it shows with its
    // frame's corner there. So the frame's corner is the place that brings
    // the window back to the same spot, and the client area's would bring
    // it back a title bar lower.
    static Area FramedArea(const Area& client, const Borders& borders);
    // The client area of a window whose area is framed (FramedArea undone).
    static Area ClientArea(const Area& framed, const Borders& borders);

    // Throws std::runtime_error when SDL or the window cannot start.
    explicit Application(const AppOptions& options, const std::string& title = "Zemra");
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    // Builds the start: registers scenes, loads the first. False when it
    // failed, with the reason in error (empty: a generic message).
    using SetupStep = std::function<bool(Application&, std::string& error)>;

    // A whole program: parses the command line (game options through
    // extra, shown in the usage as usageTail), starts the application, lets
    // setup build the start and runs. teardown, when given, runs once the
    // frames are over or setup failed, after the world is destroyed and
    // while SDL is still up; also when start-up threw. Exit codes: 0 done,
    // 1 start-up, setup or screenshot failed, 2 bad command line. Messages go
    // to standard error; a windowed run also shows setup's reason in a
    // message box.
    static int Main(int argc, const char* const* argv, const std::string& title,
                    const AppOptions::ExtraParser& extra, const SetupStep& setup,
                    const std::string& usageTail = "", const std::function<void()>& teardown = nullptr,
                    const std::string& helpTail = "");
    // Main's run is the process's last work (the game's main, which ends the
    // process without the exit handlers once Main returns): after the
    // teardown, Main leaves the renderer, the window and SDL to the
    // process's end, which frees them at once and closes the display
    // connection (so the window goes), instead of taking them down one by
    // one (with OpenGL some 20 ms). Off by default: a test may call Main
    // more than once.
    static void SetEndsProcess(bool ends);

    // Runs frames until quit or the --frames count (with a script: the
    // frames after it; headless without --frames, none), tells the
    // components the app is about to end, then writes the --screenshot.
    // Returns the process exit code: 1 when the script fails.
    int Run();
    // The script Run plays, from its first frame on (Main reads the
    // --script file before the application starts and gives it here).
    void SetScript(Script script);
    // One frame: events, the world, drawing. Windowed with the time since
    // the last frame, headless with FixedFrameSeconds.
    void Frame();
    // One frame of the given length.
    void Frame(double seconds);

    // PNG of the last drawn frame.
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    // Headless: a new screen size; windowed: resizes the window.
    void Resize(int width, int height) override;

    // The usable areas of the connected displays (without panels and
    // docks), the first display first; empty without a video driver that
    // knows them.
    static std::vector<Area> UsableDisplayAreas();
    // The window's area (FramedArea of its client area and its borders);
    // none headless.
    std::optional<Area> WindowArea() const;
    // Moves and resizes the window to an area as WindowArea gives it
    // (headless: nothing). The window is shown at the first frame, so a
    // place set before it opens there.
    void PlaceWindow(const Area& area);
    // Called with the window's place and size once it has kept a new one
    // for WindowSettleSeconds, and as the run ends; not while the window is
    // maximised, full screen or minimised, and never headless.
    void SetWindowAreaListener(std::function<void(const Area&)> listener);

    bool Headless() const { return options.headless; }
    // Windowed: text in an error message box over the window, waiting for
    // the player to close it; headless: nothing (the caller prints it).
    void ShowError(const std::string& text) const;
    // Headless and in the browser: the ARGB8888 surface frames are drawn
    // into; else nullptr.
    SDL_Surface* Offscreen() const { return surface; }
    const AppOptions& Options() const { return options; }
    World& GetWorld() override { return world; }
    // Windowed frames that were presented (the others showed no change).
    long FramesPresented() const { return framesPresented; }
    Renderer& GetRenderer() { return *renderer; }

    // Windowed pacing, class-wide: at most this many frames per second
    // (0: no cap; default FrameRate) and presenting on every vertical
    // blank (count 1, the default) or not at all (0). Take effect at the
    // next frame; headless frames keep their fixed length.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetVSyncCount(int count);
    static int VSyncCount();

    // Closes the window as the user would: the close event reaches the
    // event loop of the next frame started (or of this one, when called
    // before its events are read).
    void CloseWindow() override;
    // Minimises or restores the window as the platform reports it: the
    // window event reaches the event loop as CloseWindow's does.
    void SetWindowMinimised(bool minimised) override;

    // Ends the loop after the current frame.
    static void Quit();
    static bool QuitRequested();
    // Asked when the window is closed (its close event, CloseWindow): false
    // keeps the application running, so that a screen can first tell the
    // player something (the game: a save that failed). Without a guard, or
    // with an empty one, a close quits; Quit and the end of the frames are
    // never guarded.
    static void SetCloseGuard(std::function<bool()> guard);
    // Work that can wait until the first frame is on the screen (the
    // start's save, whose flush to the disk would delay it); it runs once,
    // right after that frame is presented (drawn, headless), and is dropped
    // with the application when no frame came.
    static void SetAfterFirstFrame(std::function<void()> work);

private:
    // A frame is on the screen: the first one's mark and the work that
    // waited for it, once.
    void FirstFrameShown();
    void PollEvents();
    // The app goes to the background (phone, minimised or hidden window) or
    // comes back: the world hears ApplicationPaused / ApplicationResumed
    // once for each change, not for a shown window that was never away.
    void SetInBackground(bool background);
    // Windowed, the end of a frame: presents what was drawn, reports a
    // settled window place and waits for the next frame.
    void FinishWindowFrame(bool drawn, unsigned long long begin);
    // Calls the window listener when the window's area changed and settled
    // (or at once with force), unless the window is not in its normal state.
    void ReportWindowArea(bool force);
    // Drops the renderer and the off-screen surface, if any.
    void ReleaseRenderTarget();
    // Quits SDL; at the end of Main, without an audio device left open
    // for the process's exit (Audio::CloseAtExit).
    void ReleaseSdl();
    void RefreshScreenSize();
    void CreateOffscreen(int width, int height);
#ifdef __EMSCRIPTEN__
    // The off-screen surface the page's canvas shows: the window's size in
    // device pixels.
    void CreateCanvasOffscreen();
#endif
    // The borders the window manager reports for the window so far (none
    // before it has framed the window).
    Borders WindowBorders() const;

    AppOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
    World world;
    std::unique_ptr<ScriptRunner> scriptRunner;
    unsigned long long lastCounter = 0;
    // What each windowed frame counts, with the sleeps of a still window.
    FrameTime frameTime;
    // The SDL event type MainThread::Post pushes to wake the loop (-1:
    // none, headless).
    std::uint32_t wakeEvent = static_cast<std::uint32_t>(-1);
    int appliedVSync = -1;
    bool windowShown = false;
    bool inBackground = false;
    bool processEnding = false;
    // SDL is left to the process's exit (SetEndsProcess).
    bool leftToExit = false;
    // The window renderer chosen and why (RendererChoice), for the log.
    std::string rendererNote;
    long framesPresented = 0;
    // The first frame was presented (drawn, headless): FirstFrameShown ran.
    bool firstFrameShown = false;
    std::function<void(const Area&)> windowListener;
    // When the window last moved or changed size, with a report pending.
    unsigned long long windowChangedAt = 0;
    bool windowChangePending = false;
    Application* previous = nullptr;
};

} // namespace Engine
