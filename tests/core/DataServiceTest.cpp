// Deployment of the packaged databases (first start, second start, refresh, unreadable package) and the queries.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/DataService.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/CoreTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/base/Clock.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/StorageFaults.h"
#include "support/FullDisk.h"
#include "support/NoAccess.h"

namespace fs = std::filesystem;

namespace {

// Constructs data services against a temporary player folder and judges them by the log lines, the
// files left on disk and what the queries return. A service is built from a file name and a
// refresh flag, and building it is what copies, opens or recovers the file. Files stay in the
// folder between services of one test, so a later service plays the part of a later start. The
// version update and the storage faults are driven through a GameManager instead, with preferences
// saved, restarted and loaded around it. Tests that loop over cases empty the folder after each
// one, so that every case begins as a first start.
class DataServiceTest : public coretest::CoreTest {
protected:
    std::string Target(const char* name) const { return (dir / name).string(); }
    // Adds one for each matching line, and a deployed file writes both lines, so two fresh files
    // give 4 and a start that only opens gives 0. The texts are compared whole.
    int DeployLogs() const {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == "Database not in Persistent path" || l.text == "Database written";
        return n;
    }
};

TEST_F(DataServiceTest, FirstStartCopiesBothFilesAndASecondStartOnlyOpensThem) {
    {
        // The inner scope ends both services before the second start below opens the same file.
        DataService words("WordLevel.db", false);
        DataService dictionary("Dictionary.db", false);
        ASSERT_TRUE(words.isOpen());
        ASSERT_TRUE(dictionary.isOpen());
        EXPECT_EQ(words.path(), dir.string() + "/WordLevel.db");
        // An equal size shows that the copy ran to its end, not merely that a file was created.
        EXPECT_EQ(fs::file_size(Target("Dictionary.db")), fs::file_size(fs::path(WL_TEST_DATA_DIR) / "Dictionary.db"));
        EXPECT_EQ(DeployLogs(), 4);
        EXPECT_TRUE(log.Contains("Database not in Persistent path"));
        EXPECT_TRUE(log.Contains("Database written"));
        auto task = words.GetLevelAt(0);
        ASSERT_TRUE(task);
        task->wordcompleted = "EAT";
        EXPECT_EQ(words.UpdateLevelWord(*task), 1);
    }
    log.Clear();
    DataService again("WordLevel.db", false);
    EXPECT_EQ(DeployLogs(), 0);
    EXPECT_EQ(again.GetLevelAt(0)->wordcompleted, "EAT");  // the player's copy, not a fresh one
    EXPECT_FALSE(fs::exists(DataService::TempPathFor(Target("WordLevel.db"))));
}

// Follows one update from start to finish: progress is written under an old version, the app
// restarts, the manager sees the version differ and deploys again, and the player's columns are
// read back from the new files.
TEST_F(DataServiceTest, VersionChangeReplacesTheLevelsAndCarriesThePlayersColumnsOver) {
    UserPrefs::currentDBVersion = "0.0.1";  // the version that deployed the files
    UserPrefs::Save();
    {
        DataService words("WordLevel.db", false);
        DataService dictionary("Dictionary.db", false);
        auto task = words.GetLevelAt(1);
        task->AddCompletedWords("how");
        // The word goes in lower case and is read back as HOW after the update. The answer is set
        // at index 2, so two empty slots come before it and the column reads ";;W".
        task->SetFeaturedAns(2, "W");
        task->isCompleted = true;
        ASSERT_EQ(words.UpdateLevelWord(*task), 1);
        dictionary.AddToSearchedWords({12, "tea"});
    }
    Restart();
    // Brings back the saved 0.0.1. Without it the manager would not be comparing against the
    // version that was on disk before the restart.
    UserPrefs::Load();
    auto* go = wl::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    // The manager opens its databases half a second after its creation, so 0.6 seconds is just
    // enough for the open to begin.
    world.RunFor(0.6f);
    ASSERT_TRUE(gm->WordDb() && gm->DictionaryDb());
    EXPECT_TRUE(gm->WordDb()->deployed());
    auto task = gm->WordDb()->GetLevelAt(1);
    EXPECT_EQ(task->wordcompleted, "HOW");
    EXPECT_EQ(task->answer, ";;W");
    EXPECT_TRUE(task->isCompleted);
    auto found = gm->DictionaryDb()->SearchFromAlreadyCompleted("tea");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 12);
    // The new version is recorded in the preference and in the settings store once the update is
    // made. If it were not, the next start would see an old version again.
    EXPECT_EQ(UserPrefs::currentDBVersion, wl::Application::version());
    EXPECT_EQ(wl::Stores::Settings().GetString("currentGameVersion"), wl::Application::version());
}

