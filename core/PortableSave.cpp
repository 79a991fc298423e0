// PortableSave: writes the state out as JSON, and reads a save back only once every part of it checks out.
#include "core/PortableSave.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "core/DataService.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/Stores.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::uintmax_t kLargestFile = 16u << 20;  // far above any real save; a bigger file is not one
// Upper bound that the ranges table in Checker::Store sets for the counters of answers,
// auto-completes, hints and the challenge index.
constexpr int kMostOf = 1000000;

// The cast to unsigned char matters here and in Lower: toupper and tolower are undefined for
// negative values, which a plain char can hold for bytes past ASCII.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Splits without dropping anything: "a;;b" gives "a", "" and "b", and an empty text gives one
// empty piece. The result therefore has one piece more than there are separators and is never
// empty, so callers use Blank to skip the gaps.
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// True for an empty text and for one made only of spaces and semicolons, such as "; ;", meaning a
// list column that holds no entry.
bool Blank(const std::string& s) { return s.find_first_not_of(" ;") == std::string::npos; }

// Written next to the target and renamed over it, so a failed write never leaves half a save.
std::string WriteFile(const fs::path& file, const std::string& text) {
    // An empty return value means success and any other text is the reason for the failure; Export
    // relies on this. An error from creating the folder is not checked here, because opening the
    // stream below then fails and reports it.
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // concat appends to the whole name, so "save.json" becomes "save.json.writing" in the same
    // folder. Staying in that folder keeps the rename within one file system.
    const fs::path temp = fs::path(file).concat(".writing");
    {
        // The inner block closes the stream before the rename. The flush pushes buffered bytes out
        // first, so that a full disk shows in the stream's state while the target is still
        // untouched.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return "it could not be written there";
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return ec.message();
    }
    return "";
}

