// The headless world of tests.
#include "platform/engine/HeadlessWorld.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace wl {

// Drives the engine by hand: construction and Reset clear it and reseed the random numbers, and
// frames run only on request.
HeadlessWorld::HeadlessWorld(uint64_t seed) : seed_(seed) { Reset(); }

HeadlessWorld::~HeadlessWorld() { Engine::ResetAll(); }

void HeadlessWorld::Reset() {
    Engine::ResetAll();
    Random::InitState(seed_);
}

void HeadlessWorld::Step(float dt) { Engine::Frame(dt); }

void HeadlessWorld::RunFor(float seconds, float frameTime) {
    // Taking off 1e-4 of a frame keeps rounding from adding one: a quotient of 60.00001 gives 60
    // frames, not 61.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
    for (int i = 0; i < frames; ++i) Engine::Frame(frameTime);
}

}  // namespace wl
