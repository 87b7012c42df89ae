// The application: SDL start and teardown (constructor, ReleaseSdl), the
// whole program (Main), pacing and quitting, the render target and resizing,
// the window's place (UsableDisplayAreas, PlaceWindow, ReportWindowArea),
// events (PollEvents; going to the background and back, SetInBackground),
// the frame (Frame, FinishWindowFrame: an unchanged frame presents nothing
// and the loop sleeps), the main loop with the script and the end-of-run
// call (Run), and screenshots.
#include "platform/engine/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "core/services/MainThread.h"
#include "core/services/Services.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/FrameWait.h"
#include "platform/engine/Input.h"
#ifndef __EMSCRIPTEN__
#include "platform/engine/PngWriter.h"
#endif
#include "platform/engine/RendererChoice.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptRunner.h"
#include "platform/engine/TimingLog.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebCanvas.h"
#include "platform/web/WebLoop.h"
#endif

namespace Engine {

namespace {
Application* currentApp = nullptr;
bool quitRequested = false;
std::function<bool()> closeGuard;
std::function<void()> afterFirstFrame;
bool endsProcess = false;
int targetFrameRate = Application::FrameRate;
int vsyncCount = 1;

// Seconds from a performance-counter reading until now.
double SecondsSince(unsigned long long counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool MapKey(SDL_Keycode code, Key& key) {
    if (code >= SDLK_0 && code <= SDLK_9) {
        key = static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
        return true;
    }
    // The mobile back key reads as Escape.
    static constexpr std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},       {SDLK_DELETE, Key::Delete},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_LSHIFT, Key::LeftShift},     {SDLK_RSHIFT, Key::RightShift},
        {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return},      {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},           {SDLK_LEFT, Key::Left},            {SDLK_RIGHT, Key::Right},
        {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown},    {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
    };
    for (const auto& [sdl, mapped] : named) {
        if (sdl == code) {
            key = mapped;
            return true;
        }
    }
    return false;
}

// Whether the session names its message bus: in DBUS_SESSION_BUS_ADDRESS,
// or by the socket "bus" in XDG_RUNTIME_DIR (a systemd user session), the
// two places the bus library looks before it starts a program to find one.
bool SessionBusAnnounced() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat bus {};
    return stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// A run with a window and none to be had: the reason, what the environment
// names as displays, and the way to run without one; one line.
std::runtime_error NoDisplay(const std::string& reason) {
    std::string displays;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        displays += displays.empty() ? "" : ", ";
        displays += std::string(name) + (value && *value ? " is '" + std::string(value) + "'" : " is not set");
    }
    return std::runtime_error("No display could be opened (" + reason + "; " + displays +
                              "); --headless runs without one");
}
} // namespace

// What an application whose process ends right after it leaves to the exit
// (SetEndsProcess), held here so that it stays reachable to the end. Not
// file-local, so that the stores to it are kept.
struct LeftToExit {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
};
LeftToExit leftToTheExit;

