#include <gtest/gtest.h>

#include "core/data/GlobalData.h"
#include "core/services/Services.h"
#include "platform/services/PlatformServices.h"

// The game's own service set-up finds the shipped seed resources: every
// size gets its 92 main and 28 bonus levels.
TEST(GameSeedResourcesTest, TheInstalledResourcesFillTheWholeCatalogue) {
    Services::Reset();
    GlobalData::ResetToDefaults();
    PlatformServices::Install(PlatformServices::Options{"", true});
    for (const auto& list : GlobalData::Seeds())
        EXPECT_EQ(list.size(),
                  static_cast<std::size_t>(GlobalData::MaxPuzzlesPerCategory + GlobalData::BonusPuzzles3));
    GlobalData::ResetToDefaults();
    Services::Reset();
}
