// The portable save: a round trip that restores every part of the game, and a refused file that changes nothing
// and says exactly what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "core/DataService.h"
#include "core/PortableSave.h"
#include "platform/storage/Stores.h"

namespace fs = std::filesystem;

namespace {

// The fixture seeds a known game through the shared stores and two databases, and both tests
// measure against that state. The first exports it, changes every kind of data, imports the file
// and expects the seeded values back. The second hands Import a row of faulty files and, after the
// loop, compares settings, tasks and found words with the seed. All its cases run on one game, so
// a change made by one of them would still show in those last checks.
class PortableSaveTest : public coretest::CoreTest {
protected:
    PortableSaveTest() : words("WordLevel.db", false), dictionary("Dictionary.db", false) {}
    void SetUp() override {
        ASSERT_TRUE(words.isOpen() && dictionary.isOpen());
        auto& s = wl::Stores::Settings();
        s.SetInt("TotalCoins", 777);
        s.SetInt("playingLevel", 3);
        s.SetString("newWord0", "AT");
        s.SetBool("HighContrast", true);
        wl::Stores::EnginePrefs().SetString("FirstTimeLogin", "2026-12-01T10:00:00.0000000+00:00");
        auto task = words.GetLevelAt(0);
        // The words in wordcompleted are joined with semicolons: the refused "ATE;CAT" in the
        // second test is reported as "CAT" alone.
        task->wordcompleted = "ATE;EAT";
        task->answer = "T;;";
        words.UpdateLevelWord(*task);
        dictionary.AddToSearchedWords({0, "ATE"});
        dictionary.AddToSearchedWords({5, "at"});
        // Settings must be on disk here, because the second test compares settings.json before and
        // after the refusals.
        ASSERT_TRUE(wl::Stores::Settings().Flush());
    }
    std::string Read(const fs::path& p) const {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream closes at the end of the statement, so the text is complete on disk
    // before Import opens the file. Opening also truncates, which lets every case reuse bad.json.
    void Write(const fs::path& p, const std::string& text) const { std::ofstream(p) << text; }
    // Counts the names that begin with "before-import-". Searching backwards from position 0 can
    // match only at the start, so "old-before-import-1" adds 0. The directory iterator throws when
    // the folder does not exist.
    size_t Backups() const {
        size_t n = 0;
        for (auto& e : fs::directory_iterator(PortableSave::SavesFolder()))
            n += e.path().filename().string().rfind("before-import-", 0) == 0;
        return n;
    }

    DataService words;
    DataService dictionary;
};

TEST_F(PortableSaveTest, AnExportLoadedBackRestoresProgressSettingsTasksAndFoundWordsAndKeepsTheOldGame) {
    // Nothing here creates the "out" folder first, so Export has to cope with a target whose
    // folder may not exist yet.
    const fs::path file = dir / "out" / "mine.json";
    ASSERT_TRUE(PortableSave::Export(file, words, dictionary).ok);

    // The game moves on after the export.
    wl::Stores::Settings().SetInt("TotalCoins", 5);
    // The changes differ in kind on purpose: a changed number, a deleted key and an emptied store,
    // so the import has to overwrite, recreate and refill.
    wl::Stores::Settings().DeleteKey("newWord0");
    wl::Stores::EnginePrefs().DeleteAll();
    ASSERT_EQ(words.ReplacePlayerProgress({}), true);
    // Task 6 gains its word only after the export. It therefore serves two checks: it must be
    // blank after the import, and "SAW" must be found in the backup.
    auto later = words.GetLevelAt(6);
    later->wordcompleted = "SAW";
    words.UpdateLevelWord(*later);
    ASSERT_TRUE(dictionary.ReplaceSearchedWords({}));

    const auto result = PortableSave::Import(file, words, dictionary);
    ASSERT_TRUE(result.ok) << result.message;
    auto& s = wl::Stores::Settings();
    EXPECT_EQ(s.GetInt("TotalCoins"), 777);
    EXPECT_EQ(s.GetInt("playingLevel"), 3);
    EXPECT_EQ(s.GetString("newWord0"), "AT");
    EXPECT_TRUE(s.GetBool("HighContrast"));
    EXPECT_EQ(wl::Stores::EnginePrefs().GetString("FirstTimeLogin"), "2026-12-01T10:00:00.0000000+00:00");
    EXPECT_EQ(words.GetLevelAt(0)->wordcompleted, "ATE;EAT");
    EXPECT_EQ(words.GetLevelAt(0)->answer, "T;;");
    EXPECT_EQ(words.GetLevelAt(6)->wordcompleted, "");  // a task the save does not list starts afresh
    EXPECT_TRUE(dictionary.SearchFromAlreadyCompleted("at"));
    EXPECT_TRUE(dictionary.SearchFromAlreadyCompleted("ATE"));
    // On disk, not only in memory; and the game it replaced is kept.
    EXPECT_NE(Read(dir / "settings.json").find("777"), std::string::npos);
    ASSERT_FALSE(result.backup.empty());
    // "SAW" exists only in the game as it stood just before the import, so finding it shows the
    // backup was taken before anything was replaced. The format tag shows that it is itself a
    // portable save.
    const std::string kept = Read(result.backup);
    EXPECT_NE(kept.find("\"SAW\""), std::string::npos);
    EXPECT_NE(kept.find("\"wordloom-save\""), std::string::npos);
}

TEST_F(PortableSaveTest, ADamagedSaveIsRefusedWholeNamingEachFaultAndNothingChanges) {
    // An object left open after a comma: a case appends its remaining members and the closing
    // brace. The "cut short" case leaves the braces open to make the JSON invalid.
    const std::string head = R"({"format": "wordloom-save", "version": 1, "prefs": {}, )";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> said;
    };
    // The fragments in said must all occur in one message, so a file with several faults has to
    // report them together. Numbers in brackets are positions in the array, not task numbers:
    // career[2] is the entry whose levelno is 3.
    const std::vector<Case> cases = {
        {"cut short", head + R"("settings": {)", {"is not JSON"}},
        {"a number past a double's range", head + R"("settings": {"TotalCoins": {"int": 5e999}}})", {"is not JSON"}},
        {"another program's file", R"({"format": "notes", "version": 1})", {"this is no Wordloom save"}},
        {"from a newer game", R"({"format": "wordloom-save", "version": 7})", {"version 7 is from a newer Wordloom"}},
        {"values of the wrong type or range",
         head + R"("settings": {"TotalCoins": {"int": -5}, "Music": {"int": 1}, "playingLevel": {"string": "3"},
                                "TextSize": {"int": 9}, "Sound": {"colour": true}}})",
         {"settings: \"Sound\" is not one bool"}},
        {"values out of range",
         head + R"("settings": {"TotalCoins": {"int": -5}, "Music": {"int": 1}, "TextSize": {"int": 9},
                                "playingLevel": {"int": 100000}}})",
         {"settings.TotalCoins -5 is out of range", "settings.Music must be true or false",
          "settings.TextSize 9 is out of range", "settings.playingLevel 100000 is out of range"}},
        {"words the databases do not know",
         head + R"("settings": {"newWord0": {"string": "QXZV"}, "DailyChallenge0": {"string": "ZZZZ"}},
                   "career": [{"levelno": 0, "wordcompleted": "ATE;CAT", "answer": "", "isCompleted": false},
                              {"levelno": 99999, "wordcompleted": "", "answer": "", "isCompleted": false},
                              {"levelno": 3, "wordcompleted": "", "answer": "", "isCompleted": "yes"}],
                   "foundWords": [{"id": 3, "word": "qqqq"}, {"id": 1}]})",
         {"settings.newWord0 \"QXZV\" is not a word", "settings.DailyChallenge0 \"ZZZZ\" is not a word",
          "career[0] \"CAT\" is not an answer of task 0", "career[1] task 99999 does not exist",
          "career[2] must have", "foundWords[0] \"qqqq\" is not a word", "foundWords[1] must have"}},
    };
    const std::string settingsBefore = Read(dir / "settings.json");
    const auto before = PortableSave::SavesFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "bad.json";
        Write(file, c.text);
        const auto result = PortableSave::Import(file, words, dictionary);
        EXPECT_FALSE(result.ok);
        for (const std::string& said : c.said) EXPECT_NE(result.message.find(said), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("Nothing was changed."), std::string::npos);
        // Checked inside the loop so that a stray backup is blamed on the case that made it; a
        // refused file must not leave one.
        EXPECT_EQ(Backups(), 0u);
    }
    EXPECT_EQ(Read(dir / "settings.json"), settingsBefore);
    // The file comparison says nothing about values held in memory, so the live store is asked as
    // well.
    EXPECT_EQ(wl::Stores::Settings().GetInt("TotalCoins"), 777);
    EXPECT_EQ(words.GetLevelAt(0)->wordcompleted, "ATE;EAT");
    EXPECT_TRUE(dictionary.SearchFromAlreadyCompleted("at"));
    EXPECT_FALSE(PortableSave::Import(dir / "missing.json", words, dictionary).ok);
}

}  // namespace
