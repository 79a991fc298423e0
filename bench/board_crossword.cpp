// The crossword generator on the challenges' packaged word lists and on 200 letter-set puzzles of 4 to 8 words
// drawn from the dictionary with a fixed seed: time per layout (median and 90th percentile), the share of words
// placed, the share of layouts with every word placed, the density (letters / bounding-box cells), and the
// layouts that break a crossword rule (none allowed).
#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "board/CrosswordsAlgorithm.h"
#include "platform/engine/Random.h"

namespace {

std::string Data(const char* file) { return std::string(WL_SOURCE_DIR) + "/data/" + file; }

// Gives one piece more than there are commas and trims nothing: "A,,B" becomes "A", "" and "B",
// and an empty text gives a single empty piece.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::vector<std::vector<std::string>> PackagedLists() {
    // Opened read-only, so a run cannot change the packaged file. SQLiteCpp throws if it cannot be
    // opened.
    SQLite::Database db(Data("WordLevel.db"), SQLite::OPEN_READONLY);
    // The fixed order matters because LayOut hands out its seeds by position: each list meets the
    // same seeds on every run.
    SQLite::Statement query(db, "SELECT word FROM dailychallengeword ORDER BY id");
    std::vector<std::vector<std::string>> lists;
    while (query.executeStep()) lists.push_back(Split(query.getColumn(0).getString()));
    return lists;
}

// Each letter can be used as often as it occurs in letters. "WARN" spells "RAN" but not "ANNA",
// whose second N takes the count to -1.
bool Spells(const std::string& letters, const std::string& word) {
    std::array<int, 256> have{};
    // Going through unsigned char keeps the index from being negative for bytes above 127.
    for (unsigned char c : letters) ++have[c];
    for (unsigned char c : word)
        if (--have[c] < 0) return false;
    return true;
}

// A base word of 6 or 7 letters and 3 to 7 more words its letters spell, as a challenge's wheel would give.
std::vector<std::vector<std::string>> DrawnLists(int count) {
    SQLite::Database db(Data("Dictionary.db"), SQLite::OPEN_READONLY);
    // The order must be fixed here as well: the random draws below are positions in this list.
    SQLite::Statement query(db, "SELECT word FROM allwords WHERE wlen BETWEEN 3 AND 7 ORDER BY id");
    std::vector<std::string> words;
    while (query.executeStep()) {
        std::string w = query.getColumn(0).getString();
        for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        words.push_back(w);
    }
    // Seeded right before the draws, so every run gets the same puzzles and timings can be
    // compared.
    wl::Random::InitState(20261230);
    std::vector<std::vector<std::string>> lists;
    while (static_cast<int>(lists.size()) < count) {
        // The upper bound of Range is exclusive, so the size of the list is the right limit.
        const std::string& base = words[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(words.size())))];
        // The query lets in words of 3 to 7 letters, so this leaves bases of 6 or 7. A rejected
        // draw adds no list, and the loop simply draws again.
        if (base.size() < 6) continue;
        std::vector<std::string> spelled;
        for (const std::string& w : words)
            if (w != base && Spells(base, w)) spelled.push_back(w);
        // Gives 4 to 8, the base word included.
        const int n = wl::Random::Range(4, 9);
        // The base needs n - 1 companions. Without this check the loop below could search forever
        // for different words that do not exist.
        if (static_cast<int>(spelled.size()) < n - 1) continue;
        std::vector<std::string> list{base};
        std::set<std::string> taken{base};
        while (static_cast<int>(list.size()) < n) {
            const std::string& w = spelled[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(spelled.size())))];
            // The set refuses a word drawn before, so a repeated draw only costs another turn.
            if (taken.insert(w).second) list.push_back(w);
        }
        lists.push_back(list);
    }
    return lists;
}

// The set counts a crossing cell once. RAN across from (0, 0) with ART down from its A fills 5
// cells of a 3 by 3 box, a density of 5/9. The box starts out as the cell (0, 0), so an empty
// layout gives 0 and not a division by zero.
double Density(const std::vector<CrossedWord>& layout) {
    std::set<std::pair<int, int>> cells;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const CrossedWord& w : layout)
        for (int i = 0; i < w.Size(); ++i) {
            const bool across = w.WordDirection == Direction::Horizontal;
            // Words going down run towards smaller Y.
            const int x = w.StartingPosition.X + (across ? i : 0), y = w.StartingPosition.Y - (across ? 0 : i);
            cells.insert({x, y});
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    return static_cast<double>(cells.size()) / ((maxX - minX + 1) * (maxY - minY + 1));
}

// One iteration lays out every list once. The counters come from the clock readings around
// Generate alone, while the benchmark's own time also includes the rule check and the density.
void LayOut(benchmark::State& state, const std::vector<std::vector<std::string>>& lists, float size = 10) {
    std::vector<double> times;
    long placed = 0, total = 0, full = 0, invalid = 0, layouts = 0;
    double density = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        for (const auto& words : lists) {
            // The seed goes up with every layout, so later iterations try other layouts of the
            // same lists, while each call starts again from 1.
            wl::Random::InitState(seed++);
            const auto start = std::chrono::steady_clock::now();
            const auto layout = CrosswordsAlgorithm::Generate(words, size, CrosswordsAlgorithm::kTryCouns);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            placed += static_cast<long>(layout.words.size());
            total += static_cast<long>(words.size());
            full += layout.words.size() == words.size();
            invalid += !CrosswordsAlgorithm::LayoutFault(layout.words).empty();
            density += Density(layout.words);
            ++layouts;
        }
    }
    // The percentiles are read by position, which needs sorted times: of 200 times, the median is
    // at index 100 and the 90th percentile at 180.
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["placed_pct"] = 100.0 * static_cast<double>(placed) / static_cast<double>(total);
    state.counters["full_pct"] = 100.0 * static_cast<double>(full) / static_cast<double>(layouts);
    state.counters["density"] = density / static_cast<double>(layouts);
    state.counters["invalid"] = static_cast<double>(invalid);
    // Set after the counters; it marks the whole benchmark as failed, so a fast but broken layout
    // cannot pass for a good result.
    if (invalid > 0) state.SkipWithError("a layout breaks a crossword rule");
}

const std::vector<std::vector<std::string>>& Drawn() {
    // Built on first use and then shared, so both drawn benchmarks work on the same 200 lists and
    // the slow search runs once, outside the timed loop.
    static const auto lists = DrawnLists(200);
    return lists;
}

void BM_Crossword_PackagedLists(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count.
    static const auto lists = PackagedLists();
    LayOut(state, lists);
}
// With the game's largest diagonal of 10 cells, seven-letter lists of eight words rarely fit, so the generator
// spends all its passes on them; the same lists with room for 14 cells.
void BM_Crossword_DrawnLists(benchmark::State& state) { LayOut(state, Drawn()); }
void BM_Crossword_DrawnLists_Diagonal14(benchmark::State& state) { LayOut(state, Drawn(), 14); }

}  // namespace

BENCHMARK(BM_Crossword_PackagedLists)->Unit(benchmark::kMillisecond);
// The time shown is for a pass over all 200 lists; median_ms is the figure for a single layout.
BENCHMARK(BM_Crossword_DrawnLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crossword_DrawnLists_Diagonal14)->Unit(benchmark::kMillisecond);
