// Deployment of the packaged databases (first start, second start, refresh, unreadable package) and the queries.
#include <filesystem>
#include <fstream>

#include "core/DataService.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/CoreTest.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;

namespace {

class DataServiceTest : public coretest::CoreTest {
protected:
    std::string Target(const char* name) const { return (dir / name).string(); }
    int DeployLogs() const {
        int n = 0;
        for (auto& l : log.Lines()) n += l.text == "Database not in Persistent path" || l.text == "Database written";
        return n;
    }
};

TEST_F(DataServiceTest, FirstStartCopiesBothFilesAndASecondStartOnlyOpensThem) {
    {
        DataService words("WordLevel.db", false);
        DataService dictionary("Dictionary.db", false);
        ASSERT_TRUE(words.isOpen());
        ASSERT_TRUE(dictionary.isOpen());
        EXPECT_EQ(words.path(), dir.string() + "/WordLevel.db");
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

TEST_F(DataServiceTest, VersionChangeReplacesTheLevelsButKeepsFoundWords) {
    UserPrefs::currentDBVersion = "0.0.1";  // the version that deployed the files
    UserPrefs::Save();
    {
        DataService words("WordLevel.db", false);
        DataService dictionary("Dictionary.db", false);
        auto task = words.GetLevelAt(1);
        task->AddCompletedWords("how");
        task->SetFeaturedAns(2, "W");
        task->isCompleted = true;
        ASSERT_EQ(words.UpdateLevelWord(*task), 1);
        dictionary.AddToSearchedWords({12, "tea"});
    }
    Restart();
    UserPrefs::Load();
    auto* go = wl::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    world.RunFor(0.6f);
    ASSERT_TRUE(gm->wordDBServices && gm->dictionaryDBServices);
    auto task = gm->wordDBServices->GetLevelAt(1);
    EXPECT_EQ(task->wordcompleted, "");
    EXPECT_EQ(task->answer, "");
    EXPECT_FALSE(task->isCompleted);
    auto found = gm->dictionaryDBServices->SearchFromAlreadyCompleted("tea");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 12);
    EXPECT_EQ(UserPrefs::currentDBVersion, wl::Application::version());
    EXPECT_EQ(wl::Stores::Settings().GetString("currentGameVersion"), wl::Application::version());
}

TEST_F(DataServiceTest, AnUnreadablePackageKeepsTheExistingFileAndReportsAMissingOne) {
    expectErrors = true;
    { DataService first("WordLevel.db", false); }
    log.Clear();
    fs::path empty = dir / "no-package";
    fs::create_directories(empty);
    wl::Application::SetDataPath(empty.string());

    DataService kept("WordLevel.db", true);  // refresh asked for, but nothing to refresh from
    EXPECT_TRUE(kept.isOpen());
    EXPECT_TRUE(kept.GetLevelAt(0));
    EXPECT_TRUE(log.ContainsSubstring("cannot read the packaged database"));
    EXPECT_FALSE(log.Contains("Database written"));

    DataService missing("Dictionary.db", false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(fs::exists(Target("Dictionary.db")));  // no empty database left to be opened later
    EXPECT_FALSE(missing.SearchFormDictionary("tea"));
    missing.AddToSearchedWords({1, "tea"});  // logged, no crash
}

TEST_F(DataServiceTest, AnInterruptedCopyIsNeverOpened) {
    // What a crash halfway through a copy leaves: only the temporary file.
    std::ofstream(DataService::TempPathFor(Target("WordLevel.db")), std::ios::binary) << "SQLite format 3";
    DataService words("WordLevel.db", false);
    EXPECT_TRUE(log.Contains("Database written"));
    EXPECT_TRUE(words.GetLevelAt(0));
    EXPECT_FALSE(fs::exists(DataService::TempPathFor(Target("WordLevel.db"))));
}

TEST_F(DataServiceTest, ADamagedCopyIsKeptAsideAndDeployedAgain) {
    expectErrors = true;  // the failed open is reported before the recovery
    { DataService first("WordLevel.db", false); }
    std::ofstream(Target("WordLevel.db"), std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    log.Clear();
    DataService words("WordLevel.db", false);
    EXPECT_TRUE(words.isOpen());
    EXPECT_TRUE(words.GetLevelAt(0));
    EXPECT_TRUE(fs::exists(Target("WordLevel.db.corrupt")));
    EXPECT_TRUE(log.Contains("Database written"));
}

TEST_F(DataServiceTest, LookUpsMatchExactlyAndBindTheirValues) {
    DataService dictionary("Dictionary.db", false);
    auto tea = dictionary.SearchFormDictionary("tea");
    ASSERT_TRUE(tea);
    EXPECT_EQ(tea->word, "tea");
    EXPECT_EQ(tea->wlen, 3);
    EXPECT_FALSE(tea->isrewarded);
    EXPECT_FALSE(dictionary.SearchFormDictionary("TEA"));  // callers lower-case first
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
    levelwords ghost;
    ghost.levelno = 100000;
    EXPECT_EQ(words.UpdateLevelWord(ghost), 0);
}

}  // namespace
