// The renderer: pixels of rectangles, text and rounded corners; identical
// frames and kept unchanged frames; best-fit text; window and headless paths
// and video drivers; hidden parts left out; row blending; frames drawn only
// where they changed; and screenshots.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ScopedEnv.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/Picture.h"
#include "platform/engine/PixelRows.h"
#include "platform/engine/RectMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"

using namespace Engine;

namespace {

AppOptions Headless(int w, int h) {
    AppOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    return o;
}

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int yFromTop) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + yFromTop * s->pitch;
    std::uint32_t p = reinterpret_cast<std::uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

std::vector<std::uint8_t> Bytes(SDL_Surface* s) {
    auto* p = static_cast<std::uint8_t*>(s->pixels);
    return {p, p + static_cast<std::size_t>(s->pitch) * s->h};
}

// A 200 x 100 screen: camera size 5 (10 world units per 100 pixels, so 10
// pixels per unit), a red world picture of 4 x 2 units at (-5, 0), and a
// canvas with a blue 40 x 20 pixel image anchored at the bottom right and a
// white text in the top 30 rows of the left half.
void BuildScene(Text** textOut = nullptr) {
    Object& camObj = Object::Create("Camera");
    camObj.SetLocalPosition({0, 0, -10});
    auto& cam = camObj.Add<Camera>();
    cam.SetBackground({0, 0, 0, 1});
    cam.SetOrthographicSize(5);

    Object& pic = Object::Create("Picture");
    pic.SetLocalPosition({-5, 0, 0});
    auto& picture = pic.Add<Picture>();
    picture.SetSize({4, 2});
    picture.SetColor({1, 0, 0, 1});

    Object& canvasObj = Object::Create("Canvas");
    canvasObj.Add<Canvas>();
    Object& img = Object::Create("Image", &canvasObj);
    img.Add<RectTransform>().Place({1, 0}, {-10, 10}, {40, 20}, {1, 0});
    img.Add<Image>().SetColor({0, 0, 1, 1});

    Object& label = Object::Create("Label", &canvasObj);
    auto& rt = label.Add<RectTransform>();
    rt.SetAnchors({0, 0.7f}, {0.5f, 1});
    rt.SetSizeDelta({0, 0});
    auto& text = label.Add<Text>();
    text.SetText("Hg");
    text.SetFontSize(20);
    text.SetColor({1, 1, 1, 1});
    if (textOut) {
        *textOut = &text;
    }
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
};

TEST_F(RendererTest, RectanglesLandOnTheirPixelsAndTextIsDrawnAntiAliased) {
    Application app(Headless(200, 100));
    BuildScene();
    app.Frame();
    SDL_Surface* s = app.Offscreen();
    ASSERT_NE(s, nullptr);

    // World picture: x from -7 to -3 units -> pixels 30..70; y -1..1 -> rows 40..60.
    Rgb inside = PixelAt(s, 50, 50);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(PixelAt(s, 29, 50).r, 0);
    EXPECT_EQ(PixelAt(s, 30, 50).r, 255);
    EXPECT_EQ(PixelAt(s, 69, 50).r, 255);
    EXPECT_EQ(PixelAt(s, 70, 50).r, 0);
    EXPECT_EQ(PixelAt(s, 50, 39).r, 0);
    EXPECT_EQ(PixelAt(s, 50, 40).r, 255);

    // Screen image: right edge 10 px from the right, bottom 10 px up, 40 x 20.
    EXPECT_EQ(PixelAt(s, 189, 89).b, 255);
    EXPECT_EQ(PixelAt(s, 150, 70).b, 255);
    EXPECT_EQ(PixelAt(s, 190, 89).b, 0);
    EXPECT_EQ(PixelAt(s, 149, 80).b, 0);

    // The text covers some pixels fully and some partly (anti-aliasing),
    // all of them grey levels of white, in its rectangle only.
    int full = 0, partial = 0, outside = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            Rgb p = PixelAt(s, x, y);
            if (p.r == p.g && p.g == p.b && p.r > 0) {
                if (x >= 100 || y >= 36) {
                    ++outside;
                } else {
                    (p.r == 255 ? full : partial)++;
                }
            }
        }
    }
    EXPECT_GT(full, 10);
    EXPECT_GT(partial, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, FramesAreBitIdenticalAcrossRunsAndTextRendersOnlyOnChange) {
    std::vector<std::uint8_t> first;
    for (int run = 0; run < 2; ++run) {
        Application app(Headless(200, 100));
        Text* text = nullptr;
        BuildScene(&text);
        app.Frame();
        app.Frame();
        EXPECT_EQ(text->RenderCount(), 1) << "a steady frame renders nothing new";
        auto& group = text->Owner().Add<CanvasGroup>();
        group.SetAlpha(0.5f);
        app.Frame();
        EXPECT_EQ(text->RenderCount(), 1) << "opacity is applied when drawing";
        group.SetAlpha(1);
        text->SetColor({1, 0.5f, 0, 1});
        app.Frame();
        EXPECT_EQ(text->RenderCount(), 2);
        text->SetText("Hg!");
        text->SetColor({1, 1, 1, 1});
        app.Frame();
        EXPECT_EQ(text->RenderCount(), 3);
        text->SetText("Hg");
        app.Frame();
        if (run == 0) {
            first = Bytes(app.Offscreen());
        } else {
            EXPECT_TRUE(first == Bytes(app.Offscreen()));
        }
    }
}

