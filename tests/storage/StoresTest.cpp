// Tests of the Stores facade: in-memory before Open, two files kept apart, reset to in-memory.
#include <gtest/gtest.h>

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/storage/Stores.h"
#include "storage/TempFolder.h"

namespace wl {
namespace {

// Checks the two static stores through their whole cycle: in memory at first, backed by a file
// each after Open, and in memory again after a reset. Since they are shared by the whole process,
// all statics are reset both before and after each test.
class StoresTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllStatics(); }
    void TearDown() override { ResetAllStatics(); }
    test::TempFolder folder;
};

TEST_F(StoresTest, BeforeOpenTheStoresAreInMemoryAndSilent) {
    LogCapture log;
    EXPECT_FALSE(Stores::IsOpen());
    Stores::Settings().SetInt("TotalCoins", 70);
    Stores::EnginePrefs().SetString("FirstTimeLogin", "x");
    // Flush reports success in memory too, so callers need not check whether the stores are open.
    EXPECT_TRUE(Stores::Settings().Flush());
    EXPECT_TRUE(Stores::EnginePrefs().Flush());
    EXPECT_EQ(Stores::Settings().GetInt("TotalCoins"), 70);
    EXPECT_TRUE(Stores::Settings().IsInMemory());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoresTest, TheTwoFilesKeepTheirKeysApart) {
    // Taken before Open, which has to give the existing object its file and not put another object
    // in its place.
    SettingsStore* settings = &Stores::Settings();
    Stores::Open(folder.Path());
    EXPECT_TRUE(Stores::IsOpen());
    EXPECT_EQ(&Stores::Settings(), settings);  // references handed out earlier stay good

    Stores::Settings().SetString("FirstTimeLogin", "settings");
    Stores::EnginePrefs().SetString("FirstTimeLogin", "2026-12-29T23:00:00.0000000+01:00");
    ASSERT_TRUE(Stores::Settings().Flush());
    ASSERT_TRUE(Stores::EnginePrefs().Flush());
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json", "engine-prefs.json"}));

    // The reset empties the memory but leaves the files alone, so opening the same folder again
    // brings both values back.
    ResetAllStatics();
    EXPECT_FALSE(Stores::IsOpen());
    EXPECT_FALSE(Stores::Settings().HasKey("FirstTimeLogin"));

    Stores::Open(folder.Path());
    EXPECT_EQ(Stores::Settings().GetString("FirstTimeLogin"), "settings");
    EXPECT_EQ(Stores::EnginePrefs().GetString("FirstTimeLogin"), "2026-12-29T23:00:00.0000000+01:00");
}

}  // namespace
}  // namespace wl
