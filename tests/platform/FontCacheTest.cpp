/*
 * Looks up font files by face name and opens them through FontCache, using copies of installed
 * DejaVu fonts in a temporary folder. That folder reaches the lookup either through ZEMRA_FONT_DIR
 * or as an explicit list of folders. The variable belongs to the whole process, so the tests that
 * set it unset it at the end.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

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
    ASSERT_EQ(setenv("ZEMRA_FONT_DIR", folder.Path().c_str(), 1), 0);
    // The same name gave the installed path a moment ago, so the variable has to be looked at on
    // each call, not once at the start.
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
    // Dropping "Condensed" from the name gives DejaVuSans-Bold, which is there. The serif name
    // below becomes DejaVuSerif-Bold, which the folder lacks, so the family is not swapped for
    // another.
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSansCondensed-Bold", only), folder.File("DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(Engine::FontCache::PathFor("DejaVuSerifCondensed-Bold", only).empty());

    // The condensed face itself wins where it is.
    std::filesystem::copy_file(bold, folder.File("DejaVuSansCondensed-Bold.ttf"));
    // The copy holds the plain bold face's bytes; the lookup goes by file name, so that does not
    // matter here.
    EXPECT_EQ(Engine::FontCache::PathFor("DejaVuSansCondensed-Bold", only),
              folder.File("DejaVuSansCondensed-Bold.ttf"));
}

// A font file is read once: its other sizes open from the bytes read (the
// file may be gone meanwhile), and every size draws the same glyphs as one
// opened from the file.
TEST(FontCacheTest, EverySizeOfAFontOpensFromOneReadOfItsFile) {
    const std::string installed = Engine::FontCache::PathFor("DejaVuSans");
    ASSERT_FALSE(installed.empty()) << "fonts-dejavu-core is not installed";
    TempFolder folder;
    std::filesystem::copy_file(installed, folder.File("DejaVuSans.ttf"));
    ASSERT_EQ(setenv("ZEMRA_FONT_DIR", folder.Path().c_str(), 1), 0);
    {
        Engine::FontCache cache;
        TTF_Font* first = cache.Get("DejaVuSans", 20);
        ASSERT_NE(first, nullptr);
        // Removed after size 20 is open, so sizes 12 and 33 cannot read this file again.
        std::filesystem::remove(folder.File("DejaVuSans.ttf"));
        for (const int pixels : {12, 33}) {
            SCOPED_TRACE(pixels);
            TTF_Font* font = cache.Get("DejaVuSans", pixels);
            ASSERT_NE(font, nullptr);
            TTF_Font* fromFile = TTF_OpenFont(installed.c_str(), pixels);
            ASSERT_NE(fromFile, nullptr);
            // Hinting can change glyph widths, so the font opened for comparison needs the light
            // setting before the two are measured.
            TTF_SetFontHinting(fromFile, TTF_HINTING_LIGHT);
            int w = 0, h = 0, fileW = 0, fileH = 0;
            // The width and height of one sample text are compared, not its pixels.
            TTF_SizeUTF8(font, "Zemra 4x4", &w, &h);
            TTF_SizeUTF8(fromFile, "Zemra 4x4", &fileW, &fileH);
            EXPECT_EQ(w, fileW);
            EXPECT_EQ(h, fileH);
            TTF_CloseFont(fromFile);
        }
    }
    unsetenv("ZEMRA_FONT_DIR");
}

}  // namespace