TEST_F(RendererTest, RoundedCornersAreCutAndSmoothed) {
    Application app(Headless(100, 100));
    Object& canvasObj = Object::Create("Canvas");
    canvasObj.Add<Canvas>();
    Object& img = Object::Create("Pill", &canvasObj);
    img.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {80, 80});
    auto& image = img.Add<Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetCornerRadius(20);
    app.Frame();
    SDL_Surface* s = app.Offscreen();
    EXPECT_EQ(PixelAt(s, 10, 10).r, 0) << "the corner is cut away";
    EXPECT_EQ(PixelAt(s, 50, 10).r, 255) << "the top edge between the corners is full";
    EXPECT_EQ(PixelAt(s, 50, 50).r, 255);
    int partial = 0;
    for (int i = 10; i < 30; ++i) {
        int v = PixelAt(s, i, i).r;
        partial += v > 0 && v < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 0) << "the arc is anti-aliased";

    // The corner mask is built once per radius and reused: steady frames,
    // a new colour and a second shape of the same radius build nothing.
    EXPECT_EQ(app.GetRenderer().ShapeTexturesBuilt(), 1);
    app.Frame();
    image.SetColor({1, 0.5f, 0, 1});
    Object& other = Object::Create("Other", &canvasObj);
    other.Add<RectTransform>().Place({0, 0}, {2, 2}, {40, 40}, {0, 0});
    other.Add<Image>().SetCornerRadius(20);
    app.Frame();
    app.Frame();
    EXPECT_EQ(app.GetRenderer().ShapeTexturesBuilt(), 1);
    EXPECT_EQ(PixelAt(app.Offscreen(), 50, 50).g, 128) << "the new colour is drawn";
}

