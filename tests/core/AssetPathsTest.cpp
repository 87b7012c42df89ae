#include "core/services/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch tree with the folders a lookup may meet:
//   env/                      a folder named by ZEMRA_ASSET_DIR
//   usr/bin/ + usr/share/zemra  an installed program and its data
//   source/assets/            the source tree
//   build/bin/                a program in its build tree (no share/ beside)
//   copy/bin/assets/          a program with its assets beside it
//   lifted/bin/ + lifted/assets/  a program with its assets one level up
class AssetPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zemra-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* dir : {"env", "usr/bin", "source/assets", "build/bin", "copy/bin/assets", "lifted/bin",
                                "lifted/assets"}) {
            fs::create_directories(root + "/" + dir);
        }
        fs::create_directories(Installed());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string At(const std::string& relative) const { return root + "/" + relative; }
    std::string Installed() const { return At("usr/bin") + AssetPaths::InstalledRelative(); }

    std::string root;
};

TEST_F(AssetPathsTest, FindTakesTheFirstExistingPlaceInOrder) {
    struct Case {
        const char* name;
        std::string environment, executableDir, sourceAssets;
        std::string expected;
    };
    const std::string source = At("source/assets");
    const std::vector<Case> cases = {
        {"the variable wins over everything", At("env"), At("usr/bin"), source, At("env")},
        {"a variable naming no folder is passed over", At("missing"), At("usr/bin"), source, Installed()},
        {"an installed program prefers its installed data", "", At("usr/bin"), source, Installed()},
        {"a program in its build tree uses the source tree", "", At("build/bin"), source, source},
        {"no program folder known: the source tree", "", "", source, source},
        {"no source tree: assets beside the program", "", At("copy/bin"), At("gone"), At("copy/bin") + "/assets"},
        {"no source tree: assets one level up", "", At("lifted/bin"), At("gone"), At("lifted/bin") + "/../assets"},
        {"nothing exists: the source path names the error", "", At("build/bin"), At("gone"), At("gone")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetPaths::Find({c.environment, c.executableDir, c.sourceAssets}), c.expected) << c.name;
    }
}

// The running test program lives in the build tree: without the variable it
// finds the source tree's assets, and with it the named folder.
TEST_F(AssetPathsTest, CurrentPlacesComeFromTheRunningProgram) {
    const char* before = std::getenv("ZEMRA_ASSET_DIR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;

    unsetenv("ZEMRA_ASSET_DIR");
    const AssetPaths::Places places = AssetPaths::Current();
    EXPECT_EQ(places.environment, "");
    EXPECT_EQ(fs::path(places.executableDir), fs::path(ZEMRA_BIN_DIR));
    EXPECT_EQ(places.sourceAssets, ZEMRA_ASSET_DIR);
    EXPECT_EQ(AssetPaths::Directory(), ZEMRA_ASSET_DIR);
    EXPECT_EQ(AssetPaths::Path("settings.ini"), std::string(ZEMRA_ASSET_DIR) + "/settings.ini");
    EXPECT_TRUE(fs::is_regular_file(AssetPaths::Path("localization.tsv")));

    setenv("ZEMRA_ASSET_DIR", At("env").c_str(), 1);
    EXPECT_EQ(AssetPaths::Directory(), At("env"));

    if (saved) {
        setenv("ZEMRA_ASSET_DIR", saved->c_str(), 1);
    } else {
        unsetenv("ZEMRA_ASSET_DIR");
    }
}

}  // namespace
