// The global random generator: one seedable stream for the whole game (deterministic in tests).
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace wl {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x5eed5eedULL;

    static void InitState(uint64_t seed);
    // Integers in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Floats in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float value();
    // A point inside (or on) the unit sphere.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();

    static uint32_t NextUInt();
};

}  // namespace wl