// Headless, a frame that would draw exactly what the last one drew is left
// as it is; every kind of change draws it again, to the very pixels a full
// drawing gives.
TEST_F(RendererTest, UnchangedFramesAreKeptAndChangedOnesMatchAFullDrawing) {
    Application app(Headless(200, 100));
    Text* text = nullptr;
    BuildScene(&text);
    Renderer& renderer = app.GetRenderer();
    app.Frame();
    app.Frame();
    app.Frame();
    EXPECT_EQ(renderer.FramesDrawn(), 1);
    EXPECT_EQ(renderer.FramesUnchanged(), 2);

    World& world = app.GetWorld();
    Object& picture = *world.Find("Picture");
    Object& image = *world.Find("Image");
    const std::function<void()> changes[] = {
        [&] { text->SetText("Hg 2"); },
        [&] { text->SetText("Hg"); },
        [&] { picture.Get<Picture>()->SetColor({0, 1, 0, 1}); },
        [&] { picture.SetLocalPosition({-4.5f, 0.3f, 0}); },
        [&] { image.Get<RectTransform>()->SetAnchoredPosition({-20, 15}); },
        [&] { image.Get<Image>()->SetCornerRadius(6); },
        [&] { text->Owner().Add<CanvasGroup>().SetAlpha(0.4f); },
        [&] { image.SetShown(false); },
        [&] { world.Find("Camera")->Get<Camera>()->SetOrthographicSize(4); },
    };
    long drawn = renderer.FramesDrawn();
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        app.Frame();
        EXPECT_EQ(renderer.FramesDrawn(), ++drawn) << "change " << i;
        std::vector<std::uint8_t> kept = Bytes(app.Offscreen());
        SDL_FillRect(app.Offscreen(), nullptr, 0xFF123456u);
        renderer.Invalidate();
        app.Frame();
        ++drawn;
        EXPECT_TRUE(kept == Bytes(app.Offscreen())) << "change " << i;
    }
}

// A canvas label of 60 x 40 in the middle of a 200 x 100 screen with a
// best-fit text too wide for it, drawn once.
struct WideLabel {
    RectTransform& rect;
    Text& text;
};
WideLabel DrawWideLabel(Application& app) {
    Object& canvasObj = Object::Create("Canvas");
    canvasObj.Add<Canvas>();
    Object& label = Object::Create("Label", &canvasObj);
    auto& rect = label.Add<RectTransform>();
    rect.Place({0.5f, 0.5f}, {0, 0}, {60, 40});
    auto& text = label.Add<Text>();
    text.SetFontSize(30);
    text.SetBestFit(true, 6);
    text.SetText("1234567 (x)");
    app.Frame();
    return {rect, text};
}

// Best fit shrinks a text that is too wide for its box, and measures again
// when the text or the box changes.
TEST_F(RendererTest, BestFitShrinksToTheBoxAndFollowsChanges) {
    Application app(Headless(200, 100));
    auto [rect, text] = DrawWideLabel(app);
    const int shrunk = text.RenderedHeight();
    EXPECT_LE(text.RenderedWidth(), 60);
    EXPECT_GT(text.RenderedWidth(), 40) << "no smaller than needed";

    text.SetText("7");
    app.Frame();
    EXPECT_GT(text.RenderedHeight(), shrunk) << "a short text takes its full size";
    const int full = text.RenderedHeight();

    text.SetText("1234567 (x)");
    app.Frame();
    EXPECT_EQ(text.RenderedHeight(), shrunk);
    rect.SetSizeDelta({200, 40});
    app.Frame();
    EXPECT_EQ(text.RenderedHeight(), full) << "a wider box fits the text at its size";
}

// A best-fit text may first be drawn narrower (down to its narrowest share)
// and shrinks only past that; a line pitch sets its lines closer than the
// font's line skip.
TEST_F(RendererTest, NarrowingKeepsABestFitTextLargerAndLinePitchSetsItsLines) {
    Application app(Headless(200, 100));
    auto [rect, text] = DrawWideLabel(app);
    const int shrunk = text.RenderedHeight();
    text.SetNarrowest(0.8f);
    app.Frame();
    EXPECT_GT(text.RenderedHeight(), shrunk) << "narrower before smaller";
    // Drawn inside its box all the same.
    SDL_Surface* surface = app.Offscreen();
    ASSERT_NE(surface, nullptr);
    const Uint32 background = static_cast<const Uint32*>(surface->pixels)[0];
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x : {0, 68, 131, 199}) EXPECT_EQ(row[x], background) << x << "," << y;
    }

    text.SetBestFit(false);
    text.SetNarrowest(1);
    text.SetFontSize(20);
    text.SetText("12\n34\n56");
    app.Frame();
    const int skipped = text.RenderedHeight();
    text.SetLinePitch(0.8f);
    app.Frame();
    const int pitched = text.RenderedHeight();
    EXPECT_LT(pitched, skipped);
    text.SetText("12\n34\n56\n");
    app.Frame();
    EXPECT_EQ(text.RenderedHeight(), pitched) << "a closing line break starts no line";
    text.SetText("12\n34");
    app.Frame();
    EXPECT_EQ(pitched - text.RenderedHeight(), 16) << "lines 0.8 font sizes apart";
}

