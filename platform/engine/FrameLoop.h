// FrameLoop: runs the engine's frames at the pace of a clock.
//
// Stepped (headless runs, screenshots, tests): every frame is one fixed step of game time and nothing
// waits. Paced (a window): a frame's step is the real time since the previous frame, clamped to
// Time::maximumDeltaTime, so slow frames do not slow the game down and a stall neither jumps it nor
// makes frames race to catch up; frames are capped at the target rate (vsync, when the renderer has
// it, paces them further). A hidden or minimised window pauses the game (the application-pause
// notices), runs no frame and sleeps; an unfocused one keeps playing at a lower rate.
#pragma once

#include <cstdint>
#include <optional>

namespace wl {

// Where the loop reads the time and waits; steady and real in the game, scripted in tests.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds on a monotonic clock.
    virtual double Now() = 0;
    virtual void SleepUntil(double seconds) = 0;
};

// The process's steady clock.
class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void SleepUntil(double seconds) override;
};

struct FramePacing {
    bool paced = true;                      // false: fixed steps of frameSeconds, no waiting
    double frameSeconds = 1.0 / 60;         // the target rate
    double unfocusedFrameSeconds = 1.0 / 30;
    bool vsync = false;                     // presenting waits for the display
    double hiddenPollSeconds = 0.05;        // how often a hidden game looks for the window coming back
};

class FrameLoop {
public:
    FrameLoop(FrameClock& clock, FramePacing pacing);

    // One turn of the loop: a frame, or (window hidden) a sleep. True when a frame ran.
    bool Step();

    // Unscaled game seconds the loop has run.
    double elapsed() const { return elapsed_; }
    bool paused() const { return paused_; }

    // Start-up figures, in seconds of the clock after `start` (default: when the loop was made): the
    // end of the first frame that drew a built scene, and of the first one that accepts input (a built
    // scene, no scene load pending before or after it).
    void MeasureFrom(double start) { start_ = start; }
    std::optional<double> firstDrawn() const { return firstDrawn_; }
    std::optional<double> firstInputReady() const { return firstInputReady_; }

private:
    void Pause(bool paused);
    void RunFrame(float dt, double realtime);  // realtime < 0: the engine counts it from the steps

    FrameClock& clock_;
    FramePacing pacing_;
    double elapsed_ = 0;
    bool paused_ = false;
    bool havePrevious_ = false;
    double previous_ = 0;  // start of the previous frame
    double due_ = 0;       // the earliest start of the next frame
    double origin_ = 0;    // the clock when the loop began: realtimeSinceStartup counts from here
    double start_ = 0;
    std::optional<double> firstDrawn_, firstInputReady_;
};

}  // namespace wl
