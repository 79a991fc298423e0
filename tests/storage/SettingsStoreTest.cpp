// Tests of SettingsStore: defaults, typed round trips, corrupt files, failed saves and saves cut short by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/engine/base/Debug.h"
#include "platform/storage/SettingsStore.h"
#include "storage/TempFolder.h"

namespace wl {
namespace {

using test::TempFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    SettingsStore Open() { return SettingsStore(folder.Path(), "settings.json"); }

    TempFolder folder;
};

const DateTime kOfferTime = *DateTime::ParseRoundTrip("2026-12-30T01:04:29.1234567-05:30");

TEST_F(SettingsStoreTest, MissingFileGivesDefaultsAndNothingIsWrittenBeforeFlush) {
    LogCapture log;
    SettingsStore store = Open();
    EXPECT_FALSE(store.HasKey("TotalCoins"));
    EXPECT_EQ(store.GetInt("TotalCoins", 50), 50);
    EXPECT_TRUE(store.GetBool("Music", true));
    EXPECT_EQ(store.GetString("currentGameVersion", "-1"), "-1");
    EXPECT_EQ(store.GetDateTime("CurrentOfferTime").ToRoundTrip(), "0001-01-01T00:00:00.0000000");

    store.SetInt("TotalCoins", 70);
    EXPECT_TRUE(folder.Entries().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    {
        SettingsStore store = Open();
        store.SetBool("Music", false);
        store.SetBool("isFirstlaunch", true);
        store.SetInt("TotalCoins", 1234);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetString("FBUserName", "Zoë \"the\" 'player'\n\ttab \\ back");
        store.SetString("empty", "");
        store.SetDateTime("CurrentOfferTime", kOfferTime);
        store.SetDateTime("zero", DateTime::MinValue());
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasUnsavedChanges());
        // A later change reaches the disk on the next explicit flush.
        store.SetInt("TotalCoins", 1300);
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore store = Open();
    EXPECT_FALSE(store.GetBool("Music", true));
    EXPECT_TRUE(store.GetBool("isFirstlaunch", false));
    EXPECT_EQ(store.GetInt("TotalCoins"), 1300);
    EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(store.GetInt("highest"), INT_MAX);
    EXPECT_EQ(store.GetString("FBUserName"), "Zoë \"the\" 'player'\n\ttab \\ back");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");
    EXPECT_EQ(store.GetDateTime("CurrentOfferTime").ToRoundTrip(), "2026-12-30T01:04:29.1234567-05:30");
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_EQ(store.GetDateTime("zero", kOfferTime).ToRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(Open().HasKey("TotalCoins"));
}

TEST_F(SettingsStoreTest, GetOfAnotherTypeGivesTheDefault) {
    SettingsStore store = Open();
    store.SetBool("b", true);
    store.SetInt("i", 1);
    store.SetString("s", "1");
    store.SetDateTime("d", kOfferTime);
    const DateTime fallback = *DateTime::ParseRoundTrip("2000-01-01T00:00:00.0000000Z");
    // Each key is read with the three getters that do not match its type.
    for (std::string key : {"b", "i", "s", "d"}) {
        SCOPED_TRACE(key);
        if (key != "b") {
            EXPECT_FALSE(store.GetBool(key, false));
        }
        if (key != "i") {
            EXPECT_EQ(store.GetInt(key, -7), -7);
        }
        if (key != "s") {
            EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
        }
        if (key != "d") {
            EXPECT_EQ(store.GetDateTime(key, fallback), fallback);
        }
    }
    // A key set again with another type takes the new type.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -7), -7);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndDefaultsAreUsed) {
    const std::string corrupt[] = {
        "",
        "{\"TotalCoins\": {\"int\": 5",
        "not json at all",
        "[1, 2, 3]",
        "{\"TotalCoins\": 5}",
        "{\"TotalCoins\": {\"int\": \"5\"}}",
        "{\"TotalCoins\": {\"int\": 5.5}}",
        "{\"TotalCoins\": {\"int\": 99999999999}}",
        "{\"TotalCoins\": {\"int\": 5, \"bool\": true}}",
        "{\"TotalCoins\": {\"money\": 5}}",
        "{\"CurrentOfferTime\": {\"datetime\": \"yesterday\"}}",
        "{\"Music\": {\"bool\": 1}}",
    };
    for (const auto& bytes : corrupt) {
        SCOPED_TRACE(bytes);
        folder.Write("settings.json", bytes);
        LogCapture log;
        SettingsStore store = Open();
        EXPECT_EQ(store.GetInt("TotalCoins", 50), 50);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.ContainsSubstring("settings.json.corrupt"));
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json.corrupt"}));
        EXPECT_EQ(folder.Read("settings.json.corrupt"), bytes);

        // The game carries on: the next save writes a good file next to the kept one.
        store.SetInt("TotalCoins", 60);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Open().GetInt("TotalCoins"), 60);
        std::filesystem::remove(folder / "settings.json");
    }
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAside) {
    std::filesystem::create_directory(folder / "settings.json");  // a folder where the file should be
    LogCapture log;
    SettingsStore store = Open();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "settings.json.corrupt"));
    store.SetBool("Sound", false);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(Open().GetBool("Sound", true));
}

