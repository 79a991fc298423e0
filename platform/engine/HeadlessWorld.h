// A headless world for tests and tools: a clean engine on construction and destruction, a clock
// that moves only when stepped, and a fixed seed.
#pragma once

#include <cstdint>

namespace wl {

class HeadlessWorld {
public:
    explicit HeadlessWorld(uint64_t seed = 12345);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // One frame of dt seconds.
    void Step(float dt = kFrameTime);
    // Frames of frameTime seconds until `seconds` of game time have passed (at least one frame).
    void RunFor(float seconds, float frameTime = kFrameTime);
    // Frames until pred() holds or maxSeconds pass; returns whether it held.
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds, float frameTime = kFrameTime) {
        float t = 0;
        while (!pred()) {
            if (t >= maxSeconds) return false;
            Step(frameTime);
            t += frameTime;
        }
        return true;
    }
    // Back to a fresh start: every object, routine, call, tween, event listener and static.
    void Reset();

    static constexpr float kFrameTime = 1.0f / 60.0f;

private:
    uint64_t seed_;
};

}  // namespace wl
