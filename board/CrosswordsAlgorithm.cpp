// The crossword board's layout generator, arrangement text, tiles and the steps the challenge flow asks of it.
#include "board/CrosswordsAlgorithm.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "board/WordsEffects.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefinitionCard.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

// Builds a crossword from a word list or a saved text, draws it as tiles and tracks which words
// are found. Awake fills CrToShow by reading or generating, then DrawGameTileSet derives
// tileslist, with one tile per cell, and data, with one entry per word holding its tiles in letter
// order. The play methods find words by their index in data, and a tile at a crossing belongs to
// two entries. RefreshPresses has to follow a change of iscompleted, because the buttons do not
// watch it.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}


// A whole decimal integer (surrounding blanks allowed), or false.
bool ParseInt(const std::string& text, int& value) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return false;
    const char* first = text.data() + b;
    if (*first == '+') ++first;
    auto [end, error] = std::from_chars(first, text.data() + e, value);
    // Both tests are needed: "12x" converts without an error but stops at the x. The value may
    // already be overwritten when the answer is false, so callers use it only after true.
    return error == std::errc() && end == text.data() + e;
}

// Fisher-Yates from the back, drawing from the engine's generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    // A list of n items takes n - 1 draws and an empty or single one takes none. Adding or
    // removing a shuffle therefore shifts the numbers drawn after it.
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Random::Range(0, n);
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        --n;
    }
}

Direction Across(Direction d) { return d == Direction::Horizontal ? Direction::Vertical : Direction::Horizontal; }

struct Pass {
    std::vector<CrossedWord> best;
    float bestScore = std::numeric_limits<float>::max();
    int bestMinX = 0, bestMinY = 0;
};

