// Checks the packaged puzzle databases: every task, challenge and dictionary row the game reads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"

namespace {

// Opens the packaged SQLite databases read-only and holds their rows against rules for schema,
// spelling, fairness, hints and board layout. The helpers at the top split records, read the
// builder's word lists and the system's hunspell dictionaries, and derive inflections and stems;
// the tests combine them. Each test gathers its complaints in a list and fails at the end with all
// of them joined, so one run names every bad row. The tests share no state, and each opens the
// databases it needs. Task numbers run from 0 to 338, challenge ids from 1 to 54.
constexpr int kTaskCount = 113 * 3;
constexpr int kChallengeCount = 54;

std::string DataPath(const std::string& file) { return std::string(WL_TEST_DATA_DIR) + "/" + file; }
// The builder's hand-kept word lists live beside it in the source tree.
std::string ListPath(const std::string& file) { return std::string(WL_TEST_DATA_DIR) + "/../tools/content/" + file; }

// Splits at every separator and keeps empty pieces, as the game's record operations do.
std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting with one empty piece means empty text gives one piece and ",," gives three. The
    // challenge test relies on this to count the empty answers of three words.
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
    // Empty text fails, so this check also rejects an empty word or an empty set of letters.
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) { return c >= first && c <= last; });
}

std::array<int, 256> Counts(const std::string& text) {
    std::array<int, 256> counts{};
    // The characters are taken as unsigned because a plain char may be negative for bytes above
    // 127 and would index before the array.
    for (unsigned char c : text) ++counts[c];
    return counts;
}

