/*
 * Checks that puzzle generation is reproducible from a seed and that the generator's views of its
 * puzzle stay consistent. Puzzles are compared by flattening size, solution and cages into one
 * string with Describe, so a difference in cage order counts as a difference too. Other tests
 * compare the seed and draw count of the random source, the lifetime of the cage map when a
 * problem is replaced, and the switch for remainder cages.
 */
#include "core/puzzle/ZemraGenerator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Zemra;

namespace {

// Everything that identifies a puzzle, as text.
std::string Describe(const Problem& p) {
    std::ostringstream out;
    out << p.GetSize() << ":";
    for (const auto& row : p.TheSolution())
        for (int v : row) out << v;
    for (const auto& cage : p.GetCages()) {
        out << "|" << cage->GetKindName() << " " << cage->GetTotal();
        for (int cell : cage->GetCells()) out << " " << cell;
    }
    return out.str();
}

}  // namespace

TEST(ZemraGeneratorTest, SameSeedSamePuzzleAndBitZeroIsIgnored) {
    for (int size = 4; size <= 9; ++size) {
        // INT32_MAX / 2 is 1073741823, so 2 * k + 1 is exactly INT32_MAX and the largest case does
        // not overflow. Negative seeds pair up the same way: -14 and -13 differ only in bit zero.
        for (const std::int32_t k : {0, 21, -7, 1000000, INT32_MAX / 2}) {
            const ZemraGenerator a(size, 2 * k), b(size, 2 * k), c(size, 2 * k + 1);
            EXPECT_EQ(Describe(*a.Problem()), Describe(*b.Problem()));
            EXPECT_EQ(Describe(*a.Problem()), Describe(*c.Problem())) << "size " << size << " seed " << 2 * k;
            EXPECT_EQ(a.CageIDs(), c.CageIDs());
        }
    }
    EXPECT_NE(Describe(*ZemraGenerator(6, 2).Problem()), Describe(*ZemraGenerator(6, 4).Problem()));
}

TEST(ZemraGeneratorTest, NegativeSeedsAreSignExtended) {
    // This is -3 widened to 64 bits with its sign; widening without it would give
    // 0x00000000FFFFFFFD and another puzzle.
    MersenneTwister::RandomMT random(0xFFFFFFFFFFFFFFFDull);
    const Problem direct(7, false, random);
    const ZemraGenerator generator(7, -3);
    EXPECT_EQ(Describe(*generator.Problem()), Describe(direct));
    EXPECT_EQ(generator.Random().SeedValue(), 0xFFFFFFFFFFFFFFFDull);
    // Equal draw counts show that the generator takes no numbers beyond those the problem itself
    // uses.
    EXPECT_EQ(generator.Random().Draws(), random.Draws());
}

TEST(ZemraGeneratorTest, CageIdsAreTheProblemsOwnMap) {
    ZemraGenerator generator(5, 77);
    // Addresses are compared, so an equal copy of the grid would fail.
    EXPECT_EQ(&generator.CageIDs(), &generator.Problem()->GetGrid());
    EXPECT_FALSE(generator.ModEnabled());
    EXPECT_TRUE(generator.Solution().Empty());

    generator.SetNewProblem(8, 78);
    EXPECT_EQ(generator.Size(), 8);
    EXPECT_EQ(generator.Problem()->GetSize(), 8);
    EXPECT_EQ(&generator.CageIDs(), &generator.Problem()->GetGrid());
    EXPECT_EQ(Describe(*generator.Problem()), Describe(*ZemraGenerator(8, 78).Problem()));
    EXPECT_EQ(generator.Random().Draws(), ZemraGenerator(8, 78).Random().Draws());

    // Installing another problem leaves the map SetNewProblem made alive.
    const std::vector<int> before = generator.CageIDs();
    // The temporary generator is gone after this statement, so the installed problem must outlive
    // its maker.
    generator.SetProblem(ZemraGenerator(4, 1).Problem());
    EXPECT_EQ(generator.Problem()->GetSize(), 4);
    EXPECT_EQ(generator.CageIDs(), before);
}

TEST(ZemraGeneratorTest, RemainderCagesOnlyWhenEnabled) {
    int withMod = 0;
    // As bit zero is ignored, 400 seeds give at most 200 different puzzles per setting.
    for (std::int32_t seed = 0; seed < 400; ++seed) {
        for (const bool mod : {false, true}) {
            const ZemraGenerator generator(6, seed, mod);
            for (const auto& cage : generator.Problem()->GetCages()) {
                if (cage->Kind() != CageKind::Modulo) continue;
                ASSERT_TRUE(mod) << "remainder cage without modEnabled, seed " << seed;
                ++withMod;
            }
        }
    }
    // Without this check the test would also pass if remainder cages were never made.
    EXPECT_GT(withMod, 0);
}