// One pass: an attempt per word, longest first on even attempts and shuffled on odd ones.
Pass RunPass(const std::vector<std::string>& words) {
    // The work lists hold pointers into this vector, so it must neither grow nor be reordered
    // while attempts run.
    std::vector<CrossedWord> all;
    all.reserve(words.size());
    for (const std::string& w : words) all.emplace_back(w, "");
    Pass pass;
    int bestCount = 0;
    // There are as many attempts as words, so an empty list skips the loop and work.front() always
    // has a word to return.
    for (size_t attempt = 0; attempt < all.size(); ++attempt) {
        std::vector<const CrossedWord*> work;
        for (const CrossedWord& w : all) work.push_back(&w);
        if (attempt % 2 == 1) {
            Shuffle(work);
        } else {
            // Sorting upwards and then reversing puts the longest first and also turns equal
            // lengths round: CAT, DOG, HOUSE becomes HOUSE, DOG, CAT. Even attempts share this
            // order and differ only through the random draws below.
            std::stable_sort(work.begin(), work.end(),
                             [](const CrossedWord* a, const CrossedWord* b) { return a->CompareTo(b) < 0; });
            std::reverse(work.begin(), work.end());
        }
        // The opening word keeps its default horizontal direction, and the bounds count it from 0,
        // 0, so five letters give a maxX of 4.
        std::vector<CrossedWord> placed{*work.front()};
        work.erase(work.begin());
        int minX = 0, minY = 0, maxX = placed.front().Size() - 1, maxY = 0;

        // The budget is the square of the words still to place, 25 rounds for 5 words. Skipped
        // rounds count too, so the loop ends even when the remaining words fit nowhere.
        const size_t limit = work.size() * work.size();
        size_t index = 0;
        // A word that found no place stays without one until another word is placed: a failed try draws no
        // random number, so it is skipped rather than tried again on the same board.
        int version = 0;
        // This list runs parallel to work and must lose the same element whenever a word is
        // placed. The value -1 matches no version, so each word gets a first try.
        std::vector<int> failedAt(work.size(), -1);
        for (size_t iteration = 0; iteration < limit && !work.empty(); ++iteration) {
            if (failedAt[index] == version) {
                index = (index + 1) % work.size();
                continue;
            }
            // The candidate is a copy because its tile and direction are overwritten during the
            // search, while the words in `all` are needed unchanged by later attempts.
            CrossedWord cand = *work[index];
            float bestValue = std::numeric_limits<float>::max();
            bool found = false;
            Tile bestStart;
            Direction bestDirection = Direction::Horizontal;
            for (const CrossedWord& p : placed) {
                cand.WordDirection = Across(p.WordDirection);
                // The tiles of p.SimilarLetterTiles(cand), list by list, without building the lists.
                for (int k = 0; k < cand.Size(); ++k) {
                    for (int i = 0; i < p.Size(); ++i) {
                        if (p.Word[static_cast<size_t>(i)] != cand.Word[static_cast<size_t>(k)]) continue;
                        const Tile t = p.TileAtWordPosition(i);
                        // The start is moved back by k so that letter k lands on t. Crossing a
                        // horizontal word at (3, 0) with letter 2 starts the vertical candidate at
                        // (3, -2), and its third letter falls on row 0.
                        cand.StartingPosition =
                            p.WordDirection == Direction::Horizontal ? Tile(t.X, t.Y - k) : Tile(t.X - k, t.Y);
                        int score = 0;
                        bool rejected = false;
                        for (const CrossedWord& q : placed) {
                            // The candidate is checked against every placed word, not just the one
                            // it crosses, since it may run into or alongside another. A single
                            // refusal discards the position, whatever score was collected before
                            // it.
                            const int r = q.CanAccept(cand);
                            if (r == -1) {
                                rejected = true;
                                break;
                            }
                            score += r;
                        }
                        if (rejected || score <= 0) continue;
                        // Lower is better. Each score point weighs 100 while the draw adds at most
                        // 10, so a score of 2, near -200, beats a score of 1, near -100, and
                        // chance decides only between equal scores.
                        const float value = static_cast<float>(Random::Range(0, 10) - 100 * score);
                        if (value < bestValue) {
                            bestValue = value;
                            bestStart = cand.StartingPosition;
                            bestDirection = cand.WordDirection;
                            found = true;
                        }
                    }
                }
            }
            if (!found) {
                failedAt[index] = version;
                index = (index + 1) % work.size();
                continue;
            }
            // A new version makes the earlier failures stale, so words that found no place are
            // tried again against the larger board.
            ++version;
            cand.StartingPosition = bestStart;
            cand.WordDirection = bestDirection;
            placed.push_back(cand);
            // Later candidates meet the placed words in a new order, which varies both the draws
            // they receive and which of two equal values is seen first. The reference taken next
            // is to cand, so the shuffle does not disturb it.
            Shuffle(placed);
            const Tile& s = cand.StartingPosition;
            minX = std::min(minX, s.X);
            minY = std::min(minY, s.Y);
            // Only the axis the word runs along needs its length; on the other axis the start is
            // also the end. The start alone is enough for both minimums because words extend
            // towards larger coordinates here.
            if (cand.WordDirection == Direction::Horizontal) {
                maxX = std::max(maxX, s.X + cand.Size() - 1);
                maxY = std::max(maxY, s.Y);
            } else {
                maxX = std::max(maxX, s.X);
                maxY = std::max(maxY, s.Y + cand.Size() - 1);
            }
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(index));
            failedAt.erase(failedAt.begin() + static_cast<std::ptrdiff_t>(index));
            // After the erase the index already points at the following word, so it is not
            // advanced. The modulo wraps it when the last one was removed, and the check avoids a
            // division by zero on an empty list.
            if (!work.empty()) index %= work.size();
        }
        // The spans count steps between cells rather than cells: 5 columns by 4 rows give 4 and 3,
        // and so a diagonal of 5.
        const float dx = static_cast<float>(maxX - minX), dy = static_cast<float>(maxY - minY);
        const float diagonal = std::sqrt(dy * dy + dx * dx);
        // The count is taken before `placed` may be moved into the result.
        const int count = static_cast<int>(placed.size());
        if (CrosswordsAlgorithm::ImprovesOn(count, diagonal, bestCount, pass.bestScore)) {
            pass.best = std::move(placed);
            pass.bestScore = diagonal;
            bestCount = count;
            pass.bestMinX = minX;
            pass.bestMinY = minY;
        }
    }
    // To the stored convention: rows grow upwards and the layout touches X = 0 and Y = 0.
    for (CrossedWord& w : pass.best) {
        w.StartingPosition.X -= pass.bestMinX;
        // Subtracting from the minimum flips the axis and puts the top row at 0 with the others
        // below zero. With a minimum of -2, a start at row 1 becomes -3. From here on a vertical
        // word covers Y - i, not Y + i.
        w.StartingPosition.Y = pass.bestMinY - w.StartingPosition.Y;
    }
    return pass;
}