Application::Application(const AppOptions& opts, const std::string& title) : options(opts), previous(currentApp) {
    quitRequested = false;
    if (options.headless) {
        // Set explicitly, over SDL_VIDEODRIVER / SDL_AUDIODRIVER from the
        // environment: without a display SDL's defaults either fail or fall
        // back without saying so, and a desktop's settings must not open a
        // window or a sound device in a headless run.
        std::string video = options.headlessVideoDriver.empty() ? "dummy" : options.headlessVideoDriver;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video.c_str(), SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // When frames are drawn by SDL's software renderer, its pixels go to the
    // window as they are (shared memory on X11) rather than through an
    // OpenGL texture, which without a graphics card is drawn in software a
    // second time. The environment may still say otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // On phones the back key reaches the game (as Escape) instead of
    // closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The game reads keys, never typed text, so the input method SDL opens
    // on X11 needs no compose table: parsing the locale's (some 6000 lines
    // under /usr/share/X11/locale) took a third of a windowed start. An empty
    // one is named while SDL opens the display, unless the user named one.
    const bool noCompose = !options.headless && !std::getenv("XCOMPOSEFILE");
    if (noCompose) {
        setenv("XCOMPOSEFILE", "/dev/null", 0);
    }
    // SDL connects to the session's message bus at its start (for the
    // screen saver's inhibition and input methods). Where the session
    // announces none, the bus library starts a program to look for one
    // (dbus-launch) and waits for it, some 2 ms of a windowed start; a bus
    // found that way serves none of those, so an address that cannot be
    // used is named while SDL starts and SDL goes on without a bus.
    const bool noBus = !options.headless && !SessionBusAnnounced();
    if (noBus) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    }
    const int initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (noCompose) {
        unsetenv("XCOMPOSEFILE");
    }
    if (noBus) {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    if (initialised != 0) {
        if (options.headless) {
            throw SdlFailure("SDL_Init failed");
        }
        std::string reason = SDL_GetError();
        SDL_Quit();
        throw NoDisplay(reason);
    }
    // Without a display SDL falls back to a driver that draws nowhere, and
    // the game would run unseen; a driver named in SDL_VIDEODRIVER is the
    // caller's choice.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.headless && (!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw NoDisplay("SDL found no video driver but its windowless '" + driver + "' one");
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::string message = std::string("TTF_Init failed: ") + TTF_GetError();
        SDL_Quit();
        throw std::runtime_error(message);
    }
    try {
        if (options.headless) {
            CreateOffscreen(options.width, options.height);
        } else {
            int w = options.width;
            int h = options.height;
            SDL_Rect usable;
            if (!options.windowGiven && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
                // The default size shrunk to fit the display, keeping its shape.
                double fit = std::min({1.0, 0.92 * usable.w / w, 0.92 * usable.h / h});
                w = std::max(160, static_cast<int>(w * fit));
                h = std::max(160, static_cast<int>(h * fit));
            }
            // Hidden until the first frame, so that a place chosen during
            // the set-up is where it first shows.
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
            if (!window) {
                throw SdlFailure("SDL_CreateWindow failed");
            }
#ifdef __EMSCRIPTEN__
            // The page's canvas shows what the software rasterizer draws, the
            // same picture as a headless frame of its size.
            CreateCanvasOffscreen();
#else
            const RendererChoice choice = RendererChoice::For(RendererChoice::Detect());
            rendererNote = choice.reason;
            const Uint32 vsync = vsyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
            sdlRenderer = SDL_CreateRenderer(window, -1,
                                             (choice.accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) | vsync);
            if (!sdlRenderer) {
                sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            }
            if (!sdlRenderer) {
                throw SdlFailure("SDL_CreateRenderer failed");
            }
            renderer = std::make_unique<Renderer>(sdlRenderer);
#endif
        }
    } catch (...) {
        ReleaseSdl();
        throw;
    }
    RefreshScreenSize();
    lastCounter = SDL_GetPerformanceCounter();
    currentApp = this;
    // Work posted from another thread wakes a still window at once.
    if (!options.headless) {
        wakeEvent = SDL_RegisterEvents(1);
        if (wakeEvent != static_cast<Uint32>(-1)) {
            MainThread::SetWakeUp([type = wakeEvent] {
                SDL_Event wake{};
                wake.type = type;
                SDL_PushEvent(&wake);
            });
        }
    }
}

Application::~Application() {
    if (wakeEvent != static_cast<Uint32>(-1)) {
        MainThread::SetWakeUp(nullptr);
    }
    world.DestroyAll();
    // Work that waited for a first frame that never came belongs to this run.
    afterFirstFrame = nullptr;
    if (!leftToExit) {
        ReleaseSdl();
    } else {
        leftToTheExit = {window, sdlRenderer, surface};
    }
    if (currentApp == this) {
        currentApp = previous;
    }
}

void Application::ReleaseRenderTarget() {
    renderer.reset();
    if (sdlRenderer) {
        SDL_DestroyRenderer(sdlRenderer);
        sdlRenderer = nullptr;
    }
    if (surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
}

void Application::ReleaseSdl() {
    ReleaseRenderTarget();
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    TTF_Quit();
    if (processEnding && SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    } else {
        SDL_Quit();
    }
}

Application* Application::Current() { return currentApp; }

int Application::Main(int argc, const char* const* argv, const std::string& title,
                      const AppOptions::ExtraParser& extra, const SetupStep& setup, const std::string& usageTail,
                      const std::function<void()>& teardown, const std::string& helpTail) {
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(argc, argv, options, error, extra)) {
        std::fprintf(stderr, "%s\n%s%s\n", error.c_str(), AppOptions::Usage().c_str(), usageTail.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s%s\n\n%s%s", AppOptions::Usage().c_str(), usageTail.c_str(), AppOptions::Help().c_str(),
                    helpTail.c_str());
        return 0;
    }
    if (options.version) {
        std::printf("zemra %s\n", ZEMRA_VERSION);
        return 0;
    }
    // A bad script fails before anything starts.
    Script script;
    if (!options.script.empty() && !Script::Load(options.script, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int code = 1;
    try {
        Application app(options, title);
        if (!options.script.empty()) {
            app.SetScript(std::move(script));
        }
        if (!setup || setup(app, error)) {
            code = app.Run();
        } else {
            const std::string reason = error.empty() ? "start-up failed" : error;
            std::fprintf(stderr, "%s\n", reason.c_str());
            // A player who started the game from a menu sees no terminal.
            app.ShowError(reason);
        }
        app.processEnding = true;
        if (teardown) {
            app.GetWorld().DestroyAll();
            teardown();
        }
        app.leftToExit = endsProcess;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        if (teardown) teardown();
    }
    return code;
}

void Application::SetEndsProcess(bool ends) { endsProcess = ends; }

void Application::ShowError(const std::string& text) const {
    if (options.headless) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, window ? SDL_GetWindowTitle(window) : "", text.c_str(), window);
}

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(0, framesPerSecond); }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetVSyncCount(int count) { vsyncCount = std::clamp(count, 0, 1); }
int Application::VSyncCount() { return vsyncCount; }