// True when word can be spelled on a wheel of these letters, each letter used at most once.
bool Spells(const std::string& letters, const std::string& word) {
    const auto have = Counts(letters);
    const auto need = Counts(word);
    for (size_t i = 0; i < have.size(); ++i) {
        // STARE cannot spell TREE: the word needs two Es and the wheel holds one. An empty word
        // passes, so callers check for that with AllIn.
        if (need[i] > have[i]) return false;
    }
    return true;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Join(const std::vector<std::string>& problems) {
    // Each problem begins with its own line break, so the list starts below the assertion's
    // message.
    std::string out;
    for (const auto& p : problems) out += "\n  " + p;
    return out;
}

std::set<std::string> Dictionary() {
    SQLite::Database db(DataPath("Dictionary.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT word FROM allwords");
    // Words are kept as stored, in lower case, so a caller with an upper-case answer must pass it
    // through Lower first.
    std::set<std::string> words;
    while (query.executeStep()) words.insert(query.getColumn(0).getString());
    return words;
}

// One of the builder's word lists: a lower-case word a line, '#' starts a comment.
std::set<std::string> ReadList(const std::string& file) {
    std::ifstream in(ListPath(file));
    // EXPECT is used because gtest's ASSERT macros need a function returning void. An unreadable
    // list marks the test failed and comes back empty.
    EXPECT_TRUE(in.good()) << "cannot read " << ListPath(file);
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string word;
        // Reading through the stream drops surrounding blanks, takes the first word and yields
        // nothing for a blank or comment line.
        if (fields >> word) words.insert(word);
    }
    return words;
}

// Words a player may never be asked for: blocked, avoided, archaic and unkind ones.
std::set<std::string> UnfitWords() {
    std::set<std::string> unfit = ReadList("blocklist.txt");
    for (const char* list : {"answer_avoid.txt", "archaic.txt", "insults.txt"}) {
        for (const auto& w : ReadList(list)) unfit.insert(w);
    }
    return unfit;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The regular -s, -ed, -ing, -er forms of a word, spelled every usual way.
std::set<std::string> Inflections(const std::string& w) {
    std::set<std::string> forms;
    // Endings are attached without asking whether the result is a word: "bake" gives "baked" but
    // also "bakeed". That does no harm, as the forms are only looked up or compared with other
    // words.
    for (const char* end : {"s", "es", "d", "ed", "ing", "er", "ers", "est"}) forms.insert(w + end);
    if (EndsWith(w, "e")) forms.insert(w.substr(0, w.size() - 1) + "ing");
    // For "carry" this adds "carries", "carried", "carrier" and "carriest"; "carrying" already
    // came from the plain endings.
    if (EndsWith(w, "y")) {
        for (const char* end : {"ies", "ied", "ier", "iest"}) forms.insert(w.substr(0, w.size() - 1) + end);
    }
    // Doubles a final consonant, so "plan" also gives "planned" and "planning". Words ending in a
    // vowel, w, x or y are left out, as are words under three letters.
    if (w.size() >= 3 && std::string("aeiouwxy").find(w.back()) == std::string::npos) {
        for (const char* end : {"ed", "ing", "er", "ers", "est"}) forms.insert(w + w.back() + end);
    }
    forms.erase(w);
    return forms;
}

// Two answers of a task that are one word and its own inflection (SEE and SEED count: the
// player reads them so).
bool IsPair(const std::string& a, const std::string& b) {
    // Looks in both directions, so the order of the two answers does not matter. A word is no pair
    // with itself; repeats are reported elsewhere.
    return a != b && (Inflections(a).count(b) || Inflections(b).count(a));
}

// The word and the shorter words it is built on, as a player reads them (UNREAD: READ,
// GOLDEN: GOLD); a hint must show none of them.
std::set<std::string> Stems(std::string word) {
    word = Lower(word);
    std::set<std::string> stems = {word};
    // A prefix is cut only where at least three letters remain: "unread" gives "read", while
    // "redo" would leave "do" and is kept whole.
    for (const char* prefix : {"un", "re", "dis", "mis", "over", "under", "out", "up", "sub"}) {
        const std::string p = prefix;
        if (word.rfind(p, 0) == 0 && word.size() - p.size() >= 3) stems.insert(word.substr(p.size()));
    }
    // The five-letter minimum keeps short words from losing their e: CARE does not yield "car".
    if (EndsWith(word, "e") && word.size() >= 5) stems.insert(word.substr(0, word.size() - 1));  // IMMUNE: immunity
    // Loops over a copy, so the stems added here are not cut a second time. "reopened" first gives
    // "opened", and this loop then adds "reopen" and "open", four in all.
    for (std::string stem : std::set<std::string>(stems)) {
        for (const char* suffix : {"ing", "ed", "en", "er", "est", "es", "s", "ly", "ness", "ful", "less", "y", "ish"}) {
            const std::string s = suffix;
            if (EndsWith(stem, s) && stem.size() - s.size() >= 3) stems.insert(stem.substr(0, stem.size() - s.size()));
        }
    }
    return stems;
}

// True when text holds word at the start of one of its words.
bool HasWordStart(const std::string& text, const std::string& word, bool whole) {
    // The text is lowered here but the word is not, so callers pass the word in lower case.
    const std::string low = Lower(text);
    // The search resumes one character later, so a hit in the middle of a word does not hide a
    // proper one further on.
    for (size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
        const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(low[at - 1]));
        const size_t end = at + word.size();
        // With whole set, the match must also end where its word ends. Looking for "read", "Ready"
        // matches without it and not with it; "already" matches in neither case, as an l stands
        // before the r.
        const bool endOk = !whole || end == low.size() || !std::isalpha(static_cast<unsigned char>(low[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

// Every lower-case form a hunspell dictionary accepts, its affix rules applied once (the
// prefix and suffix of a word combined); enough to tell a real word from a made-up one.
std::set<std::string> HunspellForms(const std::string& name) {
    // One affix rule. Strip "y", add "ies", condition "[^aeiou]y" turns "carry" into "carries" and
    // leaves "play" alone, because its a is in the excluded class.
    struct Rule {
        std::string strip, add;
        std::vector<std::string> cond;  // one character class per position, at the word's end (start for prefixes)
        bool prefix;
    };
    auto parseCond = [](const std::string& text) {
        std::vector<std::string> cond;
        for (size_t i = 0; i < text.size(); ++i) {
            // A bracketed class stays together as one entry: "[^aeiou]y" becomes "[^aeiou]" and
            // "y", so the number of entries equals the number of letters to look at.
            if (text[i] == '[') {
                const size_t close = text.find(']', i);
                cond.push_back(text.substr(i, close - i + 1));
                i = close;
            } else {
                cond.emplace_back(1, text[i]);
            }
        }
        return cond;
    };
    auto classMatches = [](const std::string& cls, char c) {
        if (cls == ".") return true;
        if (cls.size() == 1) return cls[0] == c;
        const bool negate = cls[1] == '^';
        // The search starts after the bracket, and after the ^ if there is one. A hit on the
        // closing bracket does not count, and npos for no hit fails the same comparison.
        // Characters count one by one; a range is not expanded.
        const bool found = cls.find(c, negate ? 2 : 1) < cls.size() - 1;
        return found != negate;
    };
    auto applies = [&](const Rule& r, const std::string& stem) {
        if (stem.size() < r.cond.size()) return false;
        // Suffix conditions line up with the end of the word. For "carry" and two classes the
        // offset is 3, so they are held against its last two letters, r and y.
        const size_t offset = r.prefix ? 0 : stem.size() - r.cond.size();
        for (size_t i = 0; i < r.cond.size(); ++i) {
            if (!classMatches(r.cond[i], stem[offset + i])) return false;
        }
        // The letters to strip must really be there, since the callers cut by length alone. An
        // empty strip passes for any word.
        return r.prefix ? stem.rfind(r.strip, 0) == 0 : EndsWith(stem, r.strip);
    };
    // Grouped by flag, the single character by which a dictionary entry names its rules.
    std::map<char, std::vector<Rule>> rules;
    std::ifstream aff("/usr/share/hunspell/" + name + ".aff");
    // A missing dictionary fails the test with the remedy in its message; the loops below then
    // read nothing and the set comes back empty.
    EXPECT_TRUE(aff.good()) << "hunspell " << name << " is missing: run scripts/install-deps.sh";
    std::string line;
    while (std::getline(aff, line)) {
        std::istringstream fields(line);
        std::string kind, flag, strip, add, cond;
        // Keeps affix lines with at least four fields and a one-character flag; other settings in
        // the file are skipped.
        if (!(fields >> kind >> flag >> strip >> add) || (kind != "SFX" && kind != "PFX") || flag.size() != 1) continue;
        // Skips the header of a rule group, such as "SFX S Y 4", whose last two fields are a yes
        // or no and a count. Read as a rule, it would add a "4" to words.
        if ((strip == "Y" || strip == "N") && std::all_of(add.begin(), add.end(), ::isdigit)) continue;
        // A rule without a condition fits any word, which "." expresses.
        if (!(fields >> cond)) cond = ".";
        // What follows the slash are flags for further affixes on the result. They are dropped, as
        // affixes are applied once.
        add = add.substr(0, add.find('/'));
        // The format writes 0 for nothing, both for what is stripped and for what is added.
        rules[flag[0]].push_back({strip == "0" ? "" : strip, add == "0" ? "" : add, parseCond(cond), kind == "PFX"});
    }
    std::set<std::string> forms;
    std::ifstream dic("/usr/share/hunspell/" + name + ".dic");
    std::getline(dic, line);  // the entry count
    while (std::getline(dic, line)) {
        const size_t slash = line.find('/');
        // The stem ends at the slash or at the first blank, whichever comes first. A find without
        // a hit gives npos, the largest value, so min picks the other one.
        const std::string stem = line.substr(0, std::min(slash, line.find_first_of(" \t\r")));
        // Drops names, abbreviations and entries with apostrophes or digits, none of which could
        // be an answer.
        if (!AllIn(stem, 'a', 'z')) continue;
        // Takes the text between the slash and the next blank. If no blank follows, the computed
        // length is still larger than the line and substr stops at its end.
        const std::string flags = slash == std::string::npos ? "" : line.substr(slash + 1, line.find_first_of(" \t\r", slash) - slash - 1);
        std::vector<std::string> withSuffix = {stem};
        for (char f : flags) {
            for (const Rule& r : rules[f]) {
                // Suffix rules are tried on the bare stem, so two suffixes are not stacked.
                if (!r.prefix && applies(r, stem)) withSuffix.push_back(stem.substr(0, stem.size() - r.strip.size()) + r.add);
            }
        }
        // The list begins with the stem itself, so prefixes go on it as well as on the suffixed
        // forms. A stem "lock" with an -ed and an un- rule gives lock, locked, unlock and
        // unlocked.
        for (const auto& form : withSuffix) {
            forms.insert(form);
            for (char f : flags) {
                for (const Rule& r : rules[f]) {
                    if (r.prefix && applies(r, form)) forms.insert(r.add + form.substr(r.strip.size()));
                }
            }
        }
    }
    return forms;
}

// One career row, with its letters and answers in the upper case they are stored in.
struct Task {
    int number;
    std::string letters;
    std::vector<std::string> words;
};

std::vector<Task> Tasks() {
    SQLite::Database db(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    // The order matters: the test of repeated answers measures distances between tasks as it walks
    // this list, and needs rising numbers.
    SQLite::Statement query(db, "SELECT levelno, letters, words FROM levelwords ORDER BY levelno");
    std::vector<Task> tasks;
    while (query.executeStep()) {
        tasks.push_back({query.getColumn(0).getInt(), query.getColumn(1).getString(), Split(query.getColumn(2).getString(), ';')});
    }
    return tasks;
}

struct ColumnSpec {
    // Name and type are compared as exact text, so "integer" would not match "INTEGER".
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

// Columns are compared by position as well as by name, type and key, so a reordered table fails
// even when all its columns are present.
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
        {"Dictionary.db", "definitions",
         {{"word", "TEXT", false}, {"pos", "TEXT", false}, {"baseform", "TEXT", false}, {"sense1", "TEXT", false},
          {"sense2", "TEXT", false}},
         false},
    };
    std::vector<std::string> problems;
    for (const auto& schema : tables) {
        SQLite::Database db(DataPath(schema.file), SQLite::OPEN_READONLY);
        SQLite::Statement info(db, "SELECT name, type, pk FROM pragma_table_info(?)");
        info.bind(1, schema.table);
        std::vector<ColumnSpec> actual;
        while (info.executeStep()) {
            // pk holds the column's place within the primary key, so any value but 0 means it
            // belongs to the key.
            actual.push_back({info.getColumn(0).getString(), info.getColumn(1).getString(), info.getColumn(2).getInt() != 0});
        }
        if (actual.size() != schema.columns.size()) {
            problems.push_back(schema.table + ": " + std::to_string(actual.size()) + " columns, expected " +
                               std::to_string(schema.columns.size()));
            // With differing counts the loop below could read past the shorter list, so the rest
            // of this table's checks are skipped.
            continue;
        }
        for (size_t i = 0; i < actual.size(); ++i) {
            const auto& want = schema.columns[i];
            if (actual[i].name != want.name || actual[i].type != want.type || actual[i].primaryKey != want.primaryKey) {
                problems.push_back(schema.table + " column " + std::to_string(i) + ": " + actual[i].name + " " +
                                   actual[i].type + ", expected " + want.name + " " + want.type);
            }
        }
        // The column listing does not tell about AUTOINCREMENT, so it is looked up in the stored
        // CREATE TABLE text, where it must be written in capitals.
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
        // Both text columns must be empty and the flag 0, or a new player would begin with a task
        // partly or wholly solved.
        if (query.getColumn(3).getString() != "" || query.getColumn(4).getString() != "" || query.getColumn(5).getInt() != 0) {
            problems.push_back(row + "progress columns must start empty");
        }
        std::set<std::string> inTask;
        bool usesAll = false;
        for (const auto& word : words) {
            if (!AllIn(word, 'A', 'Z')) problems.push_back(row + "answer '" + word + "' is not upper-case A-Z");
            if (!Spells(letters, word)) problems.push_back(row + word + " cannot be spelled from the letters");
            // insert reports false in second when the word was already there.
            if (!inTask.insert(word).second) problems.push_back(row + word + " appears twice");
            if (!dictionary.count(Lower(word))) problems.push_back(row + word + " is missing from allwords");
            // A word of the same length that can be spelled from the letters must use all of them.
            if (word.size() == letters.size() && Spells(letters, word)) usesAll = true;
            // Three tasks make a chapter: 0 to 2 divide to chapter 0, 3 to 5 to chapter 1. emplace
            // keeps the first task that used the answer, so the message can name it.
            auto [it, fresh] = chapterAnswers[task / 3].emplace(word, task);
            // A repeat within the same task is already reported above and is not counted again
            // here.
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
    // Rows that are present were checked above; this finds gaps in the numbering from 0 to 338.
    for (int task = 0; task < kTaskCount; ++task) {
        if (!seen.count(task)) problems.push_back("task " + std::to_string(task) + " is missing");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, CareerAnswersAreFairWords) {
    const auto dictionary = Dictionary();
    const auto us = HunspellForms("en_US");
    const auto gb = HunspellForms("en_GB");
    const auto twoLetter = ReadList("two_letter.txt");
    const auto unfit = UnfitWords();
    constexpr int kRepeatGap = 10;  // tasks before an answer may come back
    constexpr int kShortWordUses = 4;  // a handful: how often a word of up to 4 letters is asked for
    std::vector<std::string> problems;
    // The task that last used a word, and how many times it has been used so far, both carried
    // across the whole career.
    std::map<std::string, int> lastTask, uses;
    for (const auto& task : Tasks()) {
        const std::string row = "task " + std::to_string(task.number) + " [" + task.letters + "]: ";
        int pairs = 0;
        bool usesAll = false, ownWordUsesAll = false;
        for (size_t i = 0; i < task.words.size(); ++i) {
            const std::string word = Lower(task.words[i]);
            // Needing both dictionaries rules out words spelled differently on the two sides, such
            // as COLOR and COLOUR.
            if (!us.count(word) || !gb.count(word)) problems.push_back(row + task.words[i] + " is not in both spelling dictionaries");
            if (unfit.count(word)) problems.push_back(row + task.words[i] + " is on a list of words never asked for");
            if (word.size() == 2 && !twoLetter.count(word)) problems.push_back(row + task.words[i] + " is no everyday two-letter word");
            // Starting at i + 1 looks at each two answers once. The total is judged after the
            // loop, where one pair is tolerated and two are not.
            for (size_t j = i + 1; j < task.words.size(); ++j) pairs += IsPair(word, Lower(task.words[j])) ? 1 : 0;
            auto last = lastTask.find(word);
            // An answer of task 5 may not return up to task 15, a distance of 10; task 16 is the
            // first that may use it.
            if (last != lastTask.end() && task.number - last->second <= kRepeatGap) {
                problems.push_back(row + task.words[i] + " already answers task " + std::to_string(last->second));
            }
            // Stored after the comparison, which needs the earlier task's number.
            lastTask[word] = task.number;
            // Testing for exactly the fifth use reports a word once instead of again at each later
            // use. Words over four letters are counted too, but have no limit.
            if (++uses[word] == kShortWordUses + 1 && word.size() <= 4) {
                problems.push_back(row + task.words[i] + " is asked for more than " + std::to_string(kShortWordUses) + " times");
            }
            // Length alone is enough here; that the answers can be spelled from the letters is
            // checked in EveryTaskIsSolvableFromItsLetters.
            if (word.size() == task.letters.size()) {
                usesAll = true;
                bool inflected = false;
                for (const char* end : {"ed", "ing"}) {
                    if (!EndsWith(word, end)) continue;
                    const std::string cut = word.substr(0, word.size() - std::string(end).size());
                    // Tries the ways a base word may have lost its ending: "baked" leaves "bak"
                    // and is found with an e as "bake", and "planned" leaves "plann" and is found
                    // without the doubled letter as "plan".
                    inflected = inflected || dictionary.count(cut) || dictionary.count(cut + "e") ||
                                (cut.size() > 3 && cut.back() == cut[cut.size() - 2] && dictionary.count(cut.substr(0, cut.size() - 1)));
                }
                // One word that is not such a form is enough; an inflected one may stand beside
                // it.
                ownWordUsesAll = ownWordUsesAll || !inflected;
            }
        }
        if (pairs > 1) problems.push_back(row + std::to_string(pairs) + " word-and-inflection pairs");
        if (usesAll && !ownWordUsesAll) problems.push_back(row + "the word using every letter is only an -ed or -ing form");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, DictionaryTakesEverySpellingAndNoSlur) {
    const auto dictionary = Dictionary();
    std::vector<std::string> problems;
    for (const auto& root : ReadList("blocklist.txt")) {
        // The blocked word is checked with its inflections, since blocking the root alone would
        // still let a plural through.
        std::set<std::string> forms = Inflections(root);
        forms.insert(root);
        for (const auto& form : forms) {
            if (dictionary.count(form)) problems.push_back("blocked '" + root + "' is accepted as '" + form + "'");
        }
    }
    // (American, British) spellings of everyday words: a player may type either.
    const std::vector<std::pair<std::string, std::string>> spellings = {
        {"color", "colour"},     {"favor", "favour"},       {"center", "centre"},  {"gray", "grey"},
        {"theater", "theatre"},  {"meter", "metre"},        {"tire", "tyre"},      {"realize", "realise"},
        {"organize", "organise"}, {"modeled", "modelled"}, {"fueled", "fuelled"},    {"learned", "learnt"},
        {"dreamed", "dreamt"},   {"spelled", "spelt"},      {"aging", "ageing"},   {"labor", "labour"},
        {"humor", "humour"},     {"odor", "odour"},         {"harbor", "harbour"}, {"honor", "honour"},
        {"plow", "plough"},      {"mold", "mould"},         {"check", "cheque"},   {"fiber", "fibre"},
    };
    for (const auto& [american, british] : spellings) {
        // Complains where the American spelling is accepted and the British one is not. A pair of
        // which neither is accepted is left alone.
        if (dictionary.count(american) && !dictionary.count(british)) problems.push_back(british + " is refused but " + american + " accepted");
    }
    const auto twoLetter = ReadList("two_letter.txt");
    const auto everyday = ReadList("everyday.txt");
    for (const auto& word : everyday) {
        if (!dictionary.count(word)) problems.push_back("everyday word '" + word + "' is refused");
    }
    for (const auto& word : dictionary) {
        // A two-letter dictionary word has to be vouched for by one of the two lists, because at
        // that length a slip of the finger easily passes for a word.
        if (word.size() == 2 && !twoLetter.count(word) && !everyday.count(word)) problems.push_back("'" + word + "' reads as a typo");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// Words, answers and hints are parallel comma-separated lists joined by position. A comma inside a
// hint would therefore split it and shows up as a wrong number of hints.
TEST(ContentTest, EveryChallengeHasCoveredWordsAndCleanHints) {
    SQLite::Database db(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT id, word, answer, hint, wordcompleted, Letters FROM dailychallengeword ORDER BY id");
    // A clue says what the word means: no notes on how it is used, no gloss cut short.
    const std::regex usageNote("^(Used |Primarily |An? (informal|colloquial|slang|archaic|formal) term|Informal |Slang |(A )?Quantifier\\b)",
                               std::regex::icase);
    // Matches a last character that is a digit, or a last word from the list. The word boundary
    // keeps "sofa" from matching for its final a.
    const std::regex looseEnd("(\\d|\\b(a|an|and|as|at|by|for|from|in|into|of|on|or|the|to|with|equal|than|who|which|that|is|are|was|has|toward|towards|about|like))$",
                              std::regex::icase);
    const auto unfit = UnfitWords();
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
        // A fresh challenge holds the text "0" here, unlike the career table, whose column of the
        // same name starts empty.
        if (query.getColumn(4).getString() != "0") problems.push_back(row + "wordcompleted must be 0");
        for (size_t i = 0; i < words.size(); ++i) {
            const auto& word = words[i];
            if (!AllIn(word, 'A', 'Z') || word.size() < 3 || word.size() > 6) problems.push_back(row + "bad word '" + word + "'");
            if (!Spells(letters, word)) problems.push_back(row + word + " is not covered by Letters");
            if (unfit.count(Lower(word))) problems.push_back(row + word + " is on a list of words never asked for");
            // The loop still runs when the counts differ, so the index is checked before reading
            // answers, and likewise for hints below.
            if (i < answers.size() && !answers[i].empty()) problems.push_back(row + word + " has a bought answer");
            if (i < hints.size()) {
                const std::string& hint = hints[i];
                if (hint.size() < 3) problems.push_back(row + "hint of " + word + " is empty");
                // Searches anywhere, even inside another word: for ART, the hint "Party" is
                // refused.
                if (Lower(hint).find(Lower(word)) != std::string::npos) {
                    problems.push_back(row + "hint '" + hint + "' gives away " + word);
                }
                for (const auto& stem : Stems(word)) {
                    // Stems count at the start of a word, whatever follows: the stem "gold" of
                    // GOLDEN is found in "Goldsmith".
                    if (HasWordStart(hint, stem, false)) problems.push_back(row + "hint '" + hint + "' shows the stem " + stem);
                }
                for (const auto& other : words) {
                    // Other answers count only as whole words, so "tender" is allowed in a hint
                    // while TEN is on the same board.
                    if (other != word && HasWordStart(hint, Lower(other), true)) {
                        problems.push_back(row + "hint '" + hint + "' of " + word + " holds the answer " + other);
                    }
                }
                if (std::regex_search(hint, usageNote)) problems.push_back(row + "hint '" + hint + "' is a usage note");
                if (std::regex_search(hint, looseEnd)) problems.push_back(row + "hint '" + hint + "' stops inside a phrase");
            }
        }
    }
    // Ids begin at 1, where task numbers begin at 0.
    for (int id = 1; id <= kChallengeCount; ++id) {
        if (!seen.count(id)) problems.push_back("challenge " + std::to_string(id) + " is missing");
    }
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST(ContentTest, EveryChallengeBoardIsACleanCrossword) {
    SQLite::Database db(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT id, word, arrangement FROM dailychallengeword ORDER BY id");
    std::vector<std::string> problems;
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        const std::string words = query.getColumn(1).getString();
        const std::string arrangement = query.getColumn(2).getString();
        const std::string row = "challenge " + std::to_string(id) + " " + arrangement + ": ";
        std::vector<CrossedWord> layout;
        std::string why;
        // Fills the layout from the stored text, or says in why it could not. The checks below
        // need a layout, so a failed row is skipped after its message.
        if (!CrosswordsAlgorithm::ParseArrangement(arrangement, layout, why)) {
            problems.push_back(row + "does not load: " + why);
            continue;
        }
        // The board's word order is the record's, so the hints line up with the board's words.
        if (CrosswordsAlgorithm::GetWords(arrangement) != words) problems.push_back(row + "its words are not " + words);
        // Ids 1-10 have three words, 11-30 four, 31-45 five and 46-54 six: a word left off the board shows here.
        const size_t expected = id <= 10 ? 3 : id <= 30 ? 4 : id <= 45 ? 5 : 6;
        if (layout.size() != expected) problems.push_back(row + std::to_string(layout.size()) + " words on the board");
        // An empty text means no fault was found; otherwise it is the description that goes into
        // the message.
        if (std::string fault = CrosswordsAlgorithm::LayoutFault(layout); !fault.empty()) problems.push_back(row + fault);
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
        // wlen repeats the word's length in its own column, so the two have to be kept in step
        // when a word changes.
        if (query.getColumn(2).getInt() != static_cast<int>(word.size())) problems.push_back(row + "wlen does not match");
        if (query.getColumn(3).getInt() != 0) problems.push_back(row + "isrewarded must be 0");
        // Gaps between ids are allowed. An id below 1 is reported without being added to the set.
        if (id < 1 || !ids.insert(id).second) problems.push_back(row + "id must be unique and positive");
        if (!words.insert(word).second) problems.push_back(row + "listed twice");
    }
    // The checks above look at rows, so an empty or cut-off table would pass them; this lower
    // bound catches that.
    EXPECT_GT(words.size(), 10000u);
    SQLite::Statement searched(db, "SELECT COUNT(*) FROM searchedwords");
    // COUNT returns one row even for an empty table, so a failure here means the query itself did
    // not run as expected.
    ASSERT_TRUE(searched.executeStep());
    if (searched.getColumn(0).getInt() != 0) problems.push_back("searchedwords must ship empty");
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The meanings the definition card shows: for dictionary words only, short, plain text, and nearly every answer.
TEST(ContentTest, DefinitionsAreShortPlainAndCoverTheAnswers) {
    SQLite::Database db(DataPath("Dictionary.db"), SQLite::OPEN_READONLY);
    std::set<std::string> dictionary;
    for (SQLite::Statement q(db, "SELECT word FROM allwords"); q.executeStep();) dictionary.insert(q.getColumn(0).getString());
    const std::set<std::string> kinds = {"noun", "verb", "adjective", "adverb"};
    std::vector<std::string> problems;
    std::map<std::string, int> rowsPerWord;
    SQLite::Statement q(db, "SELECT word, pos, baseform, sense1, sense2 FROM definitions");
    while (q.executeStep()) {
        const std::string word = q.getColumn(0).getString();
        const std::string row = "definition of '" + word + "': ";
        if (!dictionary.count(word)) problems.push_back(row + "not a dictionary word");
        // The names must match one of the four exactly; a capital or an abbreviation is refused.
        if (!kinds.count(q.getColumn(1).getString())) problems.push_back(row + "unknown part of speech");
        const std::string base = q.getColumn(2).getString();
        // The base form may be empty, as for a word that is its own base. If given, it must be a
        // different word in lower case.
        if (base == word || (!base.empty() && !AllIn(base, 'a', 'z'))) problems.push_back(row + "bad base form " + base);
        // Columns 3 and 4 are sense1 and sense2. The first must hold at least 3 characters and the
        // second may be empty, but the limits on length and characters apply to both.
        for (int c : {3, 4}) {
            const std::string sense = q.getColumn(c).getString();
            if (c == 3 && sense.size() < 3) problems.push_back(row + "no first sense");
            // The card lays out rich text: a stray bracket would start a tag.
            if (sense.size() > 120 || sense.find_first_of("<>\n") != std::string::npos)
                problems.push_back(row + "sense too long or not plain: " + sense);
        }
        // Each row stands for one part of speech, so the number of rows for a word is what the
        // limit of two is held against.
        ++rowsPerWord[word];
    }
    for (const auto& [word, n] : rowsPerWord)
        if (n > 2) problems.push_back(word + ": more than two parts of speech");

    SQLite::Database levels(DataPath("WordLevel.db"), SQLite::OPEN_READONLY);
    // Sets, so an answer used in several tasks counts once in the share of missing meanings.
    std::set<std::string> answers, missing;
    for (SQLite::Statement t(levels, "SELECT words FROM levelwords"); t.executeStep();)
        for (const std::string& w : Split(t.getColumn(0).getString(), ';')) answers.insert(Lower(w));
    // Fewer than one answer in fifty may lack a meaning: with 1000 answers, 19 missing give 950
    // and pass, while 20 give 1000 and fail. Without any answers the comparison is 0 < 0 and fails
    // too.
    for (const std::string& w : answers)
        if (!rowsPerWord.count(w)) missing.insert(w);
    // WordNet leaves out the little words (the, and, from); everything else must have a meaning.
    EXPECT_LT(missing.size() * 50, answers.size()) << missing.size() << " answers without a meaning";
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