Image* TileImage(const Ref<GameObject>& go) { return go ? go->GetComponent<Image>() : nullptr; }

}  // namespace

// Empty pieces are kept, so the result has one piece more than there are separators: "a,,b" gives
// three, a trailing separator adds an empty last one, and empty text gives one empty piece.
// Callers may therefore read the first piece without checking.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// ---- layout

CrosswordsAlgorithm::Layout CrosswordsAlgorithm::Generate(const std::vector<std::string>& words, float size,
                                                           int tryCouns) {
    // Passes run until one places every word within `size`, or the passes run out. The board keeps the
    // best pass of them all (more words placed, then the smaller diagonal): a later pass that drops a word
    // must not throw away a full layout found before it.
    Layout layout;
    // The limit is tested at the end of the body, so one pass runs even when tryCouns is zero or
    // negative.
    for (int passes = 1;; ++passes) {
        Pass pass = RunPass(words);
        // With no words no attempt runs and bestScore is still the largest float, so an empty
        // result is given a diagonal of 0 instead.
        const float diagonal = pass.best.empty() ? 0 : pass.bestScore;
        const bool better = passes == 1 || pass.best.size() > layout.words.size() ||
                            (pass.best.size() == layout.words.size() && diagonal < layout.diagonal);
        if (better) {
            layout.words = std::move(pass.best);
            layout.diagonal = diagonal;
        }
        layout.passes = passes;
        // This looks at the best layout kept so far, not at the pass just run, so a weaker last
        // pass cannot hide a finished one.
        const bool all = layout.words.size() == words.size();
        if ((all && layout.diagonal <= size) || passes >= tryCouns) break;
    }
    return layout;
}

// CrToShow can end up with fewer words than were asked for, because the best partial layout is
// used once the passes run out. The log line shows it, for example 9/10 followed by the diagonal.
void CrosswordsAlgorithm::GenerateCrossWords() {
    Layout layout = Generate(words, size, tryCouns);
    tryCount = 0;
    CrToShow = std::move(layout.words);
    std::ostringstream line;
    line << CrToShow.size() << "/" << words.size() << " size: " << layout.diagonal;
    Debug::Log(line.str());
}

void CrosswordsAlgorithm::textToSave(std::string value) {
    textToSave_ = std::move(value);
    textToSaveList_.clear();
    // Without this return, splitting empty text would yield one empty piece and leave a lone ":"
    // in the list. Otherwise each piece gets its separator back, so "A:B" is listed as "A:" and
    // "B:".
    if (textToSave_.empty()) return;
    for (std::string& piece : SplitList(textToSave_, ':')) textToSaveList_.push_back(piece + ":");
}

// Reading is all or nothing: the first bad entry sets `why`, empties `out` and ends the work.
// Empty text fails as well, since it splits into one entry with a single field. On success `why`
// is left as it was.
bool CrosswordsAlgorithm::ParseArrangement(const std::string& text, std::vector<CrossedWord>& out, std::string& why) {
    out.clear();
    const auto entries = SplitList(text, ':');
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto fields = SplitList(entries[i], ',');
        const std::string where = "entry " + std::to_string(i + 1) + " \"" + entries[i] + "\"";
        if (fields.size() != 5) {
            why = where + " has " + std::to_string(fields.size()) + " fields, not 5";
        } else if (fields[0].empty()) {
            why = where + " has no word";
        } else {
            CrossedWord word(fields[0], fields[1]);
            // A board is a few dozen cells across; a position far beyond that is damage, and one near the ends of
            // int would overflow when the word's cells are counted from it.
            constexpr int kFarthest = 10000;
            if (!ParseInt(fields[2], word.StartingPosition.X) || !ParseInt(fields[3], word.StartingPosition.Y)) {
                why = where + " has a position that is not a whole number";
            } else if (word.StartingPosition.X < -kFarthest || word.StartingPosition.X > kFarthest ||
                       word.StartingPosition.Y < -kFarthest || word.StartingPosition.Y > kFarthest) {
                why = where + " has a position beyond " + std::to_string(kFarthest) + " cells";
            } else {
                word.WordDirection = fields[4] == "Horizontal" ? Direction::Horizontal : Direction::Vertical;
                out.push_back(std::move(word));
                // A good entry skips the shared failure exit below, which the branches that set
                // `why` fall through to.
                continue;
            }
        }
        out.clear();
        return false;
    }
    return true;
}

