// Tests of SqlDatabase: open and create, bound statements, rows by column name, errors, transactions.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <type_traits>

#include "platform/engine/base/Debug.h"
#include "platform/storage/SqlDatabase.h"
#include "storage/TempFolder.h"
#include "support/FullDisk.h"

namespace wl {
namespace {

// Statement text only comes from literals: nothing built at run time converts to it.
static_assert(!std::is_constructible_v<SqlText, std::string>);
// A character pointer is refused like an owning string, so text from c_str() cannot become a
// statement. Values have to go through the ? placeholders.
static_assert(!std::is_constructible_v<SqlText, const char*>);
static_assert(!std::is_constructible_v<SqlText, std::string_view>);

// Gives each test a new Dictionary.db with the two empty tables. The database is optional because
// it can only be filled once Open has succeeded, and because a test can close it early with
// reset().
class SqlDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        auto opened = SqlDatabase::Open(folder / "Dictionary.db");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test uses an
        // empty db.
        ASSERT_TRUE(opened.has_value());
        db.emplace(std::move(*opened));
        // Execute returns an optional row count. The check asks only whether there is a result, so
        // a count of 0 would pass as well.
        ASSERT_TRUE(db->Execute("CREATE TABLE searchedwords (id INTEGER, word TEXT)"));
        ASSERT_TRUE(db->Execute(
            "CREATE TABLE levelwords (levelno INTEGER PRIMARY KEY AUTOINCREMENT, letters TEXT, words TEXT, "
            "isCompleted INTEGER)"));
    }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    test::TempFolder folder;
    // Declared after the folder and so destroyed before it: the connection is closed by the time
    // its file is removed.
    std::optional<SqlDatabase> db;
};

TEST_F(SqlDatabaseTest, InsertQueryAndUpdateWithBinds) {
    EXPECT_EQ(db->Execute("INSERT INTO levelwords (levelno, letters, words, isCompleted) VALUES (?, ?, ?, ?)",
                          {0, "TAC", "CAT;ACT", false}),
              1);
    // levelno is left out, so SQLite assigns one more than the largest so far. The row above has
    // 0, so this one gets 1, the number queried next.
    EXPECT_EQ(db->Execute("INSERT INTO levelwords (letters, words, isCompleted) VALUES (?, ?, ?)", {"GOD", "DOG", 0}), 1);

    auto row = db->QueryFirst("SELECT * FROM levelwords WHERE levelno = ?", {1});
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->GetInt("levelno"), 1);
    EXPECT_EQ(row->GetText("letters"), "GOD");
    EXPECT_FALSE(row->GetBool("isCompleted"));

    EXPECT_EQ(db->Execute("UPDATE levelwords SET isCompleted = ? WHERE levelno = ?", {true, 0}), 1);
    // Matching no row is a success with a count of 0, unlike a failed statement, which gives no
    // count at all.
    EXPECT_EQ(db->Execute("UPDATE levelwords SET isCompleted = ? WHERE levelno = ?", {true, 42}), 0);
    auto rows = db->Query("SELECT levelno, isCompleted FROM levelwords ORDER BY levelno");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_TRUE((*rows)[0].GetBool("isCompleted"));
    EXPECT_FALSE((*rows)[1].GetBool("isCompleted"));

    // No row is not an error.
    EXPECT_FALSE(db->QueryFirst("SELECT * FROM levelwords WHERE levelno = ?", {7}).has_value());
    // QueryFirst returns nothing both for no match and for an error; LastError() tells the two
    // apart.
    EXPECT_TRUE(db->LastError().empty());

    // The data is in the file: a second connection sees it while the first is still open.
    auto second = SqlDatabase::Open(folder / "Dictionary.db");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->QueryFirst("SELECT words FROM levelwords WHERE levelno = ?", {0})->GetText("words"), "CAT;ACT");
}

