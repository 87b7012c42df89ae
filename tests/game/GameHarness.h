#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/PlayerData.h"
#include "core/services/MemoryPreferenceStore.h"
#include "core/services/Services.h"
#include "game/GameApp.h"
#include "game/panels/parts/InputDialog.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

// A store that counts the writes of the player data.
class CountingStore : public MemoryPreferenceStore {
public:
    bool SetString(const std::string& key, const std::string& value) override {
        if (key == PlayerData::StoreKey) ++playerDataWrites;
        return MemoryPreferenceStore::SetString(key, value);
    }
    int playerDataWrites = 0;
};

// The fixtures the game's tests share. GameHarness starts the game headless
// as the executable starts it; every test begins with fresh time and input
// and ends with the game closed and the screen's records put back. Base is
// ::testing::Test or a ::testing::TestWithParam. DrawnBoardHarness adds the
// board drawn into the offscreen surface, read back pixel by pixel.
template <class Base = ::testing::Test>
class GameHarness : public Base {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }
    void TearDown() override {
        app.reset();
        Engine::Screen::Reset();
    }

    // The game headless at a screen size in pixels, its texts in language;
    // its objects start in the first frame.
    GameApp& Launch(int size, std::int32_t seed, int width = 720, int height = 1280,
                    const std::string& language = "English") {
        GameApp::Options options;
        options.size = size;
        options.seed = seed;
        options.width = width;
        options.height = height;
        app = GameApp::StartHeadless(options);
        Services::Texts().SetCurrentLanguage(language);
        return *app;
    }
    // The last frame drawn, as <build>/screenshots/<name>.png for viewing.
    void SaveShot(const std::string& name) const {
        const std::filesystem::path folder = std::filesystem::path(ZEMRA_BIN_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(app->App().SaveScreenshot((folder / (name + ".png")).string(), error)) << error;
    }
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) app->App().Frame();
    }
    // Down in one frame, up in the next.
    void Press(Engine::Key key) {
        Engine::Input::InjectKey(key, true);
        Frame();
        Engine::Input::InjectKey(key, false);
        Frame();
    }
    // The first live component of a kind in the scene.
    template <class T>
    static T* Find() {
        Engine::World* world = Engine::World::Current();
        return world ? world->FindLive<T>() : nullptr;
    }
    // The components of a kind in the scene, live or not.
    template <class T>
    static int Count() {
        int count = 0;
        Engine::World* world = Engine::World::Current();
        for (std::size_t i = 0; world && i < world->RootCount(); ++i) {
            std::vector<T*> found;
            world->Root(i).GetAllInChildren(found);
            count += static_cast<int>(found.size());
        }
        return count;
    }
    // Clicks the button at path below root; a fatal failure if there is none.
    static void Click(Engine::Object& root, const std::string& path) {
        Engine::Object* object = root.Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_NE(object->Get<Engine::Button>(), nullptr) << path;
        object->Get<Engine::Button>()->Click();
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // The dialog shown last (the topmost one), or null.
    static InputDialog* TopDialog() {
        InputDialog* top = nullptr;
        Engine::World* world = Engine::World::Current();
        for (std::size_t i = 0; world && i < world->RootCount(); ++i) {
            std::vector<InputDialog*> found;
            world->Root(i).GetAllInChildren(found);
            for (InputDialog* dialog : found)
                if (!dialog->Owner().DestroyRequested() && dialog->Owner().ShownInTree()) top = dialog;
        }
        return top;
    }
    static std::string Caption(const Engine::Ref<Engine::Button>& button) {
        return button ? button->Owner().GetInChildren<Engine::Text>()->GetText() : "<none>";
    }

    std::unique_ptr<GameApp> app;
};

template <class Param>
class DrawnBoardHarness : public GameHarness<::testing::TestWithParam<Param>> {
protected:
    // The game launched and three frames drawn; game and surface are set,
    // a fatal failure if either is missing.
    void Draw(int size, std::int32_t seed, int width, int height) {
        this->Launch(size, seed, width, height);
        this->Frame(3);
        game = this->app->Game();
        ASSERT_NE(game, nullptr);
        surface = this->app->App().Offscreen();
        ASSERT_NE(surface, nullptr);
    }
    // The pixel at a screen point (origin bottom left).
    SDL_Color At(int x, int y) const {
        const int row = surface->h - 1 - y;
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        const Uint32 p = pixels[row * (surface->pitch / 4) + x];
        return {static_cast<Uint8>((p >> 16) & 0xFF), static_cast<Uint8>((p >> 8) & 0xFF), static_cast<Uint8>(p & 0xFF),
                255};
    }
    // Per cell (index y * size + x): whether it is the first of its cage,
    // the one carrying the clue.
    std::vector<bool> FirstCells() const {
        const int n = game->size;
        std::vector<bool> first(static_cast<std::size_t>(n * n), false);
        for (const auto& cage : game->Generator()->Problem()->GetCages())
            first[static_cast<std::size_t>(cage->GetCells().front())] = true;
        return first;
    }
    // The solution's numbers on a chequer pattern (x + y even) and every
    // note on the other cells; drawn in the next frame.
    void FillChequer() const {
        const int n = game->size;
        const auto& solution = game->Generator()->Problem()->TheSolution();
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                Field& field = game->FieldAt(x, y);
                if ((x + y) % 2 == 0) {
                    field.SetValue(solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
                } else {
                    field.Notes().assign(static_cast<std::size_t>(n), true);
                    field.UpdateNoteText(false);
                }
            }
        }
    }

    ZemraGame* game = nullptr;
    SDL_Surface* surface = nullptr;
};
