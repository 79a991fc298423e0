// The frame loop on a scripted clock: real-time steps with the clamp, the rate cap, the hidden
// window's pause and the fixed steps of off-screen runs.
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Time moves only when the loop sleeps or a frame "works" (the render hook adds its cost).
class ScriptedClock final : public FrameClock {
public:
    double Now() override { return now; }
    void SleepUntil(double seconds) override {
        slept += seconds > now ? seconds - now : 0;
        if (seconds > now) now = seconds;
    }
    double now = 100;
    double slept = 0;
};

class PauseWatcher : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
    std::vector<bool> notices;
};

class FrameLoopTest : public wltest::EngineTest {
protected:
    void SetUp() override {
        Engine::SetRenderHook([this] { clock.now += frameCost; });
    }
    void TearDown() override {
        Engine::SetRenderHook(nullptr);
        Engine::SetInputHook(nullptr);
        EngineTest::TearDown();
    }
    ScriptedClock clock;
    double frameCost = 0;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(FrameLoopTest, GameTimeFollowsTheClockUpToTheClampThenCarriesOnAtNormalSpeed) {
    FrameLoop loop(clock, FramePacing{});
    loop.Step();  // the first frame has nothing before it: one nominal step
    EXPECT_NEAR(Time::deltaTime(), kFrame, 1e-6);

    frameCost = 0.050;  // a slow frame: the next one steps by what it took
    loop.Step();
    double before = Time::timeAsDouble();
    frameCost = 0;
    loop.Step();
    EXPECT_NEAR(Time::deltaTime(), 0.050, 1e-6);
    EXPECT_NEAR(Time::timeAsDouble() - before, 0.050, 1e-6);

    clock.now += 3.0;  // a stall: the game moves by the clamp only, the real clock by all of it
    const double realBefore = Time::realtimeSinceStartup();
    before = Time::timeAsDouble();
    loop.Step();
    EXPECT_NEAR(Time::timeAsDouble() - before, Time::maximumDeltaTime, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), Time::maximumDeltaTime, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup() - realBefore, 3.0, 1e-3);

    // Then frames come at the normal rate, each a normal step: nothing races to make the stall up.
    const double wallBefore = clock.now;
    before = Time::timeAsDouble();
    for (int i = 0; i < 60; ++i) {
        loop.Step();
        EXPECT_NEAR(Time::deltaTime(), kFrame, 1e-6) << "frame " << i;
    }
    EXPECT_NEAR(clock.now - wallBefore, 1.0, 1e-6);
    EXPECT_NEAR(Time::timeAsDouble() - before, 1.0, 1e-4);
}

TEST_F(FrameLoopTest, FramesKeepTheRateWithoutDriftAndTimeScaleStillApplies) {
    FrameLoop loop(clock, FramePacing{});
    frameCost = 0.004;
    const double start = clock.now;
    for (int i = 0; i < 120; ++i) loop.Step();
    EXPECT_NEAR(clock.now - start, 119 * kFrame + 0.004, 1e-6);  // slept the rest of each frame

    Time::SetTimeScale(0.5f);
    loop.Step();
    EXPECT_NEAR(Time::unscaledDeltaTime(), kFrame, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), kFrame / 2, 1e-6);
    Time::SetTimeScale(1);

    Application::SetFocused(false);  // unfocused: it keeps playing, at the lower rate
    loop.Step();
    loop.Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 30, 1e-6);
    Application::SetFocused(true);
}

TEST_F(FrameLoopTest, AHiddenWindowPausesTheGameSleepsAndResumesWithoutAJump) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
    FrameLoop loop(clock, FramePacing{});
    int pumps = 0;
    Engine::SetInputHook([&] { ++pumps; });
    loop.Step();
    loop.Step();
    const uint64_t frames = Time::frameCount();
    const double gameTime = Time::timeAsDouble();
    const double wallBefore = clock.now;

    Application::SetVisible(false);
    pumps = 0;
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(loop.Step());
    EXPECT_TRUE(loop.paused());
    EXPECT_EQ(watcher->notices, std::vector<bool>{true});  // one notice, however long it stays away
    EXPECT_EQ(Time::frameCount(), frames);                   // nothing runs or draws
    EXPECT_EQ(Time::timeAsDouble(), gameTime);
    EXPECT_EQ(pumps, 40);                                    // but the window is still heard
    EXPECT_NEAR(clock.now - wallBefore, 40 * FramePacing{}.hiddenPollSeconds, 1e-6);  // asleep all along

    Application::SetVisible(true);
    EXPECT_TRUE(loop.Step());
    EXPECT_EQ(watcher->notices, (std::vector<bool>{true, false}));
    EXPECT_NEAR(Time::deltaTime(), kFrame, 1e-6);  // the time away is not played
    EXPECT_GE(Time::realtimeSinceStartup(), 2.0f);  // the real clock ran on
}

TEST_F(FrameLoopTest, OffScreenRunsStepAFixedFrameAndNeverWait) {
    FramePacing pacing;
    pacing.paced = false;
    pacing.frameSeconds = 0.1;
    FrameLoop loop(clock, pacing);
    frameCost = 0.5;  // however long a frame takes
    for (int i = 0; i < 10; ++i) loop.Step();
    EXPECT_EQ(clock.slept, 0);
    EXPECT_NEAR(loop.elapsed(), 1.0, 1e-5);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-5);
}

TEST_F(FrameLoopTest, StartupTimesCountFromTheFirstDrawnSceneToTheFirstSettledFrame) {
    SceneManager::RegisterScene("FirstLoopScene", [] { GameObject::Create("Thing"); });
    FramePacing pacing;
    pacing.paced = false;
    FrameLoop loop(clock, pacing);
    loop.MeasureFrom(clock.now - 0.2);  // the process started before the loop
    frameCost = 0.01;
    SceneManager::LoadScene("FirstLoopScene");
    loop.Step();  // builds the scene at its end: nothing of it drawn yet
    EXPECT_FALSE(loop.firstDrawn());
    SceneManager::LoadSceneAsync("FirstLoopScene");  // something still loading: not ready for input
    loop.Step();
    ASSERT_TRUE(loop.firstDrawn());
    EXPECT_NEAR(*loop.firstDrawn(), 0.22, 1e-6);
    EXPECT_FALSE(loop.firstInputReady());
    for (int i = 0; i < 4; ++i) loop.Step();
    ASSERT_TRUE(loop.firstInputReady());
    EXPECT_NEAR(*loop.firstInputReady(), 0.24, 1e-6);  // the load ends with frame 3, frame 4 draws it
}

}  // namespace
