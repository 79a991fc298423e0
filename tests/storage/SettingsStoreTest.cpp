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
#include "platform/engine/base/Clock.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageFaults.h"
#include "storage/TempFolder.h"
#include "support/NoAccess.h"

namespace wl {
namespace {

using test::TempFolder;

// Runs SettingsStore against real files in a temporary folder and checks both the values it
// returns and the exact files it leaves behind. The usual path is to write bytes or flush one
// store, then open another on the same file and read through it, so that a value held only in
// memory cannot pass. LogCapture counts the warnings and errors on the way. The console switch,
// the recorded storage faults and the clock are static and outlive a test: the fixture restores
// the first two, and tests that fix the clock set it back themselves.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        Debug::SetConsoleEnabled(true);
        // Faults are recorded in static state, so one left by this test would still be the first
        // one seen by the next.
        StorageFaults::Clear();
    }

    // Each call builds a separate store on the same file. Calling it after a Flush therefore shows
    // what reached the disk, not what another store has in memory.
    SettingsStore Open() { return SettingsStore(folder.Path(), "settings.json"); }

    // A new folder for each test. It belongs to the fixture, so it outlives the stores that a test
    // body holds as locals.
    TempFolder folder;
};

// Seven fractional digits and an offset that is neither UTC nor a whole hour: a round trip that
// lost precision or converted the time to UTC would change the text.
const DateTime kOfferTime = *DateTime::ParseRoundTrip("2026-12-30T01:04:29.1234567-05:30");

TEST_F(SettingsStoreTest, MissingFileGivesDefaultsAndNothingIsWrittenBeforeFlush) {
    // Capturing starts before the store is opened, so a message logged while loading would be
    // caught too.
    LogCapture log;
    SettingsStore store = Open();
    EXPECT_FALSE(store.HasKey("TotalCoins"));
    EXPECT_EQ(store.GetInt("TotalCoins", 50), 50);
    EXPECT_TRUE(store.GetBool("Music", true));
    EXPECT_EQ(store.GetString("currentGameVersion", "-1"), "-1");
    // With no default passed, a missing date reads as the same text that DateTime::MinValue()
    // gives, without an offset.
    EXPECT_EQ(store.GetDateTime("CurrentOfferTime").ToRoundTrip(), "0001-01-01T00:00:00.0000000");

    store.SetInt("TotalCoins", 70);
    // Setting a value changes memory only: neither settings.json nor a temporary file exists yet.
    // A missing file is a normal first start, so it is not logged either.
    EXPECT_TRUE(folder.Entries().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    {
        // This store has its own block so that it is closed before the second one opens the file.
        SettingsStore store = Open();
        store.SetBool("Music", false);
        store.SetBool("isFirstlaunch", true);
        store.SetInt("TotalCoins", 1234);
        // Both ends of the int range; the wrong-type test below covers a number beyond them.
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        // JSON has to escape the double quotes, the line break, the tab and the backslash, and the
        // name holds a letter outside ASCII. All of it must come back unchanged.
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
    // Where a default is passed from here on, it differs from the stored value. Getting the stored
    // one proves that the entry was found, also for the empty string and the zero date, which are
    // real values and not missing keys.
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
    // A fresh store is asked, because the deletion must have reached the file and not just this
    // store's memory.
    EXPECT_FALSE(Open().HasKey("TotalCoins"));
}

TEST_F(SettingsStoreTest, GetOfAnotherTypeGivesTheDefault) {
    SettingsStore store = Open();
    // The bool, int and string values convert easily into each other (true, 1, "1"), so a getter
    // that converted instead of checking the type would return something other than its default.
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

// The names of the set-aside copies of settings.json in the folder, oldest first.
std::vector<std::string> CopiesIn(const TempFolder& folder) {
    std::vector<std::string> copies;
    // Entries() is a sorted set and the time in a name has a fixed width, so for stamped copies
    // the order of names is the order of time.
    for (const auto& name : folder.Entries())
        if (name != "settings.json") copies.push_back(name);
    return copies;
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideUnderItsTimeAndDefaultsAreUsed) {
    // A fixed clock makes the name of the copy predictable: 06:41:15.123 on 30 December becomes
    // 20261230T064115.123Z.
    Clock::SetFixed(*DateTime::ParseRoundTrip("2026-12-30T06:41:15.1230000+00:00"));
    // An empty file, JSON cut short, text that is not JSON, and valid JSON whose top level is an
    // array instead of an object. All four count as damage to the whole file.
    const std::string damaged[] = {"", "{\"TotalCoins\": {\"int\": 5", "not json at all", "[1, 2, 3]"};
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes);
        folder.Write("settings.json", bytes);
        // One capture per case, so the single warning expected below belongs to this file alone.
        LogCapture log;
        SettingsStore store = Open();
        EXPECT_EQ(store.GetInt("TotalCoins", 50), 50);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.ContainsSubstring("settings.json.20261230T064115.123Z.corrupt"));
        // The damaged file is moved, not copied: settings.json itself is gone until the next save.
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json.20261230T064115.123Z.corrupt"}));
        EXPECT_EQ(folder.Read("settings.json.20261230T064115.123Z.corrupt"), bytes);

        // The game carries on: the next save writes a good file next to the kept one.
        store.SetInt("TotalCoins", 60);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Open().GetInt("TotalCoins"), 60);
        // The clock stands still, so a copy left from this case would already hold the name that
        // the next case expects.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
    }
    Clock::UseSystem();
}

