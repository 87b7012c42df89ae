#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/DifficultyGrader.h"
#include "core/data/GlobalData.h"
#include "core/puzzle/ZemraGenerator.h"
#include "core/services/FolderResourceLoader.h"
#include "core/services/MemoryLog.h"
#include "core/services/Services.h"
#include "core/solver/SolutionCounter.h"

// The shipped seed resources, read from the asset folder the game uses, as
// the catalogue reads them.
namespace {

struct Line {
    std::string seedText;
    int digit = 0;
};

std::string ResourceName(int size, bool bonus) {
    const std::string n = std::to_string(size);
    return n + "x" + n + (bonus ? "seeds_bonus_2019" : "seeds");
}

// "seed digit" lines, each ended by a line feed; a line of another form
// fails the test.
std::vector<Line> ReadLines(int size, bool bonus) {
    const std::string path =
        std::string(ZEMRA_ASSET_DIR) + "/resources/" + ResourceName(size, bonus) + ".txt";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    EXPECT_TRUE(!all.empty() && all.back() == '\n') << path;
    std::vector<Line> lines;
    std::istringstream stream(all);
    std::string line;
    while (std::getline(stream, line)) {
        const auto blank = line.find(' ');
        const bool ok = blank != std::string::npos && blank + 2 == line.size() && line.back() >= '0' &&
                        line.back() <= '9' && line.find_first_not_of("0123456789") == blank;
        EXPECT_TRUE(ok) << path << ": " << line;
        if (ok) lines.push_back({line.substr(0, blank), line.back() - '0'});
    }
    return lines;
}

class SeedResourcesTest : public ::testing::TestWithParam<std::pair<int, bool>> {
protected:
    void SetUp() override {
        Services::Reset();
        log = std::make_shared<MemoryLog>();
        Services::SetLogger(log);
        Services::SetResources(
            std::make_shared<FolderResourceLoader>(std::string(ZEMRA_ASSET_DIR) + "/resources"));
        GlobalData::ResetToDefaults();
    }
    void TearDown() override {
        GlobalData::ResetToDefaults();
        Services::Reset();
    }
    std::shared_ptr<MemoryLog> log;
};

std::string ListName(const ::testing::TestParamInfo<std::pair<int, bool>>& info) {
    return ResourceName(info.param.first, info.param.second);
}

}  // namespace

TEST_F(SeedResourcesTest, TheCatalogueTakesEveryLineInFileOrder) {
    const auto& seeds = GlobalData::Seeds();
    for (int size = 4; size <= 9; ++size) {
        std::vector<int> expected;
        for (bool bonus : {false, true}) {
            const auto lines = ReadLines(size, bonus);
            EXPECT_EQ(lines.size(), bonus ? 28u : 92u) << ResourceName(size, bonus);
            for (const Line& line : lines) expected.push_back(std::stoi(line.seedText));
        }
        EXPECT_EQ(seeds[static_cast<std::size_t>(size - 4)], expected) << size;
    }
    EXPECT_TRUE(log->infos.empty() && log->errors.empty());
}

TEST_F(SeedResourcesTest, NoTwoSeedsOfASizeNameTheSamePuzzle) {
    for (int size = 4; size <= 9; ++size) {
        std::set<int> pairs;
        std::set<std::vector<int>> puzzles;
        for (int seed : GlobalData::Seeds()[static_cast<std::size_t>(size - 4)]) {
            EXPECT_GE(seed, 10);
            EXPECT_TRUE(pairs.insert(seed / 2).second) << size << "x" << size << " seed " << seed;
            const Zemra::ZemraGenerator generator(size, seed);
            std::vector<int> key = generator.Problem()->GetSolution();
            const auto& grid = generator.Problem()->GetGrid();
            key.insert(key.end(), grid.begin(), grid.end());
            for (const auto& cage : generator.Problem()->GetCages()) {
                key.push_back(static_cast<int>(cage->Kind()));
                key.push_back(cage->GetTotal());
            }
            EXPECT_TRUE(puzzles.insert(key).second) << size << "x" << size << " seed " << seed;
        }
    }
}

TEST_P(SeedResourcesTest, EveryPuzzleHasOneSolutionAndLevelsGetHarder) {
    const auto [size, bonus] = GetParam();
    const auto lines = ReadLines(size, bonus);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().digit, 9);
    EXPECT_EQ(lines.back().digit, 1);
    Zemra::DifficultyGrader::Grade previous;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int seed = std::stoi(lines[i].seedText);
        const Zemra::ZemraGenerator generator(size, seed);
        const auto counted = Zemra::SolutionCounter(*generator.Problem()).Count(2);
        EXPECT_TRUE(counted.complete && counted.solutions == 1) << "seed " << seed;
        const auto grade = Zemra::DifficultyGrader(*generator.Problem()).Run();
        if (i > 0) {
            // The catalogue keeps the file order: digits never rise, and no
            // level is easier than the one before.
            EXPECT_LE(lines[i].digit, lines[i - 1].digit) << "seed " << seed;
            EXPECT_FALSE(grade.EasierThan(previous)) << "seed " << seed << " after " << lines[i - 1].seedText;
        }
        previous = grade;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryList, SeedResourcesTest,
                         ::testing::Values(std::pair{4, false}, std::pair{4, true}, std::pair{5, false},
                                           std::pair{5, true}, std::pair{6, false}, std::pair{6, true},
                                           std::pair{7, false}, std::pair{7, true}, std::pair{8, false},
                                           std::pair{8, true}, std::pair{9, false}, std::pair{9, true}),
                         ListName);