// UTC time as digits with a T and a Z, 16 characters for a four-digit year. It has no colons,
// which Windows forbids in file names, and names built from it sort by time.
std::string TimeStamp() {
    const wl::DateTime now = wl::Clock::UtcNow();
    char out[32];
    std::snprintf(out, sizeof out, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return out;
}

// Builds the whole save in memory. When a database cannot be read it fills error and returns an
// incomplete object, so the caller must test error before using the result.
json StateOf(DataService& words, DataService& dictionary, std::string& error) {
    json root = json::object();
    root["format"] = PortableSave::kFormat;
    root["version"] = PortableSave::kVersion;
    root["game"] = wl::Application::version();
    root["exported"] = wl::Clock::UtcNow().ToRoundTrip();
    // The stores return JSON text; parsing it nests the entries as real objects instead of as one
    // escaped string.
    root["settings"] = json::parse(wl::Stores::Settings().EntriesJson());
    root["prefs"] = json::parse(wl::Stores::EnginePrefs().EntriesJson());
    auto tasks = words.AllLevels();
    auto found = dictionary.AllSearchedWords();
    if (!tasks || !found) {
        error = "the puzzle databases could not be read";
        return root;
    }
    json career = json::array();
    for (const levelwords& t : *tasks) {
        // A task without found words, bought letters or the completed flag is left out, so the
        // career list may be much shorter than the task table. Checker::Career accordingly does
        // not ask for every task.
        if (Blank(t.wordcompleted) && Blank(t.answer) && !t.isCompleted) continue;
        career.push_back({{"levelno", t.levelno},
                          {"wordcompleted", t.wordcompleted},
                          {"answer", t.answer},
                          {"isCompleted", t.isCompleted}});
    }
    root["career"] = std::move(career);
    json history = json::array();
    for (const searchedwords& w : *found) history.push_back({{"id", w.id}, {"word", w.word}});
    root["foundWords"] = std::move(history);
    return root;
}

// Everything wrong with a save, each named by where it is; the tasks and found words it would put in place.
class Checker {
public:
    // Reads each task's answers once, keyed by levelno. If the task table cannot be read the map
    // stays empty, and Check refuses the save for that reason.
    Checker(DataService& words, DataService& dictionary) : dictionary_(dictionary) {
        if (auto all = words.AllLevels())
            for (const levelwords& t : *all) answers_[t.levelno] = t.GetWords();
    }

    // The save is acceptable only if this is empty after Check. The other results may be partly
    // filled, or hold rejected rows, when it is not, so Import reads them only after testing this
    // list.
    std::vector<std::string> problems;
    std::vector<levelwords> tasks;
    std::vector<searchedwords> found;
    std::string settingsText, prefsText;

    // A wrong format or version ends the check at once, since the rest could not be interpreted.
    // The four sections after that all run even when one fails, so a single refusal can list
    // faults from every part.
    void Check(const json& root) {
        if (!root.is_object()) return Fail("", "is not a JSON object");
        if (!root.contains("format") || root["format"] != PortableSave::kFormat)
            return Fail("format", std::string("is not \"") + PortableSave::kFormat + "\": this is no Wordloom save");
        // A missing version becomes a JSON null, which is not an integer, so absence and a wrong
        // type give the same message.
        const json& version = root.value("version", json());
        if (!version.is_number_integer()) return Fail("version", "must be a whole number");
        if (version.get<int>() > PortableSave::kVersion)
            return Fail("version", std::to_string(version.get<int>()) +
                                       " is from a newer Wordloom; this one reads saves of version " +
                                       std::to_string(PortableSave::kVersion));
        if (version.get<int>() < 1) return Fail("version", "must be 1 or more");
        // Must come before the sections: the level ranges and the answer checks are derived from
        // this map.
        if (answers_.empty()) return Fail("", "cannot be checked: the puzzle databases could not be read");
        settingsText = Store(root, "settings", true);
        prefsText = Store(root, "prefs", false);
        // A save without this list, or without foundWords, counts as having an empty one, whereas
        // settings and prefs are required.
        Career(root.value("career", json::array()));
        FoundWords(root.value("foundWords", json::array()));
    }

private:
    void Fail(const std::string& where, const std::string& what) {
        problems.push_back(where.empty() ? "the file " + what : where + " " + what);
    }

    // Letters only, and at least one. The word is lowered before the look-up, so "Cat" and "CAT"
    // are both looked up as "cat".
    bool IsWord(const std::string& word) {
        if (word.empty()) return false;
        for (char c : word)
            if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        return dictionary_.SearchFormDictionary(Lower(word)).has_value();
    }

    // One store's entries: each a single typed value, the game's own keys of their type and in their range.
    std::string Store(const json& root, const char* name, bool game) {
        const std::string where = name;
        if (!root.contains(name) || !root[name].is_object()) {
            Fail(where, "must be an object of typed entries");
            return "";
        }
        const json& entries = root[name];
        std::vector<std::string> found;
        // Running the real replace on a throwaway store applies the same form rules as the later
        // import without touching the live one. Returning on failure also protects the loop below,
        // which takes the first member of each entry without testing that there is one.
        wl::SettingsStore scratch;  // in memory only: the check of every entry's form
        if (!scratch.ReplaceEntries(entries.dump(), &found)) {
            for (const std::string& f : found) problems.push_back(where + ": " + f);
            return "";
        }
        // The engine's preferences are checked for form only; key, type and range rules apply to
        // the game's own settings.
        if (!game) return entries.dump();
        struct Range {
            long long least, most;
        };
        // Rebuilt on each call, unlike the static flags, because two limits depend on the number
        // of tasks. With 30 tasks playingLevel may be 0 to 29, while UnlockedLevels may reach 30.
        const std::map<std::string, Range> ranges = {
            {"TotalCoins", {0, UserPrefs::kMostCoins}},
            {"pendingTaskReward", {0, UserPrefs::kMostCoins}},
            {"playingLevel", {0, static_cast<long long>(answers_.size()) - 1}},
            {"UnlockedLevels", {0, static_cast<long long>(answers_.size())}},
            {"totalAnswerCount", {0, kMostOf}},
            {"totalAutoCompleteCount", {0, kMostOf}},
            {"totalHintCount", {0, kMostOf}},
            {"newWordsCount", {0, 10000}},
            {"BonusWordCount", {0, 10000}},
            {"dailyChallengeWordsCount", {0, 10000}},
            {"dailyChallengeIndex", {0, kMostOf}},
            {"TextSize", {0, UserPrefs::kLargestTextSize}},
        };
        static const std::set<std::string> flags = {"Music", "Sound", "isFirstlaunch", "HighContrast",
                                                    "ReducedMotion", "ShapeFeedback"};
        for (auto& [key, entry] : entries.items()) {
            const std::string at = where + "." + key;
            // An entry is an object whose member name is its type, for example {"int": 5}: the key
            // gives "int" and the value gives 5. Keys that match none of the rules below are
            // accepted as they are.
            const std::string type = entry.begin().key();
            if (auto r = ranges.find(key); r != ranges.end()) {
                if (type != "int") {
                    Fail(at, "must be a whole number");
                    continue;
                }
                const long long v = entry.begin().value().get<long long>();
                if (v < r->second.least || v > r->second.most)
                    Fail(at, std::to_string(v) + " is out of range (" + std::to_string(r->second.least) + " to " +
                                 std::to_string(r->second.most) + ")");
            } else if (flags.count(key) && type != "bool") {
                Fail(at, "must be true or false");
            } else if (key.rfind("newWord", 0) == 0 || key.rfind("DailyChallenge", 0) == 0) {
                // "newWord" has 7 characters and "DailyChallenge" has 14, and the first letter
                // tells which prefix matched. "newWord3" is longer than 7 and has a digit at
                // position 7, so it is a word slot. The length test comes first so that the
                // position read exists.
                const bool list = key.size() > (key[0] == 'n' ? 7u : 14u) &&
                                  std::isdigit(static_cast<unsigned char>(key[key[0] == 'n' ? 7 : 14]));
                if (!list) continue;  // "DailyChallenge" alone is the challenge's timer
                if (type != "string") {
                    Fail(at, "must be a word");
                    continue;
                }
                const std::string word = entry.begin().value().get<std::string>();
                // A slot may be unfilled, either with the marker or with an empty text; anything
                // else must be in the dictionary.
                if (word != UserPrefs::EmptyBonusSlot && !word.empty() && !IsWord(word))
                    Fail(at, "\"" + word + "\" is not a word of the dictionary");
            }
        }
        return entries.dump();
    }

    void Career(const json& career) {
        if (!career.is_array()) return Fail("career", "must be a list of tasks");
        std::set<int> seen;
        for (size_t i = 0; i < career.size(); ++i) {
            const json& t = career[i];
            const std::string at = "career[" + std::to_string(i) + "]";
            // Every member is type-checked before the typed reads below, since nlohmann's get
            // throws on a mismatched type. A faulty task is skipped with continue, so the
            // remaining ones are still checked.
            if (!t.is_object() || !t.value("levelno", json()).is_number_integer() ||
                !t.value("wordcompleted", json()).is_string() || !t.value("answer", json()).is_string() ||
                !t.value("isCompleted", json()).is_boolean()) {
                Fail(at, "must have a whole levelno, the texts wordcompleted and answer, and isCompleted true or false");
                continue;
            }
            levelwords row;
            row.levelno = t["levelno"].get<int>();
            row.wordcompleted = t["wordcompleted"].get<std::string>();
            row.answer = t["answer"].get<std::string>();
            row.isCompleted = t["isCompleted"].get<bool>();
            auto task = answers_.find(row.levelno);
            if (task == answers_.end()) {
                Fail(at, "task " + std::to_string(row.levelno) + " does not exist");
                continue;
            }
            if (!seen.insert(row.levelno).second) Fail(at, "task " + std::to_string(row.levelno) + " is listed twice");
            // Both sides are compared in upper case, so the letter case of a saved word does not
            // matter. Blank pieces, as left by a trailing semicolon, are ignored.
            std::set<std::string> answers;
            for (const std::string& w : task->second) answers.insert(Upper(w));
            for (const std::string& w : Pieces(row.wordcompleted, ';'))
                if (!Blank(w) && !answers.count(Upper(w)))
                    Fail(at, "\"" + w + "\" is not an answer of task " + std::to_string(row.levelno));
            // Here empty pieces count, because the position of a piece matters: "CA;;D" is three
            // pieces, which fits a task with three answers but not one with two. A blank text is
            // exempt, since Pieces would still return at least one piece for it.
            const auto bought = Pieces(row.answer, ';');
            if (!Blank(row.answer) && bought.size() > task->second.size())
                Fail(at, "buys letters for more answers than task " + std::to_string(row.levelno) + " has");
            tasks.push_back(std::move(row));
        }
    }

    // Follows the same pattern as Career: a malformed item is reported and skipped, while one with
    // a bad id or word is reported and still collected, which is harmless because any problem
    // stops the import.
    void FoundWords(const json& list) {
        if (!list.is_array()) return Fail("foundWords", "must be a list of words");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& w = list[i];
            const std::string at = "foundWords[" + std::to_string(i) + "]";
            if (!w.is_object() || !w.value("id", json()).is_number_integer() || !w.value("word", json()).is_string()) {
                Fail(at, "must have a whole id and a word");
                continue;
            }
            searchedwords s{w["id"].get<int>(), w["word"].get<std::string>()};
            if (s.id < 0) Fail(at, "id must not be negative");
            if (!IsWord(s.word)) Fail(at, "\"" + s.word + "\" is not a word of the dictionary");
            found.push_back(std::move(s));
        }
    }

    // Held by reference, so the dictionary service must outlive the checker; Import uses it only
    // within its own call.
    DataService& dictionary_;
    std::map<int, std::vector<std::string>> answers_;
};

}  // namespace