void Application::Quit() { quitRequested = true; }

void Application::CloseWindow() {
    SDL_Event close{};
    close.type = SDL_QUIT;
    if (SDL_PushEvent(&close) != 1) {
        quitRequested = true;
    }
}

void Application::SetWindowMinimised(bool minimised) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window ? SDL_GetWindowID(window) : 0;
    event.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    if (SDL_PushEvent(&event) != 1) {
        SetInBackground(minimised);
    }
}

void Application::SetInBackground(bool background) {
    if (inBackground == background) return;
    inBackground = background;
    world.SendApplicationPause(background);
}

void Application::SetScript(Script script) { scriptRunner = std::make_unique<ScriptRunner>(std::move(script)); }

bool Application::QuitRequested() { return quitRequested; }

void Application::SetCloseGuard(std::function<bool()> guard) { closeGuard = std::move(guard); }

void Application::SetAfterFirstFrame(std::function<void()> work) { afterFirstFrame = std::move(work); }

void Application::FirstFrameShown() {
    if (firstFrameShown) return;
    firstFrameShown = true;
    TimingLog::Mark("first-frame");
    if (std::function<void()> work = std::exchange(afterFirstFrame, nullptr)) work();
}

void Application::CreateOffscreen(int width, int height) {
    ReleaseRenderTarget();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        throw SdlFailure("SDL_CreateRGBSurfaceWithFormat failed");
    }
    sdlRenderer = SDL_CreateSoftwareRenderer(surface);
    if (!sdlRenderer) {
        throw SdlFailure("SDL_CreateSoftwareRenderer failed");
    }
    renderer = std::make_unique<Renderer>(sdlRenderer, surface);
}

#ifdef __EMSCRIPTEN__
void Application::CreateCanvasOffscreen() {
    int width = 0;
    int height = 0;
    WebCanvas::PixelSize(window, width, height);
    CreateOffscreen(width, height);
}
#endif

void Application::RefreshScreenSize() {
    int w = options.width;
    int h = options.height;
    if (surface) {
        w = surface->w;
        h = surface->h;
    } else if (sdlRenderer) {
        SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    }
    Screen::SetSize(w, h);
}

void Application::Resize(int width, int height) {
    width = std::clamp(width, 16, 16384);
    height = std::clamp(height, 16, 16384);
    if (options.headless) {
        CreateOffscreen(width, height);
    } else {
        SDL_SetWindowSize(window, width, height);
    }
    RefreshScreenSize();
}

std::vector<Application::Area> Application::UsableDisplayAreas() {
    std::vector<Area> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
            areas.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return areas;
}

Application::Area Application::FramedArea(const Area& client, const Borders& borders) {
    return {client.x - borders.left, client.y - borders.top, client.width, client.height};
}

Application::Area Application::ClientArea(const Area& framed, const Borders& borders) {
    return {framed.x + borders.left, framed.y + borders.top, framed.width, framed.height};
}

Application::Borders Application::WindowBorders() const {
    Borders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
        return {};
    }
    return borders;
}

std::optional<Application::Area> Application::WindowArea() const {
    if (!window) {
        return std::nullopt;
    }
    Area client;
    SDL_GetWindowPosition(window, &client.x, &client.y);
    SDL_GetWindowSize(window, &client.width, &client.height);
    return FramedArea(client, WindowBorders());
}