// Windows draw through SDL's renderer with texture copies, headless frames
// straight into the surface: both give the same shapes, to a rounding step.
TEST_F(RendererTest, WindowPathDrawsTheSameShapesAsTheHeadlessOne) {
    Application app(Headless(160, 120));
    Object& canvasObj = Object::Create("Canvas");
    canvasObj.Add<Canvas>();
    const float radii[] = {3, 11, 24};
    for (int i = 0; i < 3; ++i) {
        Object& o = Object::Create("Shape", &canvasObj);
        o.Add<RectTransform>().Place({0, 0}, {5.0f + 50 * i, 10}, {48, 70 + 10.0f * i}, {0, 0});
        auto& image = o.Add<Image>();
        image.SetCornerRadius(radii[i]);
        image.SetColor({0.9f, 0.4f, 0.1f, i == 1 ? 0.6f : 1.0f});
    }
    app.Frame();
    std::vector<std::uint8_t> headless = Bytes(app.Offscreen());

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        Renderer throughSdl(sdl);  // no direct surface: the window's way
        throughSdl.Draw(app.GetWorld());
        SDL_RenderFlush(sdl);
    }
    std::vector<std::uint8_t> windowed = Bytes(surface);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    ASSERT_EQ(headless.size(), windowed.size());
    int worst = 0;
    for (std::size_t i = 0; i < headless.size(); ++i) {
        worst = std::max(worst, std::abs(int{headless[i]} - int{windowed[i]}));
    }
    EXPECT_LE(worst, 2);
}

// A plain opaque picture over the whole screen makes the background and the
// pictures behind it invisible, so they need not be drawn; one a pixel too
// small, half transparent or rounded hides nothing.
TEST_F(RendererTest, WhatAFullScreenPictureCoversStaysHidden) {
    struct Case {
        Vec2 size;
        float alpha;
        float radius;
        bool covers;
    };
    // Camera size 5 on 200 x 100: the view is 20 x 10 units, 10 px a unit.
    const Case cases[] = {
        {{20, 10}, 1, 0, true},
        {{30, 12}, 1, 0, true},
        {{19.8f, 10}, 1, 0, false},
        {{20, 10}, 0.5f, 0, false},
        {{20, 10}, 1, 1, false},
    };
    for (const Case& c : cases) {
        Application app(Headless(200, 100));
        BuildScene();
        Object& behind = Object::Create("Behind");
        behind.SetLocalPosition({5, 0, 5});
        behind.Add<Picture>().SetColor({0, 1, 0, 1});
        Object& cover = Object::Create("Cover");
        cover.SetLocalPosition({0, 0, 3});
        auto& picture = cover.Add<Picture>();
        picture.SetSize(c.size);
        picture.SetColor({0.2f, 0.2f, 0.2f, c.alpha});
        picture.SetCornerRadius(c.radius);
        app.Frame();
        SDL_Surface* s = app.Offscreen();
        Rgb corner = PixelAt(s, 0, 0);
        Rgb behindPixel = PixelAt(s, 150, 50);
        Rgb inFront = PixelAt(s, 50, 50);  // the red picture at z 0
        EXPECT_EQ(inFront.r, 255) << c.size.x;
        if (c.covers) {
            EXPECT_EQ(corner.r, 51) << c.size.x;
            EXPECT_EQ(behindPixel.g, 51) << c.size.x;
        } else if (c.alpha < 1) {
            EXPECT_EQ(behindPixel.g, 153) << "blended over the picture behind";
        } else {
            EXPECT_EQ(corner.r, 0) << "the black background shows at the edge or the corner";
        }
    }
}

