#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/TechniqueGrader.h"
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
    // Binary mode keeps a carriage return in the text, so a line ended by CR LF fails the form
    // check below instead of passing on one platform only.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Checked on the whole text because getline returns a last line the same way with or without
    // its line feed.
    EXPECT_TRUE(!all.empty() && all.back() == '\n') << path;
    std::vector<Line> lines;
    std::istringstream stream(all);
    std::string line;
    while (std::getline(stream, line)) {
        // The first character that is no digit must be the blank, and one character must follow
        // it. In "123 7" the blank is at 3 and the size is 5, so the line passes; "123 7\r" has
        // size 6 and fails.
        const auto blank = line.find(' ');
        const bool ok = blank != std::string::npos && blank + 2 == line.size() && line.back() >= '0' &&
                        line.back() <= '9' && line.find_first_not_of("0123456789") == blank;
        EXPECT_TRUE(ok) << path << ": " << line;
        // A line that failed is left out, so std::stoi in the catalogue test is not given its
        // text.
        if (ok) lines.push_back({line.substr(0, blank), line.back() - '0'});
    }
    return lines;
}

class SeedResourcesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Services go in before GlobalData is reset, so whatever it reads from then on goes
        // through this loader and reports to this log.
        Services::Reset();
        log = std::make_shared<MemoryLog>();
        Services::SetLogger(log);
        Services::SetResources(
            std::make_shared<FolderResourceLoader>(std::string(ZEMRA_ASSET_DIR) + "/resources"));
        GlobalData::ResetToDefaults();
    }
    void TearDown() override {
        // GlobalData is reset while the services are still installed, and only then are they
        // dropped.
        GlobalData::ResetToDefaults();
        Services::Reset();
    }
    std::shared_ptr<MemoryLog> log;
};

// Gives test names such as TheLevelsFormOneRisingLadder/4x4; GoogleTest accepts only letters,
// digits and underscores here.
std::string SizeName(const ::testing::TestParamInfo<int>& info) {
    return std::to_string(info.param) + "x" + std::to_string(info.param);
}

}  // namespace

