// Game time of the engine: advanced only by Engine::Frame, so tests control it completely.
#pragma once

#include <cstdint>

namespace wl {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static uint64_t frameCount() { return frameCount_; }
    // Real seconds since the engine started: the wall clock in a window (it runs on while the game is
    // paused), the sum of the steps in headless runs and tests.
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Longest frame step taken at once; longer gaps are clamped so a stall does not jump the game.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double fixedTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
};

}  // namespace wl
