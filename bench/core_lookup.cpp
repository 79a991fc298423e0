// Cost of checking one spelled word (dictionary plus already-found look-ups), with and without the indexes, and of one save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/DataService.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/Stores.h"

namespace fs = std::filesystem;

namespace {

// Times two look-ups of one word through DataService, and one UserPrefs save, against files in a
// fresh temporary folder. CheckOneWord gets its service from PlayerDictionary, which prepares the
// database file first and opens the measured service last. Each benchmark declares the folder
// before whatever uses it, so the folder is removed after them.
struct TempDir {
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "wl-bench-core-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the writable buffer; on failure it
        // returns null and path stays empty.
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A player's copy of the shipped dictionary with a long history of found words.
std::unique_ptr<DataService> PlayerDictionary(const TempDir& dir, bool withIndex) {
    wl::Debug::SetConsoleEnabled(false);
    // Set before the first DataService is built, because the database is opened by path in this
    // same folder below.
    wl::Application::SetPersistentDataPath(dir.path.string());
    { DataService deploy("Dictionary.db", false); }
    auto db = wl::SqlDatabase::Open(dir.path / "Dictionary.db");
    if (!withIndex) {
        // Without these indexes SQLite has to scan the tables to match a word.
        db->Execute("DROP INDEX IF EXISTS allwords_word");
        db->Execute("DROP INDEX IF EXISTS searchedwords_word");
    }
    // Fills the found-words table with the 500 lowest ids, so the second look-up has rows to
    // search.
    db->Execute("INSERT INTO searchedwords (id, word) SELECT id, word FROM allwords ORDER BY id LIMIT 500");
    return std::make_unique<DataService>("Dictionary.db", false);
}

void CheckOneWord(benchmark::State& state, bool withIndex) {
    TempDir dir;
    auto service = PlayerDictionary(dir, withIndex);
    const std::string word = "stone";
    for (auto _ : state) {
        auto found = service->SearchFormDictionary(word);
        auto already = service->SearchFromAlreadyCompleted(word);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(already);
    }
    // A miss would time a different case, so the run is marked as failed if the word is absent.
    if (!service->SearchFormDictionary(word)) state.SkipWithError("the word is not in the shipped dictionary");
}

void BM_SpelledWordLookup_WithIndex(benchmark::State& state) { CheckOneWord(state, true); }
void BM_SpelledWordLookup_WithoutIndex(benchmark::State& state) { CheckOneWord(state, false); }

void BM_UserPrefsSave(benchmark::State& state) {
    TempDir dir;
    wl::Debug::SetConsoleEnabled(false);
    wl::Stores::Open(dir.path);
    UserPrefs::Load();
    UserPrefs::allNewWords = std::vector<std::string>{"TEA", "SEA", "EAT"};
    UserPrefs::dailyChallengeCompletedWords = {"stone", "notes", "tones"};
    int coins = 0;
    for (auto _ : state) {
        UserPrefs::TotalCoins = ++coins;  // a real change, so there is a save to hand to the writer
        UserPrefs::Save();
    }
    // Closed before dir goes out of scope and deletes the folder.
    wl::Stores::Close();
}

}  // namespace

BENCHMARK(BM_SpelledWordLookup_WithIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpelledWordLookup_WithoutIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserPrefsSave)->Unit(benchmark::kMicrosecond);