TEST_F(SeedResourcesTest, TheCatalogueTakesEveryLineInFileOrder) {
    const auto& seeds = GlobalData::Seeds();
    for (int size = 4; size <= 9; ++size) {
        std::vector<int> expected;
        for (bool bonus : {false, true}) {
            const auto lines = ReadLines(size, bonus);
            // The two lists make 92 + 28 = 120 levels for a size, the count the ladder test asks
            // for.
            EXPECT_EQ(lines.size(), bonus ? 28u : 92u) << ResourceName(size, bonus);
            for (const Line& line : lines) expected.push_back(std::stoi(line.seedText));
        }
        // Comparing whole vectors checks the order as well as the values, main list first and
        // bonus list after it.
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
            // Seeds 2k and 2k + 1 count as one: 10 and 11 both give 5, so the second insert fails.
            EXPECT_TRUE(pairs.insert(seed / 2).second) << size << "x" << size << " seed " << seed;
            const Zemra::ZemraGenerator generator(size, seed);
            // The key is built from the puzzle's content (solution, grid, then kind and total of
            // each cage), so two distant seeds that generate the same puzzle are caught too.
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

// The 120 levels of a size, in the catalogue's order, form one ladder: every
// puzzle has one solution, level 1 needs tier 1 only, the tier never falls,
// within a tier the steps of that tier (then all steps) never fall, and the
// digits run from 9 down to 1 without rising, the bonus list going on where
// the main list ends.
TEST_P(SeedResourcesTest, TheLevelsFormOneRisingLadder) {
    const int size = GetParam();
    const auto& seeds = GlobalData::Seeds()[static_cast<std::size_t>(size - 4)];
    // An ASSERT, since front(), back() and the indexing by i below need both lists filled and
    // equally long.
    ASSERT_EQ(seeds.size(), 120u);
    std::vector<int> digits;
    for (bool bonus : {false, true})
        for (const Line& line : ReadLines(size, bonus)) digits.push_back(line.digit);
    ASSERT_EQ(digits.size(), seeds.size());
    EXPECT_EQ(digits.front(), 9);
    EXPECT_EQ(digits.back(), 1);

    Zemra::TechniqueGrader::Grade previous;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const int seed = seeds[i];
        const std::string where = "level " + std::to_string(i + 1) + ", seed " + std::to_string(seed);
        const Zemra::ZemraGenerator generator(size, seed);
        // A limit of 2 is enough to prove uniqueness: a second solution reaches the limit and
        // leaves complete false.
        const auto counted = Zemra::SolutionCounter(*generator.Problem()).Count(2);
        EXPECT_TRUE(counted.complete && counted.solutions == 1) << where;
        const auto grade = Zemra::TechniqueGrader(*generator.Problem()).Run();
        // The tier must be in range before the loop goes on, because tier - 1 becomes an index
        // into steps.
        ASSERT_GE(grade.tier, 1) << where;
        ASSERT_LE(grade.tier, Zemra::TechniqueGrader::TierCount) << where;
        if (i == 0) {
            EXPECT_EQ(grade.tier, 1) << where;
        } else {
            EXPECT_LE(digits[i], digits[i - 1]) << where;
            EXPECT_GE(grade.tier, previous.tier) << where;
            if (grade.tier == previous.tier) {
                const auto t = static_cast<std::size_t>(grade.tier - 1);
                // Pairs compare by the first member, then the second: after (5, 40) a level with
                // (6, 30) passes, while (5, 39) fails.
                const auto measure = std::pair{grade.steps[t], grade.TotalSteps()};
                const auto before = std::pair{previous.steps[t], previous.TotalSteps()};
                EXPECT_GE(measure, before) << where;
            }
        }
        previous = grade;
    }
}

// The gentlest start: levels 1 to 10 of every size need only part 1a of
// tier 1 (singles and the digits each cage can hold), and the rest of tier 1
// goes on from the steps of level 10.
TEST_P(SeedResourcesTest, TheFirstTenLevelsNeedOnlyCageDigitsAndSingles) {
    const int size = GetParam();
    const auto& seeds = GlobalData::Seeds()[static_cast<std::size_t>(size - 4)];
    ASSERT_GE(seeds.size(), 10u);
    std::pair<int, int> tenth;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const auto grade = Zemra::TechniqueGrader(*Zemra::ZemraGenerator(size, seeds[i]).Problem()).Run();
        const std::string where = "level " + std::to_string(i + 1) + ", seed " + std::to_string(seeds[i]);
        const auto measure = std::pair{grade.steps[0], grade.TotalSteps()};
        if (i < 10) {
            EXPECT_EQ(grade.PartName(), "1a") << where;
            tenth = measure;
        } else if (grade.tier == 1) {
            EXPECT_GE(measure, tenth) << where;
        } else {
            break;
        }
    }
}

// The ladders climb with the size, and the last level of 9x9 asks for the
// hardest tier any shipped level asks for.
TEST_F(SeedResourcesTest, TheLastLevelOfNineByNineIsOfTheHardestTier) {
    const auto& seeds = GlobalData::Seeds();
    int hardest = 0;
    for (int size = 4; size <= 9; ++size)
        for (int seed : seeds[static_cast<std::size_t>(size - 4)])
            hardest = std::max(
                hardest, Zemra::TechniqueGrader(*Zemra::ZemraGenerator(size, seed).Problem()).Run().tier);
    ASSERT_FALSE(seeds[5].empty());
    // Index 5 is size 9. The temporary generator lives to the end of the full expression, so the
    // puzzle is still there while Run() works on it.
    EXPECT_EQ(Zemra::TechniqueGrader(*Zemra::ZemraGenerator(9, seeds[5].back()).Problem()).Run().tier,
              hardest);
}

// Range leaves out its end, so the sizes are 4 to 9.
INSTANTIATE_TEST_SUITE_P(EverySize, SeedResourcesTest, ::testing::Range(4, 10), SizeName);
