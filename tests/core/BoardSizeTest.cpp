#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/puzzle/BoardSize.h"

namespace {

TEST(BoardSizeTest, FromIntAcceptsFourToNineOnly) {
    struct Case {
        std::int64_t n;
        bool valid;
        std::size_t index;
        const char* name;
    };
    const Case cases[] = {
        {4, true, 0, "4x4"},   {5, true, 1, "5x5"},  {6, true, 2, "6x6"},
        {7, true, 3, "7x7"},   {8, true, 4, "8x8"},  {9, true, 5, "9x9"},
        {3, false, 0, ""},     {10, false, 0, ""},   {0, false, 0, ""},
        {-4, false, 0, ""},    {-1, false, 0, ""},
        // Would wrap to 4 if narrowed to int before the check.
        {(std::int64_t{1} << 32) + 4, false, 0, ""},
        {std::numeric_limits<std::int64_t>::min(), false, 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<BoardSize> size = BoardSize::FromInt(c.n);
        ASSERT_EQ(size.has_value(), c.valid) << c.n;
        if (!size) continue;
        EXPECT_EQ(size->Value(), c.n);
        EXPECT_EQ(size->Index(), c.index) << c.n;
        EXPECT_EQ(size->Name(), c.name);
    }
}

TEST(BoardSizeTest, AllListsEverySizeAtItsIndex) {
    const auto all = BoardSize::All();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(BoardSize::Count));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Index(), i);
        EXPECT_EQ(BoardSize::FromInt(all[i].Value()), all[i]);
    }
    EXPECT_EQ(all.front(), BoardSize::Smallest());
    EXPECT_EQ(all.front().Value(), 4);
    EXPECT_EQ(all.back().Value(), 9);
}

}  // namespace