// A failed read leaves CrToShow empty, because ParseArrangement clears it, so no half-read layout
// remains.
bool CrosswordsAlgorithm::LoadString() {
    std::string why;
    if (ParseArrangement(textToSave_, CrToShow, why)) return true;
    Debug::LogError("CrosswordsAlgorithm: the arrangement cannot be read (" + why + "); no board is drawn");
    return false;
}

// This writes the form ParseArrangement reads, such as "CAT,,0,0,Horizontal" for a word without a
// clue. Nothing is escaped, so a word or clue must not contain a comma or a colon.
std::string CrosswordsAlgorithm::ArrangementText(const std::vector<CrossedWord>& layout) {
    std::string text;
    for (const CrossedWord& w : layout) {
        if (!text.empty()) text += ":";
        text += w.Word + "," + w.Clue + "," + std::to_string(w.StartingPosition.X) + "," +
                std::to_string(w.StartingPosition.Y) + "," +
                (w.WordDirection == Direction::Horizontal ? "Horizontal" : "Vertical");
    }
    return text;
}

// Returns an empty string for a sound layout and otherwise describes the first fault met. The cell
// map is filled first, and the later checks for touching letters and for linked words read from
// it.
std::string CrosswordsAlgorithm::LayoutFault(const std::vector<CrossedWord>& layout) {
    struct Cell {
        char letter = 0;
        std::vector<size_t> words;
    };
    std::map<std::pair<int, int>, Cell> cells;
    auto cellOf = [](const CrossedWord& w, int i) {
        const Tile& s = w.StartingPosition;
        // Stored rows grow upwards, so a vertical word runs down from its start: begun at Y = 0,
        // its third letter is at -2.
        return w.WordDirection == Direction::Horizontal ? std::pair{s.X + i, s.Y} : std::pair{s.X, s.Y - i};
    };
    int minX = std::numeric_limits<int>::max(), maxY = std::numeric_limits<int>::min();
    for (size_t n = 0; n < layout.size(); ++n) {
        const CrossedWord& w = layout[n];
        for (int i = 0; i < w.Size(); ++i) {
            const auto at = cellOf(w, i);
            minX = std::min(minX, at.first);
            maxY = std::max(maxY, at.second);
            Cell& cell = cells[at];
            const char letter = w.Word[static_cast<size_t>(i)];
            // Two words may share a cell only with the same letter and in different directions;
            // the loop below catches the second case, where one word lies along another.
            if (cell.letter && cell.letter != letter) return w.Word + " disagrees with another word at one cell";
            for (size_t other : cell.words)
                if (layout[other].WordDirection == w.WordDirection) return w.Word + " overlaps " + layout[other].Word;
            cell.letter = letter;
            cell.words.push_back(n);
        }
    }
    // An empty layout has no fault, and it must leave before the bounds test because minX and maxY
    // still hold their extreme starting values.
    if (layout.empty()) return {};
    if (minX != 0 || maxY != 0) return "the layout is not against X = 0 and Y = 0";
    // Two letters side by side are neighbours in one word, or they touch.
    for (const auto& [at, cell] : cells) {
        // Looking only right and down meets each neighbouring pair once, as the left or upper cell
        // of a pair does the asking.
        for (const auto& next : {std::pair{at.first + 1, at.second}, std::pair{at.first, at.second - 1}}) {
            auto it = cells.find(next);
            if (it == cells.end()) continue;
            const Direction along = next.first != at.first ? Direction::Horizontal : Direction::Vertical;
            bool neighbours = false;
            // Sharing a word is not enough; that word must also run along the line joining the two
            // cells.
            for (size_t a : cell.words)
                for (size_t b : it->second.words) neighbours = neighbours || (a == b && layout[a].WordDirection == along);
            if (!neighbours) {
                const std::string one = layout[cell.words.front()].Word, two = layout[it->second.words.front()].Word;
                return "letters of " + one + " and " + two + " touch";
            }
        }
    }
    // Every word reaches the first through crossings.
    std::vector<bool> reached(layout.size(), false);
    // The search spreads from word 0 through every cell's word list. A word is marked as it is
    // queued, so it enters the queue only once even when several words cross it.
    std::vector<size_t> todo{0};
    reached[0] = true;
    while (!todo.empty()) {
        const size_t n = todo.back();
        todo.pop_back();
        for (int i = 0; i < layout[n].Size(); ++i)
            for (size_t other : cells[cellOf(layout[n], i)].words)
                if (!reached[other]) {
                    reached[other] = true;
                    todo.push_back(other);
                }
    }
    for (size_t n = 0; n < layout.size(); ++n)
        if (!reached[n]) return layout[n].Word + " crosses no word of the rest";
    return {};
}