void Application::PlaceWindow(const Area& area) {
    if (!window) {
        return;
    }
    Resize(area.width, area.height);
    // SDL moves the frame to the client position asked for less the borders
    // it knows; before the window is framed it knows none, and the window
    // manager then puts the frame's corner at the position asked for. Both
    // land the frame's corner at the area's.
    const Area client = ClientArea(area, WindowBorders());
    SDL_SetWindowPosition(window, client.x, client.y);
}

void Application::SetWindowAreaListener(std::function<void(const Area&)> listener) {
    windowListener = std::move(listener);
}

void Application::ReportWindowArea(bool force) {
    if (!window || !windowListener) {
        return;
    }
    if (!force) {
        if (!windowChangePending) {
            return;
        }
        if (SecondsSince(windowChangedAt) < WindowSettleSeconds) {
            return;
        }
    }
    windowChangePending = false;
    // A maximised, full-screen or minimised window's area is not the one
    // to come back to.
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) {
        return;
    }
    windowListener(*WindowArea());
}

void Application::PollEvents() {
    int windowW = 1, windowH = 1;
    if (window) {
        SDL_GetWindowSize(window, &windowW, &windowH);
    } else {
        windowW = Screen::Width();
        windowH = Screen::Height();
    }
    auto toScreen = [&](float x, float y) {
        float sx = static_cast<float>(Screen::Width()) / std::max(1, windowW);
        float sy = static_cast<float>(Screen::Height()) / std::max(1, windowH);
        return Vec2{x * sx, Screen::Height() - y * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quitRequested = !closeGuard || closeGuard();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (!e.key.repeat && MapKey(e.key.keysym.sym, key)) {
                Input::InjectKey(key, e.type == SDL_KEYDOWN);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            Input::InjectPointerMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    Input::InjectPointerDown(p);
                } else {
                    Input::InjectPointerUp(p);
                }
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::InjectScroll(e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 p{e.tfinger.x * Screen::Width(), (1 - e.tfinger.y) * Screen::Height()};
            Input::InjectTouch(static_cast<std::int64_t>(e.tfinger.fingerId), p, e.type != SDL_FINGERUP);
            break;
        }
        // Phones and tablets; a desktop window minimised or hidden goes to
        // the background the same way.
        case SDL_APP_WILLENTERBACKGROUND:
            SetInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetInBackground(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
#ifdef __EMSCRIPTEN__
                if (surface) CreateCanvasOffscreen();
#endif
                RefreshScreenSize();
                renderer->Invalidate();
                windowChangePending = true;
                windowChangedAt = SDL_GetPerformanceCounter();
                break;
            case SDL_WINDOWEVENT_MOVED:
                windowChangePending = true;
                windowChangedAt = SDL_GetPerformanceCounter();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                SetInBackground(true);
                break;
            // The window's pixels may be gone: the next frame draws and
            // presents in full. A window minimised may come back maximised.
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetInBackground(false);
                renderer->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                renderer->Invalidate();
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void Application::Frame() {
    if (options.headless) {
        Frame(FixedFrameSeconds);
        return;
    }
    unsigned long long now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    Frame(frameTime.Count(seconds));
}

void Application::Frame(double seconds) {
    unsigned long long begin = SDL_GetPerformanceCounter();
    if (window && !windowShown) {
        windowShown = true;
        SDL_ShowWindow(window);
    }
    // Script input goes first, so a scripted close is read by this frame's
    // events like the user's.
    if (scriptRunner) {
        scriptRunner->BeforeFrame(*this);
    }
    PollEvents();
    world.Step(seconds);
    const bool drawn = renderer->Draw(world);
    if (scriptRunner) {
        scriptRunner->AfterFrame(*this);
    }
    if (window) {
        FinishWindowFrame(drawn, begin);
    } else {
        FirstFrameShown();
    }
}

void Application::FinishWindowFrame(bool drawn, unsigned long long begin) {
    if (appliedVSync != vsyncCount) {
        appliedVSync = vsyncCount;
        SDL_RenderSetVSync(sdlRenderer, vsyncCount);
    }
    // The window still shows an unchanged frame: nothing to present.
    if (drawn) {
#ifdef __EMSCRIPTEN__
        WebCanvas::Present(surface, renderer->DrawnArea());
#else
        SDL_RenderPresent(sdlRenderer);
#endif
        ++framesPresented;
        FirstFrameShown();
    }
    ReportWindowArea(false);
    // Vertical sync may be off or ignored; never run faster than the
    // target rate. Without a present to wait on, vertical sync's pace is
    // kept by waiting.
    double stillInterval = 0;
    if (targetFrameRate > 0) {
        stillInterval = 1.0 / targetFrameRate;
    } else if (vsyncCount > 0) {
        stillInterval = 1.0 / FrameRate;
    }
    const double interval = drawn && targetFrameRate <= 0 ? 0 : stillInterval;
    // A run that counts its frames or plays a script keeps the frame pace.
    double due = 0;
    if (options.frames < 0 && !(scriptRunner && !scriptRunner->Done())) {
        due = world.NextFrameDue() + SecondsSince(begin);
        if (windowChangePending && windowListener) {
            due = std::min(due, WindowSettleSeconds - SecondsSince(windowChangedAt) + SecondsSince(begin));
        }
    }
    const FrameWait::Sleep sleep = FrameWait::After({drawn, SecondsSince(begin), interval, due}, stillInterval);
#ifdef __EMSCRIPTEN__
    // The page's animation frames pace the drawn frames; a still one lets
    // the loop skip them until the next is due.
    WebLoop::WaitFor(drawn ? 0 : sleep.seconds);
    return;
#endif
    if (sleep.seconds <= 0) {
        return;
    }
    if (!sleep.wakes) {
        SDL_Delay(static_cast<Uint32>(sleep.seconds * 1000));
        return;
    }
    // A still window sleeps until the next frame is due, or wakes for the
    // input that arrives first (left in the queue for the next frame); a
    // drawn frame woken that way still keeps its pace.
    const unsigned long long start = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep.seconds * 1000)));
    const double pace = sleep.pace - SecondsSince(start);
    if (pace > 0.001) {
        SDL_Delay(static_cast<Uint32>(pace * 1000));
    }
    frameTime.Slept(SecondsSince(start));
    // The wait leaves SDL's marker of the events it gathered in the queue;
    // the next frame's polling would stop there and miss what was queued
    // after it.
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

int Application::Run() {
    // Logged here, once the set-up has installed the log.
    if (!rendererNote.empty()) {
        Services::Logger().Info(rendererNote);
        rendererNote.clear();
    }
    // With a script, --frames counts the frames after its last line.
    int frames = 0;
    bool failed = false;
#ifdef __EMSCRIPTEN__
    // The page runs the frames until the game quits, and the run with it.
    WebLoop::Run([this](double idleSeconds) {
        frameTime.Slept(idleSeconds);
        Frame();
        if (!quitRequested) return true;
        ReportWindowArea(true);
        world.SendApplicationQuit();
        return false;
    });
#endif
    while (!quitRequested) {
        const bool scripting = scriptRunner && !scriptRunner->Done();
        if (!scripting) {
            if (options.frames >= 0 ? frames >= options.frames : scriptRunner && options.headless) {
                break;
            }
        }
        Frame();
        if (scriptRunner && scriptRunner->Failed()) {
            std::fprintf(stderr, "%s\n", scriptRunner->Error().c_str());
            failed = true;
            break;
        }
        if (!scripting) {
            ++frames;
        }
    }
    TimingLog::Mark("last-frame");
    ReportWindowArea(true);
    world.SendApplicationQuit();
    if (failed) {
        return 1;
    }
    if (!options.screenshot.empty()) {
        std::string error;
        if (!SaveScreenshot(options.screenshot, error)) {
            Services::Logger().Error(error);
            return 1;
        }
    }
    return 0;
}

bool Application::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* shot = surface;
    SDL_Surface* read = nullptr;
    if (!shot) {
        // What the back buffer holds after presents is the driver's
        // business: the frame is drawn again before it is read.
        renderer->Invalidate();
        renderer->Draw(world);
        read = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!read || SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
            error = std::string("Cannot read the frame: ") + SDL_GetError();
            if (read) {
                SDL_FreeSurface(read);
            }
            return false;
        }
        shot = read;
    }
    // A .jpg or .jpeg name writes a JPEG, any other a PNG (the options and
    // the script take only .png, .jpg and .jpeg names).
    constexpr int jpegQuality = 92;
    std::string reason;
    bool ok = false;
    if (AppOptions::ScreenshotFormatOf(path) == AppOptions::ImageFormat::Jpeg) {
        ok = IMG_SaveJPG(shot, path.c_str(), jpegQuality) == 0;
        if (!ok) reason = IMG_GetError();
    } else {
#ifdef __EMSCRIPTEN__
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) reason = IMG_GetError();
#else
        ok = PngWriter::Save(*shot, path, reason);
#endif
    }
    if (!ok) {
        error = "Cannot write the screenshot " + path + ": " + reason;
    }
    if (read) {
        SDL_FreeSurface(read);
    }
    return ok;
}

} // namespace Engine