TEST_F(DataServiceTest, AnUnreadablePackageKeepsTheExistingFileAndReportsAMissingOne) {
    expectErrors = true;
    { DataService first("WordLevel.db", false); }
    log.Clear();
    // An existing but empty folder stands in for the package, so every read of a packaged file
    // fails while the player's folder stays usable.
    fs::path empty = dir / "no-package";
    fs::create_directories(empty);
    wl::Application::SetDataPath(empty.string());

    DataService kept("WordLevel.db", true);  // refresh asked for, but nothing to refresh from
    EXPECT_TRUE(kept.isOpen());
    EXPECT_TRUE(kept.GetLevelAt(0));
    EXPECT_TRUE(log.ContainsSubstring("cannot read the packaged database"));
    EXPECT_FALSE(log.Contains("Database written"));

    // Here there is neither a deployed file nor a package to copy from, so the service stays
    // closed. Queries on it give an empty result.
    DataService missing("Dictionary.db", false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(fs::exists(Target("Dictionary.db")));  // no empty database left to be opened later
    EXPECT_FALSE(missing.SearchFormDictionary("tea"));
    missing.AddToSearchedWords({1, "tea"});  // logged, no crash
}

TEST_F(DataServiceTest, AnInterruptedCopyIsNeverOpened) {
    // What a crash halfway through a copy leaves: only the temporary file.
    std::ofstream(DataService::TempPathFor(Target("WordLevel.db")), std::ios::binary) << "SQLite format 3";
    // The leftover temporary file does not count as the database. The target is absent, so the
    // package is copied as on a first start, and the temporary name is gone afterwards.
    DataService words("WordLevel.db", false);
    EXPECT_TRUE(log.Contains("Database written"));
    EXPECT_TRUE(words.GetLevelAt(0));
    EXPECT_FALSE(fs::exists(DataService::TempPathFor(Target("WordLevel.db"))));
}

TEST_F(DataServiceTest, ADamagedCopyIsKeptAsideUnderItsTimeAndDeployedAgain) {
    expectErrors = true;  // the failed open is reported before the recovery
    // The time is part of the kept copy's name, so a fixed clock makes the names below
    // predictable.
    wl::Clock::SetFixed(*wl::DateTime::ParseRoundTrip("2026-12-30T06:41:15.0000000+00:00"));
    { DataService first("WordLevel.db", false); }
    for (const char* bytes : {"first damage", "second damage"}) {
        // Truncating and writing 4096 filler bytes from offset 0 removes the database header, so
        // this damage is met at the open itself. The different endings make the two damaged files
        // distinct.
        std::ofstream(Target("WordLevel.db"), std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a') << bytes;
        log.Clear();
        DataService words("WordLevel.db", false);
        EXPECT_TRUE(words.isOpen());
        EXPECT_TRUE(words.GetLevelAt(0));
        EXPECT_TRUE(log.Contains("Database written"));
        // Moves the next recovery to another name: the first copy is stamped 06:41:15 and the
        // second 06:41:16.
        wl::Clock::Advance(wl::TimeSpan::FromSeconds(1));
    }
    // The second damage did not replace the first copy.
    EXPECT_TRUE(fs::exists(Target("WordLevel.db.20261230T064115.000Z.corrupt")));
    EXPECT_TRUE(fs::exists(Target("WordLevel.db.20261230T064116.000Z.corrupt")));
}

// ---- damage that opens, and faults that are not damage ----

// A first run's progress: a found word and a bought letter in task 9, a bonus word in the history.
void MakeProgress() {
    DataService words("WordLevel.db", false);
    DataService dictionary("Dictionary.db", false);
    // Works on a copy of the row, so nothing reaches the file until UpdateLevelWord. Setting index
    // 1 of this three-word task gives the answer column ";RI;".
    levelwords task = words.GetLevelAt(9).value();  // RED;RID;RIDE
    task.AddCompletedWords("red");
    task.SetFeaturedAns(1, "RI");
    ASSERT_EQ(words.UpdateLevelWord(task), 1);
    dictionary.AddToSearchedWords({12, "tea"});
}

// One way of harming a closed file, with what must be left of the progress after recovery. Found
// words and bought letters live in WordLevel.db and the history in Dictionary.db, so damage to one
// file must leave the flags of the other true.
struct Damage {
    const char* what;
    const char* file;
    std::function<void(const fs::path&)> make;
    bool keepsFoundWords, keepsBoughtLetters, keepsHistory;
};

// Runs one statement straight on the file, past the data service. A failed ASSERT here marks the
// test as failed but returns only from this helper; the calling test goes on.
void Alter(const fs::path& file, wl::SqlText sql) {
    auto db = wl::SqlDatabase::Open(file);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Execute(sql)) << db->LastError();
}

// The expected loss follows the damage. Renaming the answer column costs the bought letters but
// not the found words, while overwriting everything after the first 4096 bytes costs both.
TEST_F(DataServiceTest, ADamagedDatabaseThatStillOpensIsRecoveredWithWhatItStillHoldsOfTheProgress) {
    expectErrors = true;
    const Damage cases[] = {
        {"garbled pages after the first", "WordLevel.db",
         [](const fs::path& f) {
             // Opening for both input and output keeps the existing content. With output alone the
             // file would be truncated and the start of it lost.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);
             // The filler is 4096 bytes shorter than the file, so the length stays the same and
             // only the content behind the first 4096 bytes changes.
             io << std::string(fs::file_size(f) - 4096, '\x5a');
         },
         false, false, true},
        {"a dropped table", "WordLevel.db", [](const fs::path& f) { Alter(f, "DROP TABLE dailychallengeword"); }, true,
         true, true},
        {"a renamed column", "WordLevel.db",
         [](const fs::path& f) { Alter(f, "ALTER TABLE levelwords RENAME COLUMN answer TO answers"); }, true, false, true},
        {"a missing task row", "WordLevel.db", [](const fs::path& f) { Alter(f, "DELETE FROM levelwords WHERE levelno = 20"); },
         true, true, true},
        {"an empty dictionary", "Dictionary.db", [](const fs::path& f) { Alter(f, "DELETE FROM allwords"); }, true, true,
         true},
        {"no dictionary table", "Dictionary.db", [](const fs::path& f) { Alter(f, "DROP TABLE allwords"); }, true, true,
         true},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        MakeProgress();
        c.make(dir / c.file);
        {
            // Recovery happens while these two are built. The checks that follow therefore read
            // the recovered files, not the damaged ones.
            DataService words("WordLevel.db", false);
            DataService dictionary("Dictionary.db", false);
            ASSERT_TRUE(words.isOpen() && dictionary.isOpen());
            // Level 20 is the row that one of the cases deletes, so finding it shows that the
            // packaged rows were put back and not just the player's columns.
            EXPECT_TRUE(words.GetLevelAt(20)) << "the board has its task";
            EXPECT_TRUE(words.GetDailyChallengeAt(1));
            EXPECT_TRUE(dictionary.SearchFormDictionary("tea")) << "bonus words are words again";
            levelwords task = words.GetLevelAt(9).value();
            EXPECT_EQ(task.wordcompleted, c.keepsFoundWords ? "RED" : "");
            EXPECT_EQ(task.answer, c.keepsBoughtLetters ? ";RI;" : "");
            EXPECT_EQ(dictionary.SearchFromAlreadyCompleted("tea").has_value(), c.keepsHistory);
        }
        int copies = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename();
            // rfind with position 0 tests for a prefix, and the dot after the file name keeps the
            // live database itself out of the count. The size check comes first because size() - 8
            // would wrap around for a shorter name.
            copies += name.rfind(std::string(c.file) + ".", 0) == 0 && name.size() > 8 &&
                      name.compare(name.size() - 8, 8, ".corrupt") == 0;
        }
        EXPECT_EQ(copies, 1) << "the damaged copy is kept";
        // A sound file is only opened the next time.
        log.Clear();
        { DataService again(c.file, false); }
        EXPECT_FALSE(log.Contains("Database written"));
        // Takes away the databases and the kept copy, so the next case deploys anew and its count
        // of copies starts at zero.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    }
}

// Reads the whole file unchanged, for comparing before and after. A file that cannot be opened
// gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A storage fault must not be handled like damage: nothing is replaced, set aside or saved while
// it lasts. The second half of each case starts again without the fault and expects the old
// progress and the postponed update.
TEST_F(DataServiceTest, AFullDiskOrAFileThatMayNotBeReadLeavesEveryFileAsItIsAndTellsThePlayer) {
    expectErrors = true;
    struct Fault {
        const char* what;
        wl::StorageFaults::Kind kind;
        const char* message;
    };
    const Fault cases[] = {
        {"a full disk", wl::StorageFaults::Kind::DiskFull,
         "Wordloom cannot write to its data folder: the disk is full. Your progress is safe."},
        {"no access", wl::StorageFaults::Kind::NoAccess,
         "Wordloom may not open WordLevel.db in its data folder. Your progress is safe."},
    };
    for (const Fault& c : cases) {
        SCOPED_TRACE(c.what);
        MakeProgress();
        UserPrefs::currentDBVersion = "0.0.1";  // an update is due as well: it must wait
        UserPrefs::playingLevel = 9;
        UserPrefs::TotalCoins = 345;
        UserPrefs::Save();
        Restart();
        UserPrefs::Load();
        // Taken after the restart and before the fault begins, so these are the bytes that must
        // still be there at the end of the faulty run.
        const std::string words = Bytes(dir / "WordLevel.db"), dictionary = Bytes(dir / "Dictionary.db"),
                          settings = Bytes(dir / "settings.json");

        auto* gm = wl::GameObject::Create("GameManager")->AddComponent<GameManager>();
        {
            // Only one of the two is filled, and its fault lasts until this scope ends. The
            // manager was created before it, but the open comes half a second later and so falls
            // inside.
            std::optional<wltest::FullDisk> full;
            std::optional<wltest::NoAccess> refused;
            if (c.kind == wl::StorageFaults::Kind::DiskFull) full.emplace();
            else refused.emplace(dir / "WordLevel.db", std::vector<fs::path>{dir});
            world.RunFor(0.6f);
            gm->WordDb();  // the open, on its worker, meets the fault while it lasts
        }
        // The record of the fault outlives the fault itself, which is why it can still be read
        // here, after the scope.
        ASSERT_TRUE(wl::StorageFaults::Any());
        EXPECT_EQ(wl::StorageFaults::First()->kind, c.kind);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_FALSE(gm->WordDb()->isOpen());
        // Play goes on without saving over anything.
        UserPrefs::TotalCoins += 5;
        UserPrefs::Save();
        EXPECT_FALSE(wl::Stores::Settings().Flush());
        EXPECT_EQ(Bytes(dir / "WordLevel.db"), words);
        EXPECT_EQ(Bytes(dir / "Dictionary.db"), dictionary);
        EXPECT_EQ(Bytes(dir / "settings.json"), settings);
        // A copy set aside as corrupt would mean that the fault had been taken for damage.
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().string().find("corrupt"), std::string::npos) << e.path();

        // Once the disk has room again, the next start finds everything as it was, and the update is made.
        wl::Destroy(gm->gameObject());
        world.Step();
        Restart();
        UserPrefs::Load();
        EXPECT_EQ(UserPrefs::playingLevel, 9);
        EXPECT_EQ(UserPrefs::TotalCoins, 345);
        gm = wl::GameObject::Create("GameManager")->AddComponent<GameManager>();
        world.RunFor(0.6f);
        EXPECT_FALSE(wl::StorageFaults::Any());
        EXPECT_EQ(gm->WordDb()->GetLevelAt(9)->wordcompleted, "RED");
        EXPECT_TRUE(gm->DictionaryDb()->SearchFromAlreadyCompleted("tea"));
        EXPECT_EQ(UserPrefs::currentDBVersion, wl::Application::version());
        wl::Destroy(gm->gameObject());
        world.Step();
        Restart();
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        // The preference is a static and survives the emptied folder, so the version the update
        // recorded is replaced by hand before the next case.
        UserPrefs::currentDBVersion = "-1";
    }
}

