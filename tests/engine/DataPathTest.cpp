// Where the game finds its packaged data: beside its executable first, then in the XDG data folders.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"

namespace fs = std::filesystem;
using wl::Application;

namespace {

// Each fixture test builds a throwaway folder tree and asks FindDataPath which folder it picks for
// a given executable folder and a colon-separated list of XDG folders. The first test adds
// candidates from least to most preferred, so each new one has to win over those already present.
// The last test leaves the tree out and starts from the real executable.
class DataPathTest : public ::testing::Test {
protected:
    DataPathTest() {
        std::string pattern = (fs::temp_directory_path() / "wl-datapath-XXXXXX").string();
        // mkdtemp writes the chosen name into pattern itself and returns null on failure, which
        // leaves root empty.
        if (char* made = ::mkdtemp(pattern.data())) root = made;
    }
    ~DataPathTest() override {
        // The overload with an error code is used so that a failed clean-up does not throw out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A data folder: what marks one is the sprite sheet's metadata.
    std::string Data(const std::string& rel) {
        fs::create_directories(root / rel / "sprites");
        std::ofstream(root / rel / "sprites" / "sprites.json") << "{}";
        return (root / rel).string();
    }
    std::string Dir(const std::string& rel) {
        fs::create_directories(root / rel);
        return (root / rel).string();
    }
    fs::path root;
};

TEST_F(DataPathTest, InstalledLayoutThenBesideTheExecutableThenXdgFolders) {
    const std::string bin = Dir("usr/bin");
    EXPECT_EQ(Application::FindDataPath(bin, "/nonexistent"), "") << "no data anywhere";

    const std::string xdg = Data("xdg/wordloom");
    // A relative entry and a folder that was never created come first; the search must pass over
    // both.
    const std::string xdgDirs = "relative/dir:" + (root / "empty").string() + ":" + (root / "xdg").string();
    EXPECT_EQ(Application::FindDataPath(bin, xdgDirs), xdg);

    const std::string beside = Data("usr/bin/data");
    EXPECT_EQ(Application::FindDataPath(bin, xdgDirs), beside);

    const std::string installed = Data("usr/share/wordloom");
    EXPECT_EQ(Application::FindDataPath(bin, xdgDirs), installed) << "prefix/bin finds prefix/share/wordloom";
}

TEST_F(DataPathTest, APlayersFolderIsNoDataFolder) {
    // $XDG_DATA_HOME/wordloom holds the player's settings and databases, never the packaged pictures.
    Dir("home/wordloom");
    // Databases alone do not mark a data folder; sprites/sprites.json is missing here.
    std::ofstream(root / "home" / "wordloom" / "Dictionary.db") << "x";
    EXPECT_EQ(Application::FindDataPath(Dir("bin"), (root / "home").string()), "");
    EXPECT_EQ(Application::FindDataPath("", (root / "home").string()), "");
}

TEST(DataPath, TheTestProgramFindsTheDataBesideItself) {
    const std::string found = Application::FindDataPath(Application::ExecutableDir(), "/nonexistent");
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(fs::exists(fs::path(found) / "Dictionary.db"));
}

}  // namespace
