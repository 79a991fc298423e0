// Animator: normalized time, looping, trigger and exit-time transitions, events at their times, cross-fades.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"

using namespace wl;
using namespace wltest;

namespace {

// Records the animation events it receives, with the state's normalized time at that moment.
class EventSink : public Behaviour {
public:
    EventSink() {
        // Clip events carry a method name as text, so these names must match the ones given to
        // AddEvent.
        RegisterMethod("OnHalf", [this] { calls.push_back("OnHalf"); });
        RegisterMethod("OnEnd", [this] { calls.push_back("OnEnd"); });
    }
    std::vector<std::string> calls;
};

class AnimatorTest : public EngineTest {
protected:
    // The Label child gives curves with the path "Label" something to drive. No state is added
    // here; each test adds its own.
    void SetUp() override {
        go = GameObject::Create("Letter");
        GameObject::Create("Label", go->transform());
        anim = go->AddComponent<Animator>();
    }
    // A ramp with a key at each end, so the expected X is simply the elapsed share of the clip.
    // The empty path means the animator's own object.
    static AnimationClipRef Move(const char* name, float from, float to, float len, bool loop) {
        auto c = std::make_shared<AnimationClip>(name, loop);
        c->AddCurve("", AnimProperty::PositionX, {{0, from}, {len, to}});
        return c;
    }
    float X() const { return go->transform()->localPosition().x; }
    GameObject* go = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, NormalizedTimeGrowsAndLoopingWraps) {
    anim->AddState("Idle", Move("Idle", 0, 100, 1.0f, true));
    anim->AddState("Once", Move("Once", 0, 100, 0.5f, false));
    // Idle runs without a Play call, being the first state added. After 1.25 s of a 1 s clip the
    // normalized time is 1.25, whole passes included, while the pose uses only the fraction: 100 *
    // 0.25 = 25.
    world.RunFor(1.25f, 0.05f);
    auto info = anim->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_NEAR(info.normalizedTime, 1.25f, 1e-3);
    EXPECT_NEAR(X(), 25, 0.1);

    anim->Play("Once");
    world.RunFor(1.0f, 0.05f);
    // 1.0 s over a 0.5 s clip gives 2.0: the time of a clip that does not loop keeps growing
    // although its pose has stopped.
    EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 2.0f, 1e-3);
    EXPECT_NEAR(X(), 100, 1e-3);  // holds the last key

    // The second argument is a normalized start time, so the pose is that of half the clip, X =
    // 50, before the world steps again.
    anim->Play("Idle", 0.5f);
    EXPECT_NEAR(X(), 50, 1e-3);  // applied at once
    anim->SetEnabled(false);      // a disabled animator holds still
    world.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, TriggersAndExitTimesMoveBetweenStates) {
    anim->AddState("Idle", Move("Idle", 0, 0, 1, true));
    anim->AddState("LetterShake", Move("LetterShake", 0, 40, 0.4f, false));
    anim->AddTransition({"Idle", "LetterShake", "Shake"});
    // The way back has no trigger and leaves by exit time alone: normalized 1.0, which is 0.4 s
    // into LetterShake.
    anim->AddTransition({"LetterShake", "Idle", "", true, 1.0f, 0});
    world.Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
    // No transition names this trigger, so setting it must not disturb the one that follows.
    anim->SetTrigger("Nothing");
    anim->SetTrigger("Shake");
    world.Step();
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("LetterShake"));
    // 0.3 s of the 0.4 s clip is about 0.75, short of the exit time; the next 0.15 s carries it
    // past 1.0.
    world.RunFor(0.3f, 0.05f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("LetterShake"));
    world.RunFor(0.15f, 0.05f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
    // The trigger was used up: staying in Idle.
    world.RunFor(0.5f, 0.05f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, EventsCallMethodsByNameAtTheirTimesEachPass) {
    auto* sink = go->AddComponent<EventSink>();
    auto clip = Move("WordItem", 0, 1, 1.0f, true);
    // The second event sits exactly on the clip's end, where the loop wraps; it must fire once
    // there, neither lost nor repeated. The clip lasts 1 s, so event seconds and normalized time
    // are the same number.
    clip->AddEvent(0.5f, "OnHalf").AddEvent(1.0f, "OnEnd");
    anim->AddState("WordItem", clip);
    world.RunFor(0.45f, 0.05f);
    EXPECT_TRUE(sink->calls.empty());
    world.RunFor(0.1f, 0.05f);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"OnHalf"}));
    world.RunFor(1.0f, 0.05f);  // to 1.55: OnEnd at 1.0, OnHalf again at 1.5
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"OnHalf", "OnEnd", "OnHalf"}));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReported) {
    expectErrors = true;
    auto clip = Move("FadeIn", 0, 1, 0.2f, false);
    clip->AddEvent(0.1f, "Missing");
    anim->AddState("FadeIn", clip);
    world.RunFor(0.2f, 0.05f);
    bool found = false;
    // Looks only for the method's name in the log, so the wording of the message is free to
    // change.
    for (auto& l : log.Lines()) found = found || l.text.find("Missing") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndEndsOnTheTargetPose) {
    auto a = Move("A", 0, 0, 1, true);
    auto b = std::make_shared<AnimationClip>("B", true);
    // Both curves of B are constant, so the values during the fade depend on the blend weight
    // alone and not on how far B has played.
    b->AddCurve("", AnimProperty::PositionX, {{0, 100}, {1, 100}});
    b->AddCurve("Label", AnimProperty::RotationZ, {{0, 90}, {1, 90}});
    anim->AddState("A", a);
    anim->AddState("B", b);
    world.Step(0.1f);
    anim->CrossFade("B", 0.5f);
    // 0.25 s of a 0.5 s fade is a weight of one half: X goes from 0 to 100 and reads 50, the angle
    // from 0 to 90 and reads 45. A has no curve for Label, so that blend starts from the label's
    // resting angle.
    world.Step(0.25f);
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_TRUE(anim->GetNextStateInfo().IsName("B"));
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_NEAR(go->transform()->Find("Label")->localEulerZ(), 45, 1e-3);
    // 0.75 s in all since the fade began, well past its 0.5 s, so B must now be the current state
    // with its full values.
    world.RunFor(0.5f, 0.05f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("B"));
    EXPECT_NEAR(X(), 100, 1e-3);
    EXPECT_NEAR(go->transform()->Find("Label")->localEulerZ(), 90, 1e-3);
}

TEST_F(AnimatorTest, ClipsDriveScaleAndActiveFlagsOfChildren) {
    auto clip = std::make_shared<AnimationClip>("Show", false);
    clip->AddScale("", {{0, 0.5f}, {1, 1.5f}});
    clip->AddCurve("Label", AnimProperty::Active, {{0, 0}, {0.5f, 1}});
    anim->AddState("Show", clip);
    // At 0.25 s the scale is 0.5 + (1.5 - 0.5) * 0.25 = 0.75. The active curve is halfway between
    // its keys 0 and 1, and the label must still be off there.
    world.Step(0.25f);
    EXPECT_NEAR(go->transform()->localScale().y, 0.75f, 1e-3);
    EXPECT_FALSE(go->transform()->Find("Label")->gameObject()->activeSelf());
    // At 0.75 s the last active key, at 0.5 s, has passed, so the label is on. The lookup by name
    // has to find the child while it is inactive too.
    world.Step(0.5f);
    EXPECT_TRUE(go->transform()->Find("Label")->gameObject()->activeSelf());
}

}  // namespace