TEST_F(SettingsStoreTest, FailedFlushIsLoggedAndKeepsTheValues) {
    folder.Write("blocker", "a file where the data folder should be");
    SettingsStore store(folder / "blocker", "settings.json");
    store.SetInt("TotalCoins", 99);
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("could not save"));
    EXPECT_EQ(store.GetInt("TotalCoins"), 99);
    EXPECT_TRUE(store.HasUnsavedChanges());

    // Once the folder can be made, the kept values are saved by the next flush.
    std::filesystem::remove(folder / "blocker");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder / "blocker", "settings.json").GetInt("TotalCoins"), 99);
}

TEST_F(SettingsStoreTest, BackgroundSaveWritesTheNewestValuesAndAFailureIsRetried) {
    {
        SettingsStore store = Open();
        store.SetInt("TotalCoins", 1);
        store.FlushInBackground();
        store.SetInt("TotalCoins", 2);  // changed while the first save may still run
        store.SetString("FBUserName", "Nell");
        store.FlushInBackground();
        store.SetBool("isMusic", true);  // never asked to be saved
    }  // closing waits for the background save
    SettingsStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 2);
    EXPECT_EQ(reopened.GetString("FBUserName"), "Nell");
    EXPECT_FALSE(reopened.HasKey("isMusic"));

    // A background save that fails is logged from the writer and counts as unsaved until a flush succeeds.
    folder.Write("blocker", "a file where the data folder should be");
    SettingsStore store(folder / "blocker", "settings.json");
    store.SetInt("TotalCoins", 99);
    LogCapture log;
    store.FlushInBackground();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.Flush());  // waits for the failed save, then fails the same way itself
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    std::filesystem::remove(folder / "blocker");
    store.FlushInBackground();
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(SettingsStore(folder / "blocker", "settings.json").GetInt("TotalCoins"), 99);
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFileIsNeverReadAndIsCleared) {
    {
        SettingsStore store = Open();
        store.SetInt("TotalCoins", 10);
        ASSERT_TRUE(store.Flush());
    }
    folder.Write("settings.json.tmp", "{\"TotalCoins\": {\"int\": 999");
    LogCapture log;
    SettingsStore store = Open();
    EXPECT_EQ(store.GetInt("TotalCoins"), 10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"}));
}

// Two large contents, flushed in turn by a child process that is killed at some point.
void FillGeneration(SettingsStore& store, char generation) {
    std::string filler(400, generation);
    for (int i = 0; i < 1500; ++i) {
        store.SetString("text" + std::to_string(i), filler);
        store.SetInt("number" + std::to_string(i), generation == 'A' ? i : -i);
    }
    store.SetString("generation", std::string(1, generation));
}

TEST_F(SettingsStoreTest, KilledFlushLeavesTheOldOrTheNewFileNeverATornOne) {
    // The exact bytes each generation writes, for comparison.
    TempFolder reference;
    std::string bytes[2];
    for (int g = 0; g < 2; ++g) {
        SettingsStore store(reference.Path(), "settings.json");
        FillGeneration(store, g == 0 ? 'A' : 'B');
        ASSERT_TRUE(store.Flush());
        bytes[g] = reference.Read("settings.json");
    }
    ASSERT_NE(bytes[0], bytes[1]);

    // Kill times spread over the child's start-up and many flushes; every one must leave a whole file.
    for (int delay = 8; delay < 100; delay += 4) {
        SCOPED_TRACE(delay);
        {
            SettingsStore store = Open();
            FillGeneration(store, 'A');
            ASSERT_TRUE(store.Flush());
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Two stores on the same file, filled once, so the loop spends its time flushing.
            SettingsStore a = Open();
            SettingsStore b = Open();
            FillGeneration(b, 'B');
            for (int i = 0; i < 200; ++i) {
                SettingsStore& store = i % 2 == 0 ? b : a;
                store.SetString("generation", i % 2 == 0 ? "B" : "A");
                if (!store.Flush()) ::_exit(2);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        std::string onDisk = folder.Read("settings.json");
        EXPECT_TRUE(onDisk == bytes[0] || onDisk == bytes[1]) << "torn file of " << onDisk.size() << " bytes";

        LogCapture log;
        SettingsStore store = Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        std::string generation = store.GetString("generation");
        EXPECT_TRUE(generation == "A" || generation == "B");
        EXPECT_EQ(store.GetInt("number1499"), generation == "A" ? 1499 : -1499);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"}));
    }
}

}  // namespace
}  // namespace wl
