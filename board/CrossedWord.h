// CrossedWord: a word of a crossword layout with its first tile and its direction, and the geometry the
// generator asks of it (which tiles it covers, how a candidate fits beside it).
#pragma once

#include <string>
#include <vector>

#include "board/Tile.h"

enum class Direction { Horizontal = 0, Vertical = 1 };

// The geometry works in the generator's model, rows growing downwards: a horizontal word covers (X + i, Y),
// a vertical one (X, Y + i). Stored and drawn layouts have rows growing upwards (see CrosswordsAlgorithm).
class CrossedWord {
public:
    std::string Word;
    std::string Clue;
    Tile StartingPosition;  // owned: a copy gets a tile of its own
    Direction WordDirection = Direction::Horizontal;

    CrossedWord() = default;
    CrossedWord(std::string word, std::string clue) : Word(std::move(word)), Clue(std::move(clue)) {}

    int Size() const { return static_cast<int>(Word.size()); }

    bool isWordOverTile(const Tile& t) const;
    // The letter on t, or '0' when the word does not cover it.
    char LetterOnTile(const Tile& t) const;
    // Throws std::out_of_range for a position outside the word, std::logic_error("This Word has no direction")
    // for a direction that is neither of the two.
    Tile TileAtWordPosition(int pos) const;
    // One list per letter of c: this word's tiles, in letter order, that carry that letter.
    std::vector<std::vector<Tile>> SimilarLetterTiles(const CrossedWord& c) const;
    // How well candidate c fits beside this placed word: -1 forbidden, 0 neutral, 1 a matching crossing,
    // 2 a near but separated neighbour.
    int CanAccept(const CrossedWord& c) const;
    // By length; a missing word sorts first.
    int CompareTo(const CrossedWord* other) const;
};