TEST_F(SettingsStoreTest, ALaterCorruptionKeepsTheEarlierCopiesUpToTheLastFew) {
    Clock::SetFixed(*DateTime::ParseRoundTrip("2026-12-30T06:00:00.0000000+00:00"));
    // A copy without a time in its name. It counts towards the limit and is the first to go.
    folder.Write("settings.json.corrupt", "kept by an earlier version");
    // The expected names fit a limit of 5: six damaged files (0 to 5) and the untimed copy make
    // seven, so the untimed one and "damaged 0" are dropped and 1 to 5 stay.
    for (int i = 0; i < kSetAsideCopies + 1; ++i) {
        folder.Write("settings.json", "damaged " + std::to_string(i));
        LogCapture log;
        // Opening is enough to set the file aside; no getter or save is needed.
        Open();
        // A minute between the files gives each copy its own time, from 06:00 for "damaged 0" to
        // 06:05 for "damaged 5".
        Clock::Advance(TimeSpan::FromMinutes(1));
    }
    // Each copy has its own name; the oldest (the earlier version's first) made room for the newer ones.
    std::vector<std::string> copies = CopiesIn(folder);
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(kSetAsideCopies));
    EXPECT_EQ(copies.front(), "settings.json.20261230T060100.000Z.corrupt");
    EXPECT_EQ(folder.Read(copies.front()), "damaged 1");
    EXPECT_EQ(copies.back(), "settings.json.20261230T060500.000Z.corrupt");
    EXPECT_EQ(folder.Read(copies.back()), "damaged 5");

    // Two in the same instant still get a name each, in time order.
    Clock::Advance(TimeSpan::FromMinutes(-1));
    folder.Write("settings.json", "damaged again");
    LogCapture log;
    Open();
    // The taken time is moved on by one millisecond, from .000Z to .001Z. That keeps the earlier
    // copy and still sorts the new one after it.
    EXPECT_EQ(folder.Read("settings.json.20261230T060500.001Z.corrupt"), "damaged again");
    EXPECT_EQ(folder.Read("settings.json.20261230T060500.000Z.corrupt"), "damaged 5");
    Clock::UseSystem();
}