// A failure to create the folder is not reported here; it surfaces when a file is written to or
// read from the returned path.
fs::path PortableSave::SavesFolder() {
    fs::path folder = fs::path(wl::Application::persistentDataPath()) / "Saves";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

fs::path PortableSave::PanelFile() { return SavesFolder() / "wordloom-save.json"; }

PortableSave::Result PortableSave::Export(const fs::path& file, DataService& words, DataService& dictionary) {
    Result r;
    std::string error;
    json state = StateOf(words, dictionary, error);
    // Text is written as UTF-8 rather than escaped, and the replace handler substitutes invalid
    // bytes, where the default handler would throw and lose the whole export.
    if (error.empty()) error = WriteFile(file, state.dump(1, '\t', false, json::error_handler_t::replace) + "\n");
    r.ok = error.empty();
    r.message = r.ok ? "Your game is saved to " + file.string() + "."
                     : "Your game could not be saved to " + file.string() + ": " + error + ".";
    wl::Debug::Log("PortableSave: " + r.message);
    return r;
}

PortableSave::Result PortableSave::Import(const fs::path& file, DataService& words, DataService& dictionary) {
    Result r;
    const std::string name = file.string();
    // Builds the refusal from r, so r.problems has to be filled before the call. It leaves r.ok
    // false and is used only before any database or store is written.
    auto refuse = [&](const std::string& why) {
        r.message = "The save " + name + " was not loaded: " + why;
        if (!r.problems.empty()) {
            r.message += ":";
            for (const std::string& p : r.problems) r.message += "\n  - " + p;
        }
        r.message += r.problems.empty() ? ". Nothing was changed." : "\nNothing was changed.";
        wl::Debug::LogWarning("PortableSave: " + r.message);
        return r;
    };
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return refuse("it cannot be read (" + ec.message() + ")");
    // Tested on the reported size, before the content is read into memory.
    if (size > kLargestFile) return refuse("it is far too large to be a save");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file gets past this test and is refused by
    // the parser below.
    if (!in) return refuse("it cannot be read");
    json root;
    try {
        root = json::parse(text.str());
    } catch (const json::exception& e) {  // a number past a double's range is an out_of_range, not a parse_error
        return refuse(std::string("it is not JSON (") + e.what() + ")");
    }

    Checker check(words, dictionary);
    check.Check(root);
    if (!check.problems.empty()) {
        r.problems = check.problems;
        return refuse(std::to_string(r.problems.size()) + (r.problems.size() == 1 ? " thing is wrong" : " things are wrong"));
    }

    // The state it replaces is kept first: without a backup nothing changes.
    const fs::path backup = SavesFolder() / ("before-import-" + TimeStamp() + ".json");
    // Export also serves as the backup writer, so the backup has the normal save format and can
    // itself be imported.
    if (Result kept = Export(backup, words, dictionary); !kept.ok) return refuse("the current game could not be kept as a backup");
    // The databases are written before the two stores, so a failure here returns while the
    // settings and preferences are still the old ones. The message then points the player to the
    // backup.
    if (!words.ReplacePlayerProgress(check.tasks) || !dictionary.ReplaceSearchedWords(check.found)) {
        r.backup = backup.string();
        r.message = "The save " + name + " could not be written into the puzzle databases; your game before it is in " +
                    r.backup + ".";
        wl::Debug::LogError("PortableSave: " + r.message);
        return r;
    }
    // Both texts were already accepted by a scratch store in Checker::Store, and they replace the
    // live entries in memory before the flush.
    wl::Stores::Settings().ReplaceEntries(check.settingsText);
    wl::Stores::EnginePrefs().ReplaceEntries(check.prefsText);
    const bool saved = wl::Stores::Settings().Flush() && wl::Stores::EnginePrefs().Flush();
    // False when a flush failed, although the imported state is already in place by then; unlike a
    // refusal, this result does not mean that nothing changed.
    r.ok = saved;
    r.backup = backup.string();
    r.message = saved ? "The save " + name + " is loaded. Your game before it is kept in " + r.backup + "."
                      : "The save " + name + " is loaded but could not be written to the disk yet.";
    wl::Debug::Log("PortableSave: " + r.message);
    return r;
}