// Only the first field of each entry is used and nothing is validated:
// "CAT,,0,0,Horizontal:TEN,,2,0,Vertical" gives "CAT,TEN".
std::string CrosswordsAlgorithm::GetWords(const std::string& arrangement) {
    std::string list;
    const auto entries = SplitList(arrangement, ':');
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) list += ",";
        list += SplitList(entries[i], ',')[0];
    }
    return list;
}

// ---- the tiles

void CrosswordsAlgorithm::Awake() {
    isDBUpdateMode = false;
    if (UserPrefs::deviceIsIphoneX() && !debugMode && GridParent) {
        GridParent->SetLocalScale({0.85f, 0.85f, 0.85f});
        if (RectTransform* rect = GridParent->AsRect()) rect->SetAnchoredPosition({0, 205});
    }
    // A saved arrangement takes precedence over generating. When it cannot be read, nothing is
    // drawn, rather than a different board being generated in its place.
    if (!textToSave_.empty()) {
        if (!LoadString()) return;
    } else {
        GenerateCrossWords();
    }
    DrawGameTileSet();
}

Text* CrosswordsAlgorithm::TileText(GameObject* tileObject) {
    // Letters stay inactive until they are revealed, so the search has to include inactive
    // children, which is what `true` asks for.
    return tileObject ? tileObject->GetComponentInChildren<Text>(true) : nullptr;
}