TEST_F(SettingsStoreTest, AnEntryOfTheWrongTypeTakesItsDefaultAndEveryOtherEntryStays) {
    // Each pair is a key and a bad entry for it: a bare value without its type, text or a fraction
    // where an int belongs, a number above INT_MAX, two types at once, an unknown type, a date
    // that does not parse, and a number for a bool.
    const std::pair<std::string, std::string> bad[] = {
        {"TotalCoins", "5"},
        {"TotalCoins", "{\"int\": \"5\"}"},
        {"TotalCoins", "{\"int\": 5.5}"},
        {"TotalCoins", "{\"int\": 99999999999}"},
        {"TotalCoins", "{\"int\": 5, \"bool\": true}"},
        {"TotalCoins", "{\"money\": 5}"},
        {"CurrentOfferTime", "{\"datetime\": \"yesterday\"}"},
        {"Music", "{\"bool\": 1}"},
    };
    for (const auto& [key, entry] : bad) {
        SCOPED_TRACE(entry);
        // The bad entry stands between two good ones, so reading must neither stop at it nor drop
        // what came before.
        const std::string bytes = "{\"playingLevel\": {\"int\": 27}, \"" + key + "\": " + entry +
                                  ", \"FBUserName\": {\"string\": \"Nell\"}}";
        folder.Write("settings.json", bytes);
        LogCapture log;
        SettingsStore store = Open();
        EXPECT_EQ(store.GetInt("playingLevel"), 27);
        EXPECT_EQ(store.GetString("FBUserName"), "Nell");
        // A bad entry counts as missing, so every getter falls back to its default for that key.
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.ContainsSubstring("\"" + key + "\""));
        // The file is not set aside: that is for files that are unusable as a whole, and this one
        // still holds good entries.
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"}));
        EXPECT_EQ(folder.Read("settings.json"), bytes) << "nothing is written before a save";
    }
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
    const std::string progress = "{\"playingLevel\": {\"int\": 51}, \"TotalCoins\": {\"int\": 900}}";
    auto unreadable = [&](const char* how) -> SettingsStore {
        SCOPED_TRACE(how);
        if (std::string(how) == "a folder") {
            std::filesystem::create_directory(folder / "settings.json");
            return Open();
        }
        folder.Write("settings.json", progress);
        // Access is refused only while the store opens, since this object ends with the lambda.
        // When Flush is called later the file can be reached again, so the refusal to save has to
        // come from the store remembering the failed read.
        wltest::NoAccess refused(folder / "settings.json", {folder.Path()});
        return Open();
    };
    for (const char* how : {"no access", "a folder"}) {
        SCOPED_TRACE(how);
        LogCapture log;
        SettingsStore store = unreadable(how);
        ASSERT_TRUE(StorageFaults::Any());
        // The two causes are told apart: a folder under the file's name is an I/O error, refused
        // permission is NoAccess.
        EXPECT_EQ(StorageFaults::First()->kind, std::string(how) == "a folder" ? StorageFaults::Kind::IoError
                                                                               : StorageFaults::Kind::NoAccess);
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"})) << "nothing set aside";
        store.SetInt("playingLevel", 0);
        EXPECT_FALSE(store.Flush()) << "defaults never overwrite the player's file";
        EXPECT_TRUE(store.HasUnsavedChanges());
        if (std::string(how) == "no access") {
            // Only this case has bytes to compare; in the other one settings.json is a folder.
            EXPECT_EQ(folder.Read("settings.json"), progress);
        }
        // Without this, First() would still return the fault of the first round in the second. The
        // removal below works for a file and a folder alike.
        StorageFaults::Clear();
        std::filesystem::remove_all(folder / "settings.json");
    }
}

TEST_F(SettingsStoreTest, ASaveGoesThroughASymbolicLinkToItsTarget) {
    TempFolder elsewhere;
    elsewhere.Write("real-settings.json", "{\"TotalCoins\": {\"int\": 70}}");
    std::filesystem::create_symlink(elsewhere / "real-settings.json", folder / "settings.json");
    SettingsStore store = Open();
    EXPECT_EQ(store.GetInt("TotalCoins"), 70);
    store.SetInt("TotalCoins", 80);
    ASSERT_TRUE(store.Flush());
    // Replacing the link itself would leave a plain file here and the old 70 in the target.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "settings.json"));
    EXPECT_EQ(Open().GetInt("TotalCoins"), 80);
    // No temporary file is left beside the target either.
    EXPECT_EQ(elsewhere.Entries(), (std::set<std::string>{"real-settings.json"}));
}

TEST_F(SettingsStoreTest, FailedFlushIsLoggedAndKeepsTheValues) {
    folder.Write("blocker", "a file where the data folder should be");
    // A plain file already has the name of the data folder, so the folder cannot be created and
    // every save fails.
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
    // Flush creates the missing folder itself, so the store recovers without being opened again.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder / "blocker", "settings.json").GetInt("TotalCoins"), 99);
}