TEST_F(DataServiceTest, LookUpsMatchExactlyAndBindTheirValues) {
    DataService dictionary("Dictionary.db", false);
    auto tea = dictionary.SearchFormDictionary("tea");
    ASSERT_TRUE(tea);
    EXPECT_EQ(tea->word, "tea");
    EXPECT_EQ(tea->wlen, 3);
    EXPECT_FALSE(tea->isrewarded);
    EXPECT_FALSE(dictionary.SearchFormDictionary("TEA"));  // callers lower-case first
    // The quotes are part of the searched value. Pasted into the SQL text, they would turn the
    // condition into one that holds for every row, and a word would be found.
    EXPECT_FALSE(dictionary.SearchFormDictionary("tea' OR '1'='1"));

    EXPECT_FALSE(dictionary.SearchFromAlreadyCompleted("tea"));
    dictionary.AddToSearchedWords({tea->id, tea->word});
    dictionary.AddToSearchedWords({0, "EAT"});  // a career answer word, stored upper case
    EXPECT_EQ(dictionary.SearchFromAlreadyCompleted("tea")->id, tea->id);
    EXPECT_FALSE(dictionary.SearchFromAlreadyCompleted("eat"));
    EXPECT_EQ(dictionary.SearchFromAlreadyCompleted("EAT")->id, 0);
    // A look-up that found a row must not keep the file locked against the next write.
    dictionary.AddToSearchedWords({0, "LATER"});
    EXPECT_TRUE(dictionary.SearchFromAlreadyCompleted("LATER"));

    DataService words("WordLevel.db", false);
    auto first = words.GetLevelAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->levelno, 0);
    EXPECT_EQ(first->Getletters(), "TAE");
    EXPECT_FALSE(words.GetLevelAt(100000));
    EXPECT_FALSE(words.SearchFormDictionary("tea"));  // WordLevel.db has no dictionary
    auto challenge = words.GetDailyChallengeAt(1);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->id, 1);
    EXPECT_FALSE(challenge->Letters.empty());
    EXPECT_FALSE(words.GetDailyChallengeAt(0));
    // An update for a level that has no row changes nothing and reports 0, where a successful one
    // reports 1.
    levelwords ghost;
    ghost.levelno = 100000;
    EXPECT_EQ(words.UpdateLevelWord(ghost), 0);
}

}  // namespace