// The same scene, with rounded shapes, text and a half-transparent group,
// rendered under SDL's dummy and offscreen video drivers.
TEST_F(RendererTest, PixelsAreIdenticalAcrossVideoDrivers) {
    bool offscreenBuiltIn = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        offscreenBuiltIn = offscreenBuiltIn || std::string(SDL_GetVideoDriver(i)) == "offscreen";
    }
    if (!offscreenBuiltIn) {
        GTEST_SKIP() << "this SDL has no offscreen video driver";
    }
    std::vector<std::uint8_t> frames[2];
    const char* drivers[2] = {"dummy", "offscreen"};
    for (int run = 0; run < 2; ++run) {
        Time::Reset();
        Input::Reset();
        AppOptions options = Headless(240, 160);
        options.headlessVideoDriver = drivers[run];
        std::unique_ptr<Application> started;
        try {
            started = std::make_unique<Application>(options);
        } catch (const std::runtime_error& e) {
            if (run == 0) {
                throw;
            }
            GTEST_SKIP() << "the offscreen video driver does not start here: " << e.what();
        }
        Application& app = *started;
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), drivers[run]);
        BuildScene();
        Object* canvasObj = World::Current()->Find("Canvas");
        Object& pill = Object::Create("Pill", canvasObj);
        pill.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {90, 50});
        pill.Add<Image>().SetCornerRadius(17);
        pill.Add<CanvasGroup>().SetAlpha(0.6f);
        Object& word = Object::Create("Word");
        word.SetLocalPosition({3, -2, 0});
        auto& worldText = word.Add<WorldText>();
        worldText.SetText("Zq 42");
        worldText.SetBoxSize({8, 3});
        worldText.SetFontSize(1.5f);
        worldText.SetColor({0, 1, 0.5f, 1});
        app.Frame();
        app.Frame();
        frames[run] = Bytes(app.Offscreen());
    }
    EXPECT_TRUE(frames[0] == frames[1]);
}

// Headless runs use the dummy drivers even when the environment names
// others.
TEST_F(RendererTest, HeadlessDriversOverrideTheEnvironment) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    Application app(Headless(32, 32));
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
}

// A row blended several pixels at a time gives what the one-pixel blend
// gives, for every destination value, in the vector part and the tail.
TEST(PixelRowsTest, RowBlendMatchesThePixelBlendForEveryValue) {
    EXPECT_EQ(PixelRows::Blend(0xFF000000u, 255, 255, 255, 128), 0xFF808080u) << "rounded to the nearest";
    EXPECT_EQ(PixelRows::Blend(0x00FFFFFFu, 0, 0, 0, 0), 0xFFFFFFFFu) << "the result is opaque";
    struct Case {
        std::uint8_t r, g, b, a;
    };
    const Case cases[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {15, 23, 42, 140}, {255, 0, 128, 1},
                          {7, 200, 99, 254}, {128, 128, 128, 128}, {250, 3, 77, 63}};
    for (const Case& c : cases) {
        // 256 pixels that step each channel through all values, behind an
        // odd lead-in so the rows start unaligned and end in a tail.
        for (int offset : {0, 1, 3}) {
            std::vector<std::uint32_t> row(offset + 256 + 3);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const auto v = static_cast<std::uint32_t>(i % 256);
                row[i] = (static_cast<std::uint32_t>(i * 37 % 256) << 24) | (v << 16) | ((255 - v) << 8) | (v * 7 % 256);
            }
            std::vector<std::uint32_t> expected = row;
            for (std::uint32_t& p : expected) {
                p = PixelRows::Blend(p, c.r, c.g, c.b, c.a);
            }
            PixelRows::BlendRow(row.data() + offset, static_cast<int>(row.size()) - offset, c.r, c.g, c.b, c.a);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const std::uint32_t want = static_cast<int>(i) < offset ? row[i] : expected[i];
                ASSERT_EQ(row[i], want) << "alpha " << int{c.a} << ", offset " << offset << ", pixel " << i;
            }
        }
    }
}

