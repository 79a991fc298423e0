// The layout geometry of one word: covered tiles, letters on tiles and the fit of a candidate beside it.
#include "board/CrossedWord.h"

#include <cstdlib>
#include <stdexcept>

// Answers geometric questions about one placed word, with all coordinates counted from
// StartingPosition along WordDirection. isWordOverTile is the base test: LetterOnTile relies on it
// before indexing the word, and CanAccept uses both to judge a crossing. None of the methods
// changes the word, so a candidate can be moved and asked about again freely.
bool CrossedWord::isWordOverTile(const Tile& t) const {
    const Tile& s = StartingPosition;
    switch (WordDirection) {
        case Direction::Horizontal: return t.Y == s.Y && s.X <= t.X && t.X < s.X + Size();
        case Direction::Vertical: return t.X == s.X && s.Y <= t.Y && t.Y < s.Y + Size();
    }
    return false;
}

char CrossedWord::LetterOnTile(const Tile& t) const {
    if (!isWordOverTile(t)) return '0';
    const int i = WordDirection == Direction::Horizontal ? t.X - StartingPosition.X : t.Y - StartingPosition.Y;
    return Word[static_cast<size_t>(i)];
}

Tile CrossedWord::TileAtWordPosition(int pos) const {
    if (pos < 0 || pos >= Size()) throw std::out_of_range("pos");
    switch (WordDirection) {
        case Direction::Horizontal: return {StartingPosition.X + pos, StartingPosition.Y};
        case Direction::Vertical: return {StartingPosition.X, StartingPosition.Y + pos};
    }
    throw std::logic_error("This Word has no direction");
}

std::vector<std::vector<Tile>> CrossedWord::SimilarLetterTiles(const CrossedWord& c) const {
    // The outer list keeps one entry for each letter of c, empty when this word lacks that letter.
    std::vector<std::vector<Tile>> lists(c.Word.size());
    for (size_t k = 0; k < c.Word.size(); ++k)
        for (int i = 0; i < Size(); ++i)
            if (Word[static_cast<size_t>(i)] == c.Word[k]) lists[k].push_back(TileAtWordPosition(i));
    return lists;
}

int CrossedWord::CanAccept(const CrossedWord& c) const {
    const CrossedWord& q = *this;
    const Tile& qs = q.StartingPosition;
    const Tile& cs = c.StartingPosition;
    const int dx = std::abs(cs.X - qs.X);
    const int dy = std::abs(cs.Y - qs.Y);
    const int Lq = q.Size();
    const int Lc = c.Size();
    const bool qH = q.WordDirection == Direction::Horizontal, qV = q.WordDirection == Direction::Vertical;
    const bool cH = c.WordDirection == Direction::Horizontal, cV = c.WordDirection == Direction::Vertical;
    // The lengths serve as extents on both axes, whatever the direction.
    if (qH && cH && dy > 1) return 0;
    // One free cell must lie between the ends: with this word at X = 5, a candidate of 4 letters
    // at X = 0 ends at 3 and passes, one of 5 letters does not.
    if (dy <= 1 && (cs.X + Lc < qs.X || qs.X + Lq < cs.X)) return 2;
    if (qV && cV && dx > 1) return 0;
    if (dx <= 1 && (cs.Y + Lc < qs.Y || qs.Y + Lq < cs.Y)) return 2;
    if (qH && cV) {
        // The only cell the two can share is where this word's row meets the candidate's column.
        const Tile t{cs.X, qs.Y};
        if (q.isWordOverTile(t) && c.isWordOverTile(t) && q.LetterOnTile(t) == c.LetterOnTile(t)) return 1;
        // The cells just before and after the word count as touching. A word over X 2 to 4 refuses
        // columns 1 and 5 but is neutral to 0 and 6.
        if (!q.isWordOverTile(t) && (t.X < qs.X - 1 || t.X > qs.X + Lq)) return 0;
        return -1;
    }
    if (qV && cH) {
        const Tile t{qs.X, cs.Y};
        if (q.isWordOverTile(t) && c.isWordOverTile(t) && q.LetterOnTile(t) == c.LetterOnTile(t)) return 1;
        if (!q.isWordOverTile(t) && (t.Y < qs.Y - 1 || t.Y > qs.Y + Lq)) return 0;
        return -1;
    }
    return -1;
}

int CrossedWord::CompareTo(const CrossedWord* other) const {
    if (!other) return 1;
    return Size() < other->Size() ? -1 : Size() > other->Size() ? 1 : 0;
}