TEST_F(SettingsStoreTest, BackgroundSaveWritesTheNewestValuesAndAFailureIsRetried) {
    {
        SettingsStore store = Open();
        store.SetInt("TotalCoins", 1);
        store.FlushInBackground();
        // Two requests close together: the later one must not be lost while the earlier is being
        // written, so 2 ends up in the file.
        store.SetInt("TotalCoins", 2);  // changed while the first save may still run
        store.SetString("FBUserName", "Nell");
        store.FlushInBackground();
        store.SetBool("isMusic", true);  // never asked to be saved
    }  // closing waits for the background save
    SettingsStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("TotalCoins"), 2);
    EXPECT_EQ(reopened.GetString("FBUserName"), "Nell");
    // A background save holds the values as they were when it was asked for, and closing only
    // waits for it. The change made after the last request is therefore not in the file.
    EXPECT_FALSE(reopened.HasKey("isMusic"));

    // A background save that fails is logged from the writer and counts as unsaved until a flush succeeds.
    folder.Write("blocker", "a file where the data folder should be");
    SettingsStore store(folder / "blocker", "settings.json");
    store.SetInt("TotalCoins", 99);
    LogCapture log;
    store.FlushInBackground();
    // Holds whether or not the writer has finished yet: a save under way and a failed one both
    // leave unsaved changes.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.Flush());  // waits for the failed save, then fails the same way itself
    // One error from the background save and one from Flush. Counting here is reliable because
    // Flush has waited for the writer, which also means that no save is running when the blocker
    // is removed.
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
    // Half a save under the temporary name, as a kill would leave it. If it were read, the result
    // would be 999 or a warning about damage.
    folder.Write("settings.json.tmp", "{\"TotalCoins\": {\"int\": 999");
    LogCapture log;
    SettingsStore store = Open();
    EXPECT_EQ(store.GetInt("TotalCoins"), 10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Opening alone removed the leftover.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"}));
}

// Two large contents, flushed in turn by a child process that is killed at some point.
void FillGeneration(SettingsStore& store, char generation) {
    std::string filler(400, generation);
    // 1500 texts of 400 characters come to some 600 kB, which gives a kill a fair chance to land
    // in the middle of a write.
    for (int i = 0; i < 1500; ++i) {
        store.SetString("text" + std::to_string(i), filler);
        // The sign shows which generation a number came from: number1499 is 1499 in A and -1499 in
        // B.
        store.SetInt("number" + std::to_string(i), generation == 'A' ? i : -i);
    }
    store.SetString("generation", std::string(1, generation));
}

TEST_F(SettingsStoreTest, KilledFlushLeavesTheOldOrTheNewFileNeverATornOne) {
    // The exact bytes each generation writes, for comparison.
    TempFolder reference;
    std::string bytes[2];
    for (int g = 0; g < 2; ++g) {
        // Both rounds use one file. The second store loads A and replaces every key, as the two
        // generations have the same keys.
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
            // Every round starts from a whole A file, and this store is closed before the fork so
            // that the child does not inherit it.
            SettingsStore store = Open();
            FillGeneration(store, 'A');
            ASSERT_TRUE(store.Flush());
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, never by returning: a return would run the rest of the
        // test and the fixture's cleanup in the child and delete the folder the parent is using.
        if (child == 0) {
            // Two stores on the same file, filled once, so the loop spends its time flushing.
            SettingsStore a = Open();
            // Both stores have loaded A from the disk. Only b is then filled with B, so flushing
            // them in turn switches the file between the two contents, starting with B.
            SettingsStore b = Open();
            FillGeneration(b, 'B');
            for (int i = 0; i < 200; ++i) {
                SettingsStore& store = i % 2 == 0 ? b : a;
                // Each store gets the letter it already has, so its contents stay equal to the
                // reference bytes.
                store.SetString("generation", i % 2 == 0 ? "B" : "A");
                if (!store.Flush()) ::_exit(2);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        // The file is read only after the child is gone, so nothing can still be writing to it.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Either the kill arrived in time or all 200 flushes were done. Exit code 2 means that a
        // flush failed in the child, and it stops the test here.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        std::string onDisk = folder.Read("settings.json");
        // Compared as a plain condition, so that a failure prints the size and not hundreds of
        // kilobytes.
        EXPECT_TRUE(onDisk == bytes[0] || onDisk == bytes[1]) << "torn file of " << onDisk.size() << " bytes";

        LogCapture log;
        SettingsStore store = Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        std::string generation = store.GetString("generation");
        EXPECT_TRUE(generation == "A" || generation == "B");
        // The last number written must belong to the same generation as the label, which rules out
        // a mix of both.
        EXPECT_EQ(store.GetInt("number1499"), generation == "A" ? 1499 : -1499);
        // A temporary file left by the kill has been removed by the Open() above.
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"settings.json"}));
    }
}

}  // namespace
}  // namespace wl