// The main camera, showing the size in world units above and below its
// centre (10 pixels a unit on a screen 20 times the size high).
void WorldCamera(Color background, float size) {
    Object& camObj = Object::Create("Camera");
    camObj.SetLocalPosition({0, 0, -10});
    auto& cam = camObj.Add<Camera>();
    cam.SetBackground(background);
    cam.SetOrthographicSize(size);
}

// Screen shapes for the hidden-part checks: a rounded or square image of a
// colour, in pixels from the bottom left.
Object& Panel(Object& parent, const char* name, Rect rect, Color color, float radius = 0) {
    Object& o = Object::Create(name, &parent);
    o.Add<RectTransform>().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height}, {0, 0});
    auto& image = o.Add<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return o;
}

void Label(Object& parent, const char* text, Rect rect, Color color) {
    Object& o = Object::Create(text, &parent);
    o.Add<RectTransform>().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height}, {0, 0});
    auto& label = o.Add<Text>();
    label.SetText(text);
    label.SetFontSize(22);
    label.SetColor(color);
}

// The frame drawn as it is and with everything drawn, hidden parts too.
std::vector<std::uint8_t> Drawn(Application& app, bool skipsHidden) {
    app.GetRenderer().SetSkipsHidden(skipsHidden);
    app.GetRenderer().Invalidate();
    app.Frame();
    return Bytes(app.Offscreen());
}

// A board under a dimming backdrop and an opaque rounded card, as a game
// under its pause panel: what the card hides is left out, and every pixel is
// what drawing everything gives. Texts and shapes reach into the card's
// rounded corners, a cover under a clip hides only inside the clip, and what
// is drawn after the card stays.
TEST_F(RendererTest, LeavingOutHiddenPartsKeepsEveryPixel) {
    Application app(Headless(300, 400));
    WorldCamera({0.3f, 0.1f, 0.1f, 1}, 20);
    Object& boardObj = Object::Create("Board");
    auto& board = boardObj.Add<Picture>();
    board.SetSize({28, 28});
    board.SetColor({0.1f, 0.15f, 0.2f, 1});
    board.SetCornerRadius(0.7f);
    for (int i = 0; i < 4; ++i) {
        Object& cell = Object::Create("Cell");
        cell.SetLocalPosition({-10.5f + 7 * i, 3.5f * (i % 2), -1});
        auto& picture = cell.Add<Picture>();
        picture.SetSize({6.8f, 6.8f});
        picture.SetColor({1, 1, 1, 1});
        Object& digit = Object::Create("Digit");
        digit.SetLocalPosition({-10.5f + 7 * i, 3.5f * (i % 2), -2});
        auto& text = digit.Add<WorldText>();
        text.SetText(std::to_string(i + 1));
        text.SetBoxSize({6, 6});
        text.SetFontSize(4);
        text.SetColor({0.1f, 0.1f, 0.3f, 1});
    }

    Object& canvasObj = Object::Create("Canvas");
    canvasObj.Add<Canvas>();
    Panel(canvasObj, "Pad", {20, 20, 260, 60}, {0.9f, 0.9f, 0.95f, 0.8f}, 12);
    Label(canvasObj, "Under the card", {60, 150, 180, 40}, {0, 0, 0, 1});
    Label(canvasObj, "Corner", {50, 270, 90, 30}, {0.9f, 0.2f, 0.1f, 1});
    Panel(canvasObj, "In the corner", {42, 292, 20, 20}, {0, 0.8f, 0, 1});
    Label(canvasObj, "Below", {20, 60, 120, 28}, {0.2f, 0.9f, 0.2f, 1});
    // Covers the label below, but only inside the clip (rows 100 to 140).
    Object& clip = Panel(canvasObj, "Clip", {0, 100, 300, 40}, {0, 0, 0, 0});
    clip.Add<RectMask>();
    Panel(clip, "Clipped cover", {10, -40, 280, 140}, {0.2f, 0.6f, 0.9f, 1});
    Panel(canvasObj, "Backdrop", {0, 0, 300, 400}, {0.06f, 0.09f, 0.17f, 0.55f});
    Panel(canvasObj, "Card border", {40, 90, 220, 220}, {0.79f, 0.82f, 0.87f, 1}, 27);
    Panel(canvasObj, "Card", {42, 92, 216, 216}, {1, 1, 1, 1}, 25);
    Panel(canvasObj, "Button", {60, 120, 180, 50}, {0.12f, 0.31f, 0.48f, 1}, 20);
    Label(canvasObj, "Resume", {60, 120, 180, 50}, {1, 1, 1, 1});
    Panel(canvasObj, "Veil", {45, 200, 210, 50}, {1, 0.5f, 0, 0.3f});
    app.Frame();

    const std::vector<std::uint8_t> everything = Drawn(app, false);
    EXPECT_TRUE(Drawn(app, true) == everything);
    // Outside the card's rounded corner the dimmed green square shows.
    Rgb inCorner = PixelAt(app.Offscreen(), 43, 91);
    EXPECT_GT(inCorner.g, inCorner.r);

    // Shapes of every kind in random places, sizes and opacities.
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            Rect rect{unit(random) * 280 - 20, unit(random) * 380 - 20, 10 + unit(random) * 250, 10 + unit(random) * 250};
            const float alpha = unit(random) < 0.6f ? 1 : unit(random);
            Object& shape = Panel(canvasObj, "Shape", rect, {unit(random), unit(random), unit(random), alpha},
                                  unit(random) < 0.5f ? unit(random) * 40 : 0);
            if (i % 7 == 0) {
                shape.Add<RectMask>();
                Panel(shape, "Inner", {rect.x - 30, rect.y + 10, rect.width + 60, rect.height}, {1, 1, 0, 1});
            }
            if (i % 5 == 0) {
                Label(canvasObj, "Text", rect, {unit(random), 0, 1, 1});
            }
        }
        app.Frame();
        const std::vector<std::uint8_t> all = Drawn(app, false);
        EXPECT_TRUE(Drawn(app, true) == all) << "round " << round;
    }
}

