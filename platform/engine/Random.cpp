// xoshiro128** behind the global random generator; the mapping to ranges is ours, so sequences
// stay the same across compilers and standard libraries.
#include "platform/engine/Random.h"

#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

// Keeps one generator state for the whole program and turns its 32-bit outputs into integers,
// floats and points. InitState spreads a seed over the four state words, and each draw goes
// through NextUInt, which advances them, so a result depends on how many draws came before it.
struct State {
    uint32_t s[4];
};

State& G() {
    static State state{};
    return state;
}

// Advances x itself, so two calls in a row on the same variable give different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 31; for 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct Seeder {
    Seeder() { Random::InitState(Random::kDefaultSeed); }
} seeder;

StaticReset resetRandom{[] { Random::InitState(Random::kDefaultSeed); }};

}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    auto& g = G();
    g.s[0] = static_cast<uint32_t>(a);
    g.s[1] = static_cast<uint32_t>(a >> 32);
    g.s[2] = static_cast<uint32_t>(b);
    g.s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero forever, since NextUInt updates it only by xor, shift and
    // rotation.
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.s[0] = 1;
}

uint32_t Random::NextUInt() {
    auto& g = G();
    uint32_t* s = g.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span of two ints can reach 4294967295, which overflows int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (0x100000000ULL / span) * span;
    uint64_t r;
    // For span = 10 the limit is 4294967290, so the six draws from there up are thrown away;
    // keeping them would favour remainders 0 to 5.
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Guard the ends against rounding.
    float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces evaluate the draws left to right, so x, y and z take them in a fixed order.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace wl
