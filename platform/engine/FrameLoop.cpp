// FrameLoop: fixed steps or real-time pacing, the hidden window's pause, and the start-up figures.
#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace wl {

double SteadyFrameClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::SleepUntil(double seconds) {
    const auto at = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
    std::this_thread::sleep_until(at);
}

FrameLoop::FrameLoop(FrameClock& clock, FramePacing pacing) : clock_(clock), pacing_(pacing) {
    start_ = origin_ = clock_.Now();
}

void FrameLoop::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Engine::ApplicationPause(paused);
    havePrevious_ = false;  // the time away is no frame's step
}

bool FrameLoop::Step() {
    if (!pacing_.paced) {
        RunFrame(static_cast<float>(pacing_.frameSeconds), -1);
        return true;
    }
    if (!Application::isVisible()) {
        Pause(true);
        clock_.SleepUntil(clock_.Now() + pacing_.hiddenPollSeconds);
        Engine::PumpInput();  // the window coming back arrives as an event
        return false;
    }
    Pause(false);

    const double period =
        Application::isFocused() ? pacing_.frameSeconds : std::max(pacing_.frameSeconds, pacing_.unfocusedFrameSeconds);
    double now = clock_.Now();
    if (havePrevious_ && now < due_) {
        clock_.SleepUntil(due_);
        now = clock_.Now();
    }
    const double real = havePrevious_ ? now - previous_ : period;
    if (pacing_.vsync)
        due_ = now + period * 0.9;  // presenting waits for the display; this only stops one that does not
    else if (!havePrevious_ || now - due_ > period * 0.5)
        due_ = now + period;  // late: the schedule starts again from here, nothing is made up
    else
        due_ += period;
    previous_ = now;
    havePrevious_ = true;

    const float dt = static_cast<float>(std::min(real, static_cast<double>(Time::maximumDeltaTime)));
    RunFrame(dt, now - origin_);
    return true;
}

void FrameLoop::RunFrame(float dt, double realtime) {
    // A scene is built at the end of the frame that asks for it and drawn by the next one. A frame
    // accepts input when it draws a scene and no load was pending before or after it.
    const bool startup = !firstInputReady_;
    const bool drawsScene = startup && !SceneManager::GetActiveScene().name().empty();
    const bool settled = drawsScene && !SceneManager::isLoading();
    if (realtime < 0)
        Engine::Frame(dt);
    else
        Engine::Frame(dt, realtime);
    elapsed_ += dt;
    if (!drawsScene) return;
    const double at = clock_.Now() - start_;
    if (!firstDrawn_) firstDrawn_ = at;
    if (settled && !SceneManager::isLoading()) firstInputReady_ = at;
}

}  // namespace wl