// Frames in which only part of the picture changed are drawn only there,
// headless and through SDL's software renderer (a window's way), and give
// the very pixels of the new frame drawn whole: a clock tick, a button
// pressed and let go, a panel opening, sliding by fractions of a pixel and
// vanishing, texts changing, a clipped list scrolling, world shapes moving,
// a dot blinking over part of a text drawn scaled (whose copy is sampled by
// where its drawn part starts).
TEST_F(RendererTest, FramesDrawnWhereTheyChangedMatchAWholeDrawing) {
    for (const bool window : {false, true}) {
        Application app(Headless(240, 320));
        WorldCamera({0.2f, 0.25f, 0.3f, 1}, 16);
        Object& cellObj = Object::Create("Cell");
        cellObj.SetLocalPosition({-6, 4, 0});
        auto& cell = cellObj.Add<Picture>();
        cell.SetSize({5, 5});
        cell.SetColor({0.9f, 0.9f, 0.8f, 1});
        cell.SetCornerRadius(0.5f);

        Object& canvasObj = Object::Create("Canvas");
        canvasObj.Add<Canvas>();
        World& world = app.GetWorld();
        Label(canvasObj, "12:04", {140, 280, 90, 30}, {1, 1, 1, 1});
        Object& button = Panel(canvasObj, "Button", {20, 20, 120, 44}, {0.1f, 0.3f, 0.5f, 1}, 12);
        Label(button, "Check", {0, 0, 120, 44}, {1, 1, 1, 1});
        Object& list = Panel(canvasObj, "List", {20, 90, 200, 120}, {0.95f, 0.95f, 0.95f, 1});
        list.Add<RectMask>();
        Object& rows = Panel(list, "Rows", {0, -100, 200, 320}, {0, 0, 0, 0});
        for (int i = 0; i < 8; ++i) {
            Object& row = Panel(rows, "Row", {4, 4 + 40.0f * i, 192, 36}, {0.3f + 0.08f * i, 0.5f, 0.7f, 1}, 8);
            Label(row, ("Row " + std::to_string(i)).c_str(), {0, 0, 192, 36}, {0, 0, 0, 1});
        }
        Label(canvasObj, "Badge", {150, 240, 60, 24}, {1, 0.8f, 0.2f, 1});
        world.Find("Badge")->SetLocalScale({1.37f, 1.37f, 1});
        Object& dot = Panel(canvasObj, "Dot", {181, 247, 7, 9}, {1, 0, 0, 1});
        Object* dialog = nullptr;

        SDL_Surface* surface = app.Offscreen();
        SDL_Renderer* sdl = nullptr;
        std::unique_ptr<Renderer> throughSdl;
        if (window) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 320, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(surface, nullptr);
            sdl = SDL_CreateSoftwareRenderer(surface);
            ASSERT_NE(sdl, nullptr);
            throughSdl = std::make_unique<Renderer>(sdl);  // no direct surface
        }
        Renderer& renderer = window ? *throughSdl : app.GetRenderer();
        const auto frame = [&] {
            if (window) {
                world.Step(Application::FixedFrameSeconds);
                renderer.Draw(world);
                SDL_RenderFlush(sdl);
            } else {
                app.Frame();
            }
        };
        frame();

        const std::pair<const char*, std::function<void()>> changes[] = {
            {"clock tick", [&] { world.Find("12:04")->Get<Text>()->SetText("12:05"); }},
            {"dot over a scaled text blinks", [&] { dot.Get<Image>()->SetColor({0.2f, 0.2f, 1, 0.5f}); }},
            {"button pressed", [&] { button.Get<Image>()->SetColor({0.2f, 0.45f, 0.7f, 1}); }},
            {"button let go", [&] { button.Get<Image>()->SetColor({0.1f, 0.3f, 0.5f, 1}); }},
            {"panel opens",
             [&] {
                 dialog = &Panel(canvasObj, "Dialog", {40, 120, 160, 100}, {1, 1, 1, 0.9f}, 16);
                 Label(*dialog, "Paused", {0, 0, 160, 100}, {0.1f, 0.1f, 0.2f, 1});
             }},
            {"panel slides a fraction", [&] { dialog->Get<RectTransform>()->SetAnchoredPosition({43.37f, 117.6f}); }},
            {"label text grows", [&] { button.Child(0).Get<Text>()->SetText("Check all"); }},
            {"clock tick under nothing", [&] { world.Find("12:04")->Get<Text>()->SetText("12:06"); }},
            {"panel vanishes", [&] { dialog->SetShown(false); }},
            {"list scrolls", [&] { rows.Get<RectTransform>()->SetAnchoredPosition({0, -73.5f}); }},
            {"list row vanishes", [&] { rows.Child(3).SetShown(false); }},
            {"world cell moves and recolours",
             [&] {
                 cellObj.SetLocalPosition({-5.63f, 4.21f, 0});
                 cell.SetColor({0.7f, 0.9f, 0.8f, 1});
             }},
        };
        for (const auto& [name, change] : changes) {
            const long inPart = renderer.FramesDrawnInPart();
            change();
            frame();
            EXPECT_EQ(renderer.FramesDrawnInPart(), inPart + 1) << name << (window ? ", window" : "");
            const std::vector<std::uint8_t> kept = Bytes(surface);
            SDL_FillRect(surface, nullptr, 0xFF123456u);
            renderer.Invalidate();
            frame();
            EXPECT_TRUE(kept == Bytes(surface)) << name << (window ? ", window" : "");
        }
        if (window) {
            throughSdl.reset();
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(surface);
        }
    }
}

TEST_F(RendererTest, ScreenshotIsWrittenAsPng) {
    AppOptions options = Headless(64, 32);
    options.frames = 2;
    options.screenshot = (std::filesystem::temp_directory_path() / "zemra_renderer_test.png").string();
    std::filesystem::remove(options.screenshot);
    Application app(options);
    BuildScene();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_GT(std::filesystem::file_size(options.screenshot), 50u);
    std::filesystem::remove(options.screenshot);

    std::string error;
    EXPECT_FALSE(app.SaveScreenshot("/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
