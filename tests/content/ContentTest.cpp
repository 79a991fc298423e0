// Checks the packaged puzzle databases: every task, challenge and dictionary row the game reads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTaskCount = 113 * 3;
constexpr int kChallengeCount = 54;

std::string DataPath(const std::string& file) { return std::string(WL_TEST_DATA_DIR) + "/" + file; }

// Splits at every separator and keeps empty pieces, as the game's record operations do.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

bool AllIn(const std::string& text, char first, char last) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) { return c >= first && c <= last; });
}

std::array<int, 256> Counts(const std::string& text) {
    std::array<int, 256> counts{};
    for (unsigned char c : text) ++counts[c];
    return counts;
}

// True when word can be spelled on a wheel of these letters, each letter used at most once.
bool Spells(const std::string& letters, const std::string& word) {
    const auto have = Counts(letters);
    const auto need = Counts(word);
    for (size_t i = 0; i < have.size(); ++i) {
        if (need[i] > have[i]) return false;
    }
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Join(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

std::set<std::string> Dictionary() {
    SQLite::Database db(DataPath("Dictionary.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT word FROM allwords");
    std::set<std::string> words;
    while (query.executeStep()) words.insert(query.getColumn(0).getString());
    return words;
}

struct ColumnSpec {
    std::string name;
    std::string type;
    bool primaryKey;
};

struct TableSpec {
    std::string file;
    std::string table;
    std::vector<ColumnSpec> columns;
    bool autoIncrement;
};

TEST(ContentTest, TablesHaveTheColumnsTheGameMaps) {
    const std::vector<TableSpec> tables = {
        {"WordLevel.db", "levelwords",
         {{"levelno", "INTEGER", true}, {"letters", "TEXT", false}, {"words", "TEXT", false},
          {"answer", "TEXT", false}, {"wordcompleted", "TEXT", false}, {"isCompleted", "INTEGER", false}},
         true},
        {"WordLevel.db", "dailychallengeword",
         {{"id", "INTEGER", true}, {"word", "TEXT", false}, {"arrangement", "TEXT", false}, {"answer", "TEXT", false},
          {"hint", "TEXT", false}, {"wordcompleted", "TEXT", false}, {"Letters", "TEXT", false}},
         true},
        {"Dictionary.db", "allwords",
         {{"id", "INTEGER", false}, {"word", "TEXT", false}, {"wlen", "INTEGER", false}, {"isrewarded", "INTEGER", false}},
         false},
        {"Dictionary.db", "searchedwords", {{"id", "INTEGER", false}, {"word", "TEXT", false}}, false},
    };
    std::vector<std::string> problems;
    for (const auto& schema : tables) {
        SQLite::Database db(DataPath(schema.file), SQLite::OPEN_READONLY);
        SQLite::Statement info(db, "SELECT name, type, pk FROM pragma_table_info(?)");
        info.bind(1, schema.table);
        std::vector<ColumnSpec> actual;
        while (info.executeStep()) {
            actual.push_back({info.getColumn(0).getString(), info.getColumn(1).getString(), info.getColumn(2).getInt() != 0});
        }
        if (actual.size() != schema.columns.size()) {
            problems.push_back(schema.table + ": " + std::to_string(actual.size()) + " columns, expected " +
                               std::to_string(schema.columns.size()));
            continue;
        }
        for (size_t i = 0; i < actual.size(); ++i) {
            const auto& want = schema.columns[i];
            if (actual[i].name != want.name || actual[i].type != want.type || actual[i].primaryKey != want.primaryKey) {
                problems.push_back(schema.table + " column " + std::to_string(i) + ": " + actual[i].name + " " +
                                   actual[i].type + ", expected " + want.name + " " + want.type);
            }
        }
        SQLite::Statement sql(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
        sql.bind(1, schema.table);
        const bool hasAuto = sql.executeStep() && sql.getColumn(0).getString().find("AUTOINCREMENT") != std::string::npos;
        if (hasAuto != schema.autoIncrement) problems.push_back(schema.table + ": AUTOINCREMENT mismatch");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, EveryTaskIsSolvableFromItsLetters) {
    const auto dictionary = Dictionary();
    SQLite::Database db(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT levelno, letters, words, answer, wordcompleted, isCompleted FROM levelwords ORDER BY levelno");
    std::vector<std::string> problems;
    std::set<int> seen;
    std::map<int, std::map<std::string, int>> chapterAnswers;  // chapter -> answer -> first task
    while (query.executeStep()) {
        const int task = query.getColumn(0).getInt();
        const std::string letters = query.getColumn(1).getString();
        const auto words = Split(query.getColumn(2).getString(), ';');
        const std::string row = "task " + std::to_string(task) + " [" + letters + "] " + query.getColumn(2).getString() + ": ";
        seen.insert(task);
        if (!AllIn(letters, 'A', 'Z') || letters.size() < 3 || letters.size() > 7) problems.push_back(row + "letters must be 3 to 7 of A-Z");
        if (words.size() < 2 || words.size() > 8) problems.push_back(row + std::to_string(words.size()) + " answers, expected 2 to 8");
        if (query.getColumn(3).getString() != "" || query.getColumn(4).getString() != "" || query.getColumn(5).getInt() != 0) {
            problems.push_back(row + "progress columns must start empty");
        }
        std::set<std::string> inTask;
        bool usesAll = false;
        for (const auto& word : words) {
            if (!AllIn(word, 'A', 'Z')) problems.push_back(row + "answer '" + word + "' is not upper-case A-Z");
            if (!Spells(letters, word)) problems.push_back(row + word + " cannot be spelled from the letters");
            if (!inTask.insert(word).second) problems.push_back(row + word + " appears twice");
            if (!dictionary.count(Lower(word))) problems.push_back(row + word + " is missing from allwords");
            if (word.size() == letters.size() && Spells(letters, word)) usesAll = true;
            auto [it, fresh] = chapterAnswers[task / 3].emplace(word, task);
            if (!fresh && it->second != task) {
                problems.push_back(row + word + " already answers task " + std::to_string(it->second) + " of this chapter");
            }
            // Tasks 0 and 6 put one word at a time on the wheel: each must be a whole short word.
            if ((task == 0 || task == 6) && word.size() != letters.size()) {
                problems.push_back(row + word + " does not use every letter of a single-word task");
            }
        }
        if (!usesAll) problems.push_back(row + "no answer uses every letter");
    }
    for (int task = 0; task < kTaskCount; ++task) {
        if (!seen.count(task)) problems.push_back("task " + std::to_string(task) + " is missing");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, EveryChallengeHasCoveredWordsAndCleanHints) {
    SQLite::Database db(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT id, word, answer, hint, wordcompleted, Letters FROM dailychallengeword ORDER BY id");
    std::vector<std::string> problems;
    std::set<int> seen;
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        const auto words = Split(query.getColumn(1).getString(), ',');
        const auto answers = Split(query.getColumn(2).getString(), ',');
        const auto hints = Split(query.getColumn(3).getString(), ',');
        const std::string letters = query.getColumn(5).getString();
        const std::string row = "challenge " + std::to_string(id) + " [" + letters + "] " + query.getColumn(1).getString() + ": ";
        seen.insert(id);
        if (!AllIn(letters, 'A', 'Z')) problems.push_back(row + "Letters must be upper-case A-Z");
        if (words.size() < 3 || words.size() > 6) problems.push_back(row + std::to_string(words.size()) + " words, expected 3 to 6");
        if (hints.size() != words.size()) {
            problems.push_back(row + std::to_string(hints.size()) + " hints for " + std::to_string(words.size()) + " words");
        }
        if (answers.size() != words.size()) problems.push_back(row + "answer needs one empty piece per word");
        if (query.getColumn(4).getString() != "0") problems.push_back(row + "wordcompleted must be 0");
        for (size_t i = 0; i < words.size(); ++i) {
            const auto& word = words[i];
            if (!AllIn(word, 'A', 'Z') || word.size() < 3 || word.size() > 6) problems.push_back(row + "bad word '" + word + "'");
            if (!Spells(letters, word)) problems.push_back(row + word + " is not covered by Letters");
            if (i < answers.size() && !answers[i].empty()) problems.push_back(row + word + " has a bought answer");
            if (i < hints.size()) {
                if (hints[i].size() < 3) problems.push_back(row + "hint of " + word + " is empty");
                if (Lower(hints[i]).find(Lower(word)) != std::string::npos) {
                    problems.push_back(row + "hint '" + hints[i] + "' gives away " + word);
                }
            }
        }
    }
    for (int id = 1; id <= kChallengeCount; ++id) {
        if (!seen.count(id)) problems.push_back("challenge " + std::to_string(id) + " is missing");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, DictionaryHoldsOnlyLowerCaseWords) {
    SQLite::Database db(DataPath("Dictionary.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT id, word, wlen, isrewarded FROM allwords");
    std::vector<std::string> problems;
    std::set<int> ids;
    std::set<std::string> words;
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        const std::string word = query.getColumn(1).getString();
        const std::string row = "word " + std::to_string(id) + " '" + word + "': ";
        if (!AllIn(word, 'a', 'z') || word.size() < 2 || word.size() > 8) problems.push_back(row + "must be 2 to 8 of a-z");
        if (query.getColumn(2).getInt() != static_cast<int>(word.size())) problems.push_back(row + "wlen does not match");
        if (query.getColumn(3).getInt() != 0) problems.push_back(row + "isrewarded must be 0");
        if (id < 1 || !ids.insert(id).second) problems.push_back(row + "id must be unique and positive");
        if (!words.insert(word).second) problems.push_back(row + "listed twice");
    }
    EXPECT_GT(words.size(), 10000u);
    SQLite::Statement searched(db, "SELECT COUNT(*) FROM searchedwords");
    ASSERT_TRUE(searched.executeStep());
    if (searched.getColumn(0).getInt() != 0) problems.push_back("searchedwords must ship empty");
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
