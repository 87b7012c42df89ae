/*
 * Checks how GlobalData turns text resources into one seed list per board size, and then its clock
 * rule, first-use values and puzzle names. A resource line holds a seed and its difficulty; the
 * list is sorted by difficulty and the bonus seeds come after the main ones. Tests fill the
 * fixture's resources before they ask for the seeds, and a test that asks repeatedly resets
 * GlobalData in between.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "core/puzzle/BoardSize.h"

namespace {
class GlobalDataTest : public PersistenceFixture {
protected:
    // All lines share one difficulty, so sorting leaves them in file order: Lines(100, 3, 5) gives
    // seeds 100, 101 and 102.
    static std::string Lines(int first, int count, int difficulty) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::to_string(first + i) + " " + std::to_string(difficulty) + "\n";
        return text;
    }
    static std::vector<int> Range(int first, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(first + i);
        return v;
    }
};
}  // namespace

TEST_F(GlobalDataTest, SeedsAreOrderedByDifficultyHighestFirst) {
    // With the empty line, 111 comes before 222 despite its lower difficulty, as the numbers no
    // longer pair up by line. In the last case one seed that fails to parse empties the whole
    // list. Its literal is split in two because a hex escape would otherwise take in the digit 5.
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> seeds;
    } cases[] = {
        {"sorted", "111 1\n222 3\n333 2\n", {222, 333, 111}},
        {"ties keep file order", "10 5\n20 7\n30 5\n40 7\n", {20, 40, 10, 30}},
        {"one-digit seed dropped after sorting", "111 1\n7 9\n222 3\n", {222, 111}},
        {"empty line shifts the pairing", "111 1\n\n222 3\n", {111, 222}},
        {"carriage returns", "111 1\r\n222 3\r\n333 2\r\n", {222, 333, 111}},
        {"no final line feed", "111 1\n222 3", {222, 111}},
        {"signed seeds", "-123 2\n+456 4\n", {456, -123}},
        {"two blanks on a line", "11 1 2\n22 3\n", {22, 11}},
        // Lengths count characters, not bytes: one character of two or three
        // bytes is skipped like a one-digit seed; two characters are parsed.
        {"one two-byte character skipped", "111 1\n\xC3\xA9 2\n222 3\n", {222, 111}},
        {"one three-byte character skipped", "\xE2\x82\xAC 4\n111 1\n", {111}},
        {"two characters parsed and failing", "111 1\n\xC3\xA9" "5 2\n222 3\n", {}},
    };
    for (const auto& c : cases) {
        GlobalData::ResetToDefaults();
        resources->Set("6x6seeds", c.text);
        // Index 2 is size 6, since the lists start at size 4.
        EXPECT_EQ(GlobalData::Seeds()[2], c.seeds) << c.what;
        for (int s : {0, 1, 3, 4, 5}) EXPECT_TRUE(GlobalData::Seeds()[s].empty()) << c.what;
    }
}

TEST_F(GlobalDataTest, MainSeedsAreCappedAndTheBonusSeedsFollow) {
    resources->Set("4x4seeds", Lines(100, 100, 5));
    resources->Set("4x4seeds_bonus_2019", Lines(500, 30, 5));
    resources->Set("9x9seeds_bonus_2019", Lines(900, 3, 1));
    const auto& seeds = GlobalData::Seeds();
    // Of the 100 main seeds the first 92 stay, 100 to 191, and of the 30 bonus seeds the first 28,
    // 500 to 527, which makes 120.
    std::vector<int> expected = Range(100, 92);
    auto bonus = Range(500, 28);
    expected.insert(expected.end(), bonus.begin(), bonus.end());
    EXPECT_EQ(seeds[0], expected);
    EXPECT_EQ(seeds[5], Range(900, 3));
}

TEST_F(GlobalDataTest, AnUnusableResourceAddsNoSeedsAndIsLogged) {
    // The bad second line costs the resource its good lines too, while the bonus resource of the
    // same size still counts.
    resources->Set("5x5seeds", "111 1\n12x4 2\n333 3\n");
    resources->Set("5x5seeds_bonus_2019", "444 1\n");
    resources->Set("7x7seeds", "111 1\n222 x\n");
    // The last line ends after the blank, so its difficulty is missing.
    resources->Set("8x8seeds", "111 1\n222 ");
    const auto& seeds = GlobalData::Seeds();
    EXPECT_EQ(seeds[1], std::vector<int>{444});
    EXPECT_TRUE(seeds[3].empty());
    EXPECT_TRUE(seeds[4].empty());
    EXPECT_FALSE(log->infos.empty() && log->errors.empty());
}

TEST_F(GlobalDataTest, TheClockOfAHighscoreGameNeverStops) {
    struct Case {
        bool highscore;
        bool running;
        bool timeRunning;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, true}, {true, false, true}};
    // Time stands still only when the game is neither running nor a highscore game.
    for (const auto& c : cases) {
        PlayerData::CurrentGame.HighscoreGame = c.highscore;
        GlobalData::SetGameIsRunning(c.running);
        EXPECT_EQ(GlobalData::GameIsRunning(), c.running);
        EXPECT_EQ(GlobalData::TimeIsRunning(), c.timeRunning);
    }
}

TEST_F(GlobalDataTest, FirstUseValuesAndDates) {
    EXPECT_EQ(GlobalData::Size, 4);
    EXPECT_TRUE(GlobalData::IsFirstStart);
    EXPECT_FALSE(GlobalData::RestoreGame || GlobalData::RestartApp || GlobalData::RatingMessageShown);
    EXPECT_FALSE(GlobalData::Resize);
    EXPECT_EQ(GlobalData::Version, "V1.1.0.40");
    // Day first here and month first below, with no leading zero for the month.
    EXPECT_EQ(GlobalData::EuropeanDate(), "31/8/2023");
    EXPECT_EQ(GlobalData::USDate(), "8/31/2023");
    EXPECT_EQ(GlobalData::PuzzleNames[0], "4x4");
    EXPECT_EQ(GlobalData::PuzzleNames[5], "9x9");
}

TEST_F(GlobalDataTest, PuzzleNamesAreTheNamesOfTheBoardSizesInIndexOrder) {
    const char* const expected[] = {"4x4", "5x5", "6x6", "7x7", "8x8", "9x9"};
    // A wrong count ends the test here, before the loop can index past the end of either list.
    ASSERT_EQ(GlobalData::PuzzleNames.size(), std::size(expected));
    for (const BoardSize size : BoardSize::All())
        EXPECT_EQ(GlobalData::PuzzleNames[size.Index()], expected[size.Index()]) << size.Value();
}