TEST_F(SqlDatabaseTest, QuotesAndSqlInValuesStayData) {
    const std::string hostile[] = {
        "it's",
        "\"double\" and 'single'",
        "x'; DROP TABLE searchedwords; --",
        "') OR ('1'='1",
        "%_*?",
    };
    // All rows can share the id 0, because that column is a plain INTEGER without a key.
    for (const auto& word : hostile) ASSERT_EQ(db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {0, word}), 1);

    for (const auto& word : hostile) {
        auto rows = db->Query("SELECT word FROM searchedwords WHERE word = ?", {word});
        ASSERT_TRUE(rows.has_value());
        // Had a quote ended the text early, the OR condition would match all five rows, or the
        // statement would fail. Since = compares literally, % and _ are no wildcards here.
        ASSERT_EQ(rows->size(), 1u) << word;
        EXPECT_EQ((*rows)[0].GetText("word"), word);
    }
    EXPECT_FALSE(db->QueryFirst("SELECT * FROM searchedwords WHERE word = ?", {"nothing' OR '1'='1"}).has_value());
    // The table still exists and holds all five words, so the DROP TABLE text was only stored.
    EXPECT_EQ(db->QueryFirst("SELECT count(*) AS n FROM searchedwords")->GetInt("n"), 5);
}

TEST_F(SqlDatabaseTest, ErrorsAreLoggedAndReturnedNotThrown) {
    LogCapture log;
    EXPECT_FALSE(db->Query("SELECT * FROM nosuchtable").has_value());
    EXPECT_FALSE(db->LastError().empty());
    // Two placeholders with one value is an error and not a silent NULL; three values, as in the
    // next call, are refused too.
    EXPECT_FALSE(db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {1}).has_value());
    EXPECT_FALSE(db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {1, "a", "b"}).has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    // A column the row does not have reads as empty, with an error in the log.
    db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {3, "cat"});
    auto row = db->QueryFirst("SELECT id FROM searchedwords");
    ASSERT_TRUE(row.has_value());
    // The query selected only id. The row itself is good, so just this read adds an error, which
    // takes the log from 3 to 4.
    EXPECT_EQ(row->GetText("Word"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(SqlDatabaseTest, OpenFailuresAreReportedNotCrashesAndSayWhetherTheFileIsDamaged) {
    LogCapture log;
    SqlDatabase::Error error;
    // Open creates a missing database file, but not the folder it should be in.
    EXPECT_FALSE(SqlDatabase::Open(folder / "missing-folder" / "WordLevel.db", &error).has_value());
    EXPECT_EQ(error.failure, SqlDatabase::Failure::Folder);
    // Long enough to be a database page, but without the header that SQLite expects.
    folder.Write("NotADatabase.db", std::string(4096, 'x'));
    EXPECT_FALSE(SqlDatabase::Open(folder / "NotADatabase.db", &error).has_value());
    EXPECT_EQ(error.failure, SqlDatabase::Failure::Damaged);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.ContainsSubstring("NotADatabase.db"));

    // A sound database in write-ahead mode on a full disk: its shared-memory index cannot be made.
    ASSERT_TRUE(db->Query("PRAGMA journal_mode=WAL"));
    // Write-ahead mode is stored in the file and survives the close. The last connection removes
    // the shared-memory file, so the next open has to create it again.
    db.reset();
    {
        wltest::FullDisk full;
        EXPECT_FALSE(SqlDatabase::Open(folder / "Dictionary.db", &error).has_value());
    }
    // A full disk must not pass for damage, although SQLite reports an I/O error: the file is
    // sound, and the system error names the real cause.
    EXPECT_EQ(error.failure, SqlDatabase::Failure::Folder);
    EXPECT_EQ(error.systemError, ENOSPC);
    EXPECT_NE(error.message.find("disk I/O error"), std::string::npos) << error.message;
}

TEST_F(SqlDatabaseTest, TransactionCommitsOrRollsBack) {
    auto count = [&] { return db->QueryFirst("SELECT count(*) AS n FROM searchedwords")->GetInt("n"); };
    // The callback's return value decides: false undoes its statements, even those that succeeded,
    // and true commits them.
    EXPECT_FALSE(db->Transaction([&] {
        db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {1, "dog"});
        return false;
    }));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(db->Transaction([&] {
        for (int i = 0; i < 10; ++i) db->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {i, "w"});
        return true;
    }));
    EXPECT_EQ(count(), 10);
}

}  // namespace
}  // namespace wl
