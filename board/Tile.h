// Tile: one cell of a crossword layout, a column and a row.
#pragma once

#include <cstdint>

class Tile {
public:
    int32_t X = 0;
    int32_t Y = 0;

    Tile() = default;
    Tile(int32_t x, int32_t y) : X(x), Y(y) {}

    bool Equals(const Tile& other) const { return X == other.X && Y == other.Y; }
    bool operator==(const Tile& other) const { return Equals(other); }
    int32_t GetHashCode() const { return X ^ Y; }
};
