/*
 * Checks the order in which Engine::FontCache::PathFor searches for a font file, using copies of
 * the installed DejaVu fonts in temporary folders. One test puts a folder in front through
 * ZEMRA_FONT_DIR; the other passes its own folder list, which leaves the installed fonts out. Both
 * stop early when the fonts are not installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/engine/FontCache.h"

namespace {

TEST(FontCacheTest, RunTimeFolderComesFirstThenTheInstalledFonts) {
    const std::string installed = Engine::FontCache::PathFor("DejaVuSans");
    ASSERT_FALSE(installed.empty()) << "fonts-dejavu-core is not installed";
    EXPECT_TRUE(Engine::FontCache::PathFor("NoSuchFont-Regular").empty());

    TempFolder folder;
    std::filesystem::copy_file(installed, folder.File("DejaVuSans.ttf"));
    // The same name was looked up before this line, so PathFor must not go on giving its earlier
    // answer once the variable changes.
    ASSERT_EQ(setenv("ZEMRA_FONT_DIR", folder.Path().c_str(), 1), 0);
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSans"), folder.File("DejaVuSans.ttf"));
    // A font the folder lacks still comes from the installed ones.
    EXPECT_FALSE(Engine::FontCache::PathFor("DejaVuSans-Bold").empty());
    unsetenv("ZEMRA_FONT_DIR");
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSans"), installed);
}

TEST(FontCacheTest, AMissingCondensedFaceFallsBackToThePlainFace) {
    const std::string bold = Engine::FontCache::PathFor("DejaVuSans-Bold");
    ASSERT_FALSE(bold.empty()) << "fonts-dejavu-core is not installed";
    TempFolder folder;
    std::filesystem::copy_file(bold, folder.File("DejaVuSans-Bold.ttf"));
    const std::vector<std::string> only = {folder.Path()};
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSansCondensed-Bold", only), folder.File("DejaVuSans-Bold.ttf"));
    // The fallback only drops "Condensed": DejaVuSerif-Bold is not in the folder, and the Sans
    // file must not stand in for it.
    EXPECT_TRUE(Engine::FontCache::PathFor("DejaVuSerifCondensed-Bold", only).empty());

    // The condensed face itself wins where it is.
    std::filesystem::copy_file(bold, folder.File("DejaVuSansCondensed-Bold.ttf"));
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSansCondensed-Bold", only),
              folder.File("DejaVuSansCondensed-Bold.ttf"));
}

}  // namespace