namespace {

// The challenge flow opens its own pair while the game manager's pair is open: both work on the same files.
TEST_F(DataServiceTest, ASecondConnectionInTheSameRunReadsAndWritesBesideTheFirst) {
    DataService first("Dictionary.db", false);
    DataService firstWords("WordLevel.db", false);
    ASSERT_TRUE(first.isOpen() && firstWords.isOpen());
    first.AddToSearchedWords({0, "tea"});
    // Besides checking the word, this look-up waits for the first connection's queued write, so
    // the row is in the file before the second connection opens it.
    ASSERT_TRUE(first.SearchFromAlreadyCompleted("tea"));

    DataService second("Dictionary.db", false);
    DataService secondWords("WordLevel.db", false);
    ASSERT_TRUE(second.isOpen() && secondWords.isOpen());
    EXPECT_FALSE(log.ContainsSubstring("held by another connection"));
    EXPECT_TRUE(second.SearchFromAlreadyCompleted("tea")) << "the second connection sees the first one's write";
    ASSERT_TRUE(secondWords.GetDailyChallengeAt(1));

    // Writes of both, each seen by the other; the first one's queue may still be writing when the second writes.
    for (int i = 0; i < 20; ++i) {
        first.AddToSearchedWords({i, "first" + std::to_string(i)});
        second.AddToSearchedWords({i, "second" + std::to_string(i)});
    }
    // A look-up waits for its own connection's queued writes, so each one's are in once it has looked.
    EXPECT_TRUE(second.SearchFromAlreadyCompleted("second19"));
    // This also waits for the first connection's own queue. Only after it can the next line ask
    // the second connection for first19 without depending on timing.
    EXPECT_TRUE(first.SearchFromAlreadyCompleted("second19"));
    EXPECT_TRUE(second.SearchFromAlreadyCompleted("first19"));
    EXPECT_FALSE(first.lastLookUpFailed() || second.lastLookUpFailed());
    auto task = firstWords.GetLevelAt(3);
    ASSERT_TRUE(task);
    task->wordcompleted = "EAT";
    EXPECT_EQ(firstWords.UpdateLevelWord(*task), 1);
    EXPECT_EQ(secondWords.GetLevelAt(3)->wordcompleted, "EAT");
}

}  // namespace