void CrosswordsAlgorithm::DrawGameTileSet() {
    // Drawing again replaces the whole board: the old tiles are destroyed and the found marks kept
    // in data are lost with them.
    for (const Ref<GameObject>& t : tileslist)
        if (t) Destroy(t.Get());
    tileslist.clear();
    data.clear();
    if (!GridParent || !tile) {
        Debug::LogError("CrosswordsAlgorithm: no grid parent or tile template; no board is drawn");
        return;
    }
    const float cs = static_cast<float>(cellSize);
    auto letterAt = [cs](const CrossedWord& w, int i) {
        const Tile& s = w.StartingPosition;
        return w.WordDirection == Direction::Horizontal ? Vector2{cs * static_cast<float>(s.X + i), cs * static_cast<float>(s.Y)}
                                                        : Vector2{cs * static_cast<float>(s.X), cs * static_cast<float>(s.Y - i)};
    };
    // Starting from 0 is enough because the stored layout touches X = 0 on its left and Y = 0 at
    // its top.
    float maxPX = 0, minPY = 0;
    for (const CrossedWord& w : CrToShow)
        for (int i = 0; i < w.Size(); ++i) {
            const Vector2 p = letterAt(w, i);
            maxPX = std::max(maxPX, p.x);
            minPY = std::min(minPY, p.y);
        }
    // Half the extent centres the board on its parent. With cells of 100, 5 columns by 4 rows give
    // (200, -150), so the top left cell lands at (-200, 150).
    const Vector2 offset{maxPX / 2, minPY / 2};

    data.resize(CrToShow.size());
    for (size_t i = 0; i < CrToShow.size(); ++i) {
        const CrossedWord& w = CrToShow[i];
        data[i].word = w.Word;
        for (int j = 0; j < w.Size(); ++j) {
            const Vector2 at = letterAt(w, j) - offset;
            GameObject* made = nullptr;
            for (const Ref<GameObject>& t : tileslist) {
                const Vector2 there = t->rectTransform()->anchoredPosition();
                // A cell that already has a tile is reused, so CAT and TEN crossing at the T make
                // 5 tiles, with one listed under both words. Exact comparison works because the
                // same cell goes through the same arithmetic each time.
                if (there.x == at.x && there.y == at.y) {
                    made = t.Get();
                    break;
                }
            }
            if (!made) {
                made = Instantiate(tile, GridParent.Get());
                made->transform()->SetAsFirstSibling();
                made->transform()->SetLocalScale({1, 1, 1});
                made->rectTransform()->SetSizeDelta({cs, cs});
                made->rectTransform()->SetAnchoredPosition(at);
                if (Text* text = TileText(made)) {
                    text->SetText(Upper(std::string(1, w.Word[static_cast<size_t>(j)])));
                    text->gameObject()->SetActive(debugMode);
                }
                if (auto* press = made->GetComponent<Button>()) {
                    // The listener stays on the button after this call, so it holds Refs and tests
                    // that the board and the tile still exist before using them.
                    Ref<CrosswordsAlgorithm> self(this);
                    Ref<GameObject> tileRef(made);
                    press->onClick.AddListener([self, tileRef] {
                        if (self && tileRef) self->OpenMeaningOn(tileRef.Get());
                    });
                }
                tileslist.emplace_back(made);
            }
            data[i].wordTiles.emplace_back(made);
        }
    }
    // The presses can be refreshed only once every word has its tiles; no word is completed yet,
    // so all the buttons start disabled.
    if (!data.empty()) HighlightWord(data[0].word);
    RefreshPresses();
    ResizeGrid();
}

