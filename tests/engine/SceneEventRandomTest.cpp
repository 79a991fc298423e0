// Scene loads with survivors, events, the random generator, tweens and path smoothing.
#include <set>

#include "platform/engine/Path.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Checks scene loading, events, random numbers, tweens, easing curves and path smoothing, each in
// its own small group of tests. The groups that need frames use the engine fixture and move time
// with Step or RunFor; the random, easing and path tests call plain functions and need no world.
// Marker adds one to a static counter when a component is destroyed, which lets the scene test
// tell a destroyed object from a survivor. The counter belongs to the class and not to an
// instance, so a test that reads it must reset it first.
class Marker : public Behaviour {
public:
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

using SceneTest = wltest::EngineTest;

TEST_F(SceneTest, AsyncLoadCompletesOverFramesAndKeepsSurvivors) {
    Marker::destroyed = 0;
    SceneManager::RegisterScene("First", [] { GameObject::Create("FirstThing")->AddComponent<Marker>(); });
    SceneManager::RegisterScene("Second", [] { GameObject::Create("SecondThing"); });
    EXPECT_TRUE(SceneManager::HasScene("Second"));
    EXPECT_FALSE(SceneManager::HasScene("Third"));

    SceneManager::LoadScene("First");
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Marker>();
    // Marks an object that was made while "First" was active, so it would otherwise go when that
    // scene is replaced.
    DontDestroyOnLoad(keeper);

    std::string loadedName;
    // The connection has to stay in a variable: dropping a Connection unsubscribes its listener,
    // as the event test below shows with its scoped one.
    auto conn = SceneManager::sceneLoaded.Subscribe([&](const std::string& n) { loadedName = n; });
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Holds the finished load back. Three frames later the progress still stands at 0.9 and
    // "First" is still the active scene; one step after the release the switch is complete.
    op->allowSceneActivation = false;
    world.Step();
    world.Step();
    world.Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loadedName, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    // Two markers exist, on FirstThing and on Keeper. A count of 1 means the scene's own object
    // was destroyed and the survivor was not.
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
    // Set before the call, because the refused load writes an error to the log.
    expectErrors = true;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("\"Nowhere\" couldn't be loaded"));
}

using EventTest = wltest::EngineTest;

TEST_F(EventTest, ListenersRunInOrderAndMayUnsubscribeInsideACallback) {
    static Event<int> onValue;
    std::vector<std::string> seen;
    // Declared ahead of the subscriptions because the first callback captures first and second by
    // reference and uses them only at dispatch, when both have been assigned.
    Connection first, second, third;
    first = onValue.Subscribe([&](int v) {
        seen.push_back("1:" + std::to_string(v));
        first.Disconnect();
        second.Disconnect();  // a later listener removed mid-dispatch does not run
    });
    second = onValue.Subscribe([&](int v) { seen.push_back("2:" + std::to_string(v)); });
    third = onValue.Subscribe([&](int v) { seen.push_back("3:" + std::to_string(v)); });
    onValue.Invoke(1);
    onValue.Invoke(2);
    // The first call logs 1:1, removes itself and the second listener, and still reaches the
    // third. The second call finds only the third left.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:1", "3:1", "3:2"}));
    {
        Connection scoped = onValue.Subscribe([&](int) { seen.push_back("scoped"); });
    }
    onValue.Invoke(3);
    // The scoped connection ended with its block, so the third listener writes the last entry.
    EXPECT_EQ(seen.back(), "3:3");
    // The event is static and outlives this test, while its listener captures a local vector;
    // clearing leaves nothing behind that could call into it.
    EventBase::ClearAll();
    EXPECT_EQ(onValue.listenerCount(), 0);
}

TEST(RandomTest, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random::InitState(7);
    std::set<int> ints;
    // They start at the opposite ends, so the first draw already replaces both or sets a true
    // bound.
    float lo = 1, hi = 0;
    // Enough draws for the tight checks below: the chance that no value out of 20000 falls under
    // 0.001 is about e^-20, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        ints.insert(v);
        float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        float u = Random::value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
        ASSERT_LE(Random::insideUnitSphere().Magnitude(), 1.0001f);
    }
    EXPECT_EQ(ints.size(), 4u);  // the upper bound is never drawn, every other value is
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // An empty range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

using TweenTest = wltest::EngineTest;

TEST_F(TweenTest, MoveScaleAndValueReachTheirEndsAndCallBack) {
    auto* go = GameObject::Create("T");
    bool done = false;
    float last = -1;
    Tweens::Move(go->transform(), {100, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Tweens::Scale(go->transform(), {2, 2, 1}, 0.5f).SetEase(Ease::OutBack);
    // The delay comes before the duration: at 0.5 s the value has run for 0.25 of its 0.5 s, which
    // gives 5, and it ends at 0.75 s.
    Tweens::Value(go, 0, 10, 0.5f, [&](float v) { last = v; }).SetDelay(0.25f).SetEase(Ease::Linear);
    world.RunFor(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().x, 50, 1.0f);
    EXPECT_NEAR(last, 5, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(go));
    world.RunFor(0.55f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);
    // OutBack runs past its target on the way, so an exact 2 shows that the end value itself is
    // written last.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(last, 10);
    EXPECT_FALSE(Tweens::IsTweening(go));
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingAndDestroyEndsQuietly) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    int completions = 0;
    Tweens::Move(a->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completions; });
    Tweens::Move(b->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completions; });
    world.RunFor(0.2f);
    Tweens::Kill(a);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    Destroy(b);
    // Runs well past the 0.8 s that the moves had left, so a completion that was merely postponed
    // would still be counted.
    world.RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
    auto* c = GameObject::Create("C");
    Tweens::Rotate(c->transform(), 90, 1).OnComplete([&] { ++completions; });
    // With true, Kill jumps to the end value and calls the callback at once; no frame passes
    // before the checks.
    Tweens::Kill(c, true);
    EXPECT_FLOAT_EQ(c->transform()->localEulerZ(), 90);
    EXPECT_EQ(completions, 1);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::InOutCubic, Ease::OutBack, Ease::OutElastic, Ease::OutBounce}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST(PathTest, SmoothingPassesThroughThePointsWithTheRequestedSampleCount) {
    std::vector<Vector3> pts{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    auto smooth = Path::Smooth(pts, 12);
    ASSERT_EQ(smooth.size(), 12u * 5u);
    EXPECT_NEAR(smooth.back().x, 100, 1e-3);
    EXPECT_NEAR(smooth.back().y, 100, 1e-3);
    // Halfway along three points lies the middle one, so the curve must pass through (100, 0) and
    // not cut the corner.
    Vector3 mid = Path::PointAt(pts, 0.5f);
    EXPECT_NEAR(mid.x, 100, 1e-3);
    EXPECT_NEAR(mid.y, 0, 1e-3);
    // Mirrored ends: a straight two-point path stays on its line.
    auto line = Path::Smooth({{0, 0, 0}, {10, 0, 0}}, 4);
    for (auto& p : line) EXPECT_NEAR(p.y, 0, 1e-5);
    // A single point gives no curve, and the result is empty.
    EXPECT_TRUE(Path::Smooth({{1, 1, 0}}, 12).empty());
}

}  // namespace
