#pragma once

#include <cstdint>
#include <vector>

#include "GameHarness.h"
#include "core/data/GlobalData.h"
#include "core/data/PlayerData.h"
#include "core/puzzle/ZemraGenerator.h"
#include "game/GameApp.h"
#include "game/scenes/Game/ZemraGame.h"
#include "platform/engine/Input.h"

// Level 1 of a size (4x4 unless given) in the shipped catalogue, and its
// solution by [row][column].
struct LevelOnePuzzle {
    std::int32_t seed = 0;
    std::vector<std::vector<int>> rows;
};

inline LevelOnePuzzle LevelOne(int size = 4) {
    GameApp::Options options;
    options.size = size;
    LevelOnePuzzle puzzle;
    {
        auto app = GameApp::StartHeadless(options);
        puzzle.seed = GlobalData::Seeds()[static_cast<std::size_t>(size - 4)].at(0);
    }
    Zemra::ZemraGenerator generator(size, puzzle.seed);
    puzzle.rows = generator.Problem()->TheSolution();
    return puzzle;
}

// The game started headless as the executable starts it, with helpers to
// restore a board before the first frame and to work the board by pointer
// and keyboard. A board is given as columns: board[x][y], like BoardInput.
class PlayTest : public GameHarness<> {
public:
    using Board = std::vector<std::vector<int>>;

protected:
    void Load(int size, std::int32_t seed) { Launch(size, seed); }
    ZemraGame& FirstFrame() {
        app->App().Frame();
        ZemraGame* game = app->Game();
        EXPECT_NE(game, nullptr);
        return *game;
    }
    ZemraGame& Start(int size, std::int32_t seed) {
        Load(size, seed);
        return FirstFrame();
    }
    // The game continued from a record holding board.
    ZemraGame& StartWith(int size, std::int32_t seed, const Board& board) {
        Load(size, seed);
        PlayerData::CurrentGame.BoardInput = board;
        GlobalData::RestoreGame = true;
        return FirstFrame();
    }

    // The generated solution of (size, seed) as columns.
    static Board SolutionBoard(int size, std::int32_t seed) {
        Zemra::ZemraGenerator generator(size, seed);
        const auto& rows = generator.Problem()->TheSolution();
        Board board(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size)));
        for (std::size_t x = 0; x < board.size(); ++x)
            for (std::size_t y = 0; y < board.size(); ++y) board[x][y] = rows[y][x];
        return board;
    }
    static Board EmptyBoard(int size) {
        return Board(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size), 0));
    }

    void Frame(double seconds = 1.0 / 60) { app->App().Frame(seconds); }

    // The screen point of a cell's centre.
    static Engine::Vec2 CellPoint(const ZemraGame& game, int x, int y) {
        const Engine::Vec3 s = game.gameCamera->WorldToScreenPoint(game.FieldAt(x, y).Transform()->WorldPosition());
        return {s.x, s.y};
    }
    // A press at a screen point: down in one frame, up in the next.
    void Tap(Engine::Vec2 point) {
        Engine::Input::InjectPointerDown(point);
        Frame();
        Engine::Input::InjectPointerUp(point);
        Frame();
    }
    void TapCell(const ZemraGame& game, int x, int y) { Tap(CellPoint(game, x, y)); }
    // Keys going down together in one frame (and up in the next); with
    // shift, Left Shift is held around them.
    void Press(std::vector<Engine::Key> keys, bool shift = false) {
        if (shift) Engine::Input::InjectKey(Engine::Key::LeftShift, true);
        for (Engine::Key key : keys) Engine::Input::InjectKey(key, true);
        Frame();
        for (Engine::Key key : keys) Engine::Input::InjectKey(key, false);
        if (shift) Engine::Input::InjectKey(Engine::Key::LeftShift, false);
        Frame();
    }
    static Engine::Key Digit(int d) { return static_cast<Engine::Key>(static_cast<int>(Engine::Key::Alpha0) + d); }
};