void CrosswordsAlgorithm::ResizeGrid() {
    if (tileslist.empty() || !GridParent || debugMode) return;
    Vector2 first = tileslist.front()->rectTransform()->anchoredPosition();
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (const Ref<GameObject>& t : tileslist) {
        const Vector2 p = t->rectTransform()->anchoredPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    RectTransform* parent = GridParent->AsRect();
    RectTransform* root = GridParent->root()->AsRect();
    if (!parent || !root) return;
    const float cs = static_cast<float>(cellSize);
    const float H = parent->rect().height, W = root->rect().width;
    // Positions are tile centres, so one cell is added to each span. Centres from -200 to 200 with
    // cells of 100 are 500 wide; a width of 1000 allows 2, and if the height allows 1.5, the scale
    // becomes 1.47. It can exceed 1, so small boards are enlarged.
    const float k = std::min(W / (maxX - minX + cs), H / (maxY - minY + cs)) * 0.98f;
    GridParent->SetLocalScale({k, k, k});
}

// ---- play

std::string CrosswordsAlgorithm::CheckCurrentWord(const std::string& word) {
    for (size_t i = 0; i < data.size(); ++i) {
        // Only the board's word is raised to capitals here, so the argument must arrive in
        // capitals to match.
        if (Upper(data[i].word) != word) continue;
        if (data[i].iscompleted) return "Already:-1";
        data[i].iscompleted = true;
        RefreshPresses();
        // The reply joins a verdict and an index into data, such as "Founded:2"; the other two
        // verdicts carry -1. The completed mark is set first, so the same word gets "Already" next
        // time.
        return "Founded:" + std::to_string(i);
    }
    return "NO:-1";
}

int CrosswordsAlgorithm::GetWordIndex(const std::string& word) const {
    const std::string upper = Upper(word);
    for (size_t i = 0; i < data.size(); ++i)
        if (Upper(data[i].word) == upper) return static_cast<int>(i);
    // An unknown word gives 0, the same answer as the first word, so this cannot be used to test
    // whether a word is on the board.
    return 0;
}

void CrosswordsAlgorithm::ChangeFontOutline(Text* text, Color overlayColor, float overlaySize) {
    if (!text) return;
    text->SetMaterialColor("_UnderlayColor", overlayColor);
    text->SetMaterialFloat("_UnderlayDilate", overlaySize);
}

void CrosswordsAlgorithm::HighlightWord(const std::string& word) {
    // A word that is not on the board leaves the highlight on entry 0.
    currentHighlitedWord = 0;
    const std::string upper = Upper(word);
    for (size_t i = 0; i < data.size(); ++i)
        for (const Ref<GameObject>& t : data[i].wordTiles) {
            if (Upper(data[i].word) == upper) currentHighlitedWord = static_cast<int>(i);
            if (Image* image = TileImage(t)) image->color = NormalColor;
        }
    if (data.empty()) return;
    const auto& tiles = data[static_cast<size_t>(currentHighlitedWord)].wordTiles;
    // Letters bought for this word before (also before a restart) show again.
    if (!UserPrefs::dailChallengeGetHintIndex.empty()) {
        for (const std::string& piece : SplitList(UserPrefs::dailChallengeGetHintIndex, ',')) {
            int p = 0;
            // The numbers are letter positions in the highlighted word. Pieces that are not
            // numbers or lie beyond its length are passed over, and the rest still apply.
            if (!ParseInt(piece, p) || p < 0 || p >= static_cast<int>(tiles.size())) continue;
            Text* text = TileText(tiles[static_cast<size_t>(p)].Get());
            // A letter already showing keeps its colours, so one solved through a crossing word is
            // not repainted as a bought one.
            if (!text || text->gameObject()->activeSelf()) continue;
            text->gameObject()->SetActive(true);
            text->color = colorOnGetAnswer;
            ChangeFontOutline(text, outlineColorOnGetAns, 0.9f);
        }
    }
    // Highlighting waits until every tile is back to normal, because a crossing tile would
    // otherwise be reset again by the other word's turn.
    for (const Ref<GameObject>& t : tiles)
        if (Image* image = TileImage(t)) image->color = highlightColor;
}

// Besides answering, this reveals the first hidden letter of the highlighted word and appends its
// position to the saved hint list. With letters 0 and 2 showing, it uncovers 1 and adds "1". False
// means there was nothing left to reveal.
bool CrosswordsAlgorithm::isAnswerAvailable() {
    if (data.empty()) return false;
    const auto& tiles = data[static_cast<size_t>(currentHighlitedWord)].wordTiles;
    for (size_t j = 0; j < tiles.size(); ++j) {
        Text* text = TileText(tiles[j].Get());
        if (!text || text->gameObject()->activeSelf()) continue;
        std::string& list = UserPrefs::dailChallengeGetHintIndex;
        if (!list.empty()) list += ',';
        list += std::to_string(j);
        text->color = colorOnGetAnswer;
        ChangeFontOutline(text, outlineColorOnGetAns, 0.9f);
        text->gameObject()->SetActive(true);
        return true;
    }
    return false;
}

// This only looks and changes nothing, unlike isAnswerAvailable. Tiles without a text are passed
// over and so count as filled.
bool CrosswordsAlgorithm::isAnswerMaxLimitReach() const {
    if (data.empty()) return false;  // no board: no word to fill
    for (const Ref<GameObject>& t : data[static_cast<size_t>(currentHighlitedWord)].wordTiles) {
        Text* text = TileText(t.Get());
        if (text && !text->gameObject()->activeSelf()) return false;
    }
    return true;
}

void CrosswordsAlgorithm::ShowSolved(GameObject* tileObject, bool showText) {
    if (!tileObject) return;
    Text* text = TileText(tileObject);
    if (text) {
        // Without showText a hidden letter stays hidden but already takes its solved colours,
        // ready for when it is activated.
        if (showText) text->gameObject()->SetActive(true);
        text->color = CorrectWordColor;
        ChangeFontOutline(text, outlineColorCorrectFill, 0.2f);
    }
    if (Image* image = tileObject->GetComponent<Image>(); image && !highlightedSprite.empty())
        image->SetSprite(highlightedSprite);
}

void CrosswordsAlgorithm::ShowTextOnWordTile(int index, bool playEffect) {
    if (index < 0 || index >= static_cast<int>(data.size())) {
        Debug::LogError("CrosswordsAlgorithm: no word " + std::to_string(index) + " on the board");
        return;
    }
    const auto& tiles = data[static_cast<size_t>(index)].wordTiles;
    for (const Ref<GameObject>& t : tiles) ShowSolved(t.Get(), !playEffect);
    if (!playEffect) return;
    // The letters of the current word fly into the tiles and show them as they land.
    std::vector<Transform*> targets;
    // A missing tile keeps its place as a null entry, so target positions still match letter
    // positions.
    for (const Ref<GameObject>& t : tiles) targets.push_back(t ? t->transform() : nullptr);
    if (WordsEffects* effects = FindObjectOfType<WordsEffects>()) {
        effects->ShowEffect(targets, "");
    } else {
        // With no WordsEffects object in the scene there is nothing to reveal the letters, so they
        // are shown directly.
        for (const Ref<GameObject>& t : tiles) ShowSolved(t.Get(), true);
    }
}

void CrosswordsAlgorithm::ShowTextOnWordTile(const std::string& word) {
    const std::string upper = Upper(word);
    // Every entry with this word is shown and marked, whereas CheckCurrentWord stops at the first.
    // An unknown word changes nothing.
    for (size_t i = 0; i < data.size(); ++i) {
        if (Upper(data[i].word) != upper || data[i].wordTiles.empty()) continue;
        ShowTextOnWordTile(static_cast<int>(i), false);
        // A word found before a restart counts as found, so spelling it again is no new find.
        data[i].iscompleted = true;
    }
    RefreshPresses();
}

void CrosswordsAlgorithm::RefreshPresses() {
    for (const Ref<GameObject>& t : tileslist) {
        auto* press = t ? t->GetComponent<Button>() : nullptr;
        if (!press) continue;
        bool found = false;
        for (const WordData& d : data)
            found = found || (d.iscompleted && std::find(d.wordTiles.begin(), d.wordTiles.end(), t) != d.wordTiles.end());
        press->SetInteractable(found);
    }
}

void CrosswordsAlgorithm::OpenMeaningOn(GameObject* tileObject) {
    // A crossing tile belongs to two words: the one found first is the one meant.
    for (const WordData& d : data)
        for (const Ref<GameObject>& t : d.wordTiles)
            if (d.iscompleted && t.Get() == tileObject) {
                // Words are searched in data order, so when both words through a tile are
                // completed, the one with the lower index opens. A tile without a completed word
                // opens nothing.
                DefinitionCard::Open(d.word);
                return;
            }
}

void CrosswordsAlgorithm::ShowTextOnAllWordTileWithEffect(std::function<void()> onDone) {
    StartCoroutine(RevealAll(std::move(onDone)));
}

Routine CrosswordsAlgorithm::RevealAll(std::function<void()> onDone) {
    for (size_t i = 0; i < data.size(); ++i) {
        // The tile list is copied because data may be rebuilt while the routine is suspended,
        // which would invalidate a reference into it.
        const auto tiles = data[i].wordTiles;
        for (const Ref<GameObject>& t : tiles) {
            if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONAPPEAR);
            ShowSolved(t.Get(), true);
            // Every letter takes 0.35 seconds and every word one pause more, so a word of 4
            // letters lasts 1.75. A crossing tile takes its turn in both words.
            co_await WaitForSeconds{0.35f};
        }
        co_await WaitForSeconds{0.35f};
    }
    // The callback comes after the last pause, and it also runs when the board has no words.
    if (onDone) onDone();
}

int CrosswordsAlgorithm::SolvedWordAt(Vector2 screenPoint) const {
    const Vector2 at = EventSystem::ScreenToCanvas(screenPoint);
    for (size_t i = 0; i < data.size(); ++i) {
        // Unfinished words are skipped, so a point on their tiles gives -1 unless a completed word
        // crosses there. Where two completed words cross, the lower index is returned.
        if (!data[i].iscompleted) continue;
        for (const Ref<GameObject>& t : data[i].wordTiles)
            if (t && t->rectTransform()->ContainsWorldPoint(at)) return static_cast<int>(i);
    }
    return -1;
}
