// Delayed calls by name, messages by object name, routines and their waits.
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Checks the three ways of running code later or by name: delayed calls, messages and routines.
// Caller registers a few methods that append their tag and name to this shared log, which SetUp
// empties because it outlives a test. Runner keeps a trace of its own, to which its routines add
// an entry around their waits. The tests move time with Step and RunFor and then compare the
// order, and for some routines the frame number, of what ran.
std::vector<std::string> calls;

class Caller : public Behaviour {
public:
    Caller() {
        for (const char* n : {"A", "B", "C", "Tick"}) {
            std::string name = n;
            // The name is captured by value because the loop variable is gone when the call fires.
            // The tag is read through this at that moment, so Make may set it after the component
            // exists.
            RegisterMethod(name, [this, name] { calls.push_back(tag + name); });
        }
    }
    std::string tag;
};

class InvokeTest : public wltest::EngineTest {
protected:
    void SetUp() override { calls.clear(); }
    Caller* Make(const std::string& name, const std::string& tag = "") {
        auto* c = GameObject::Create(name)->AddComponent<Caller>();
        c->tag = tag;
        return c;
    }
};

TEST_F(InvokeTest, SameTimeCallsFireInSchedulingOrderAndEarlierFirst) {
    auto* x = Make("X", "x");
    auto* y = Make("Y", "y");
    x->Invoke("B", 0.5f);
    y->Invoke("A", 0.5f);
    x->Invoke("A", 0.5f);
    // Scheduled last but due first. The three calls due at 0.5 s keep the order in which they were
    // made, across both objects, and are not grouped by object or name.
    y->Invoke("C", 0.2f);
    world.RunFor(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"yC"}));
    world.RunFor(0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"yC", "xB", "yA", "xA"}));
}

TEST_F(InvokeTest, CancelByNameLeavesOtherNamesAndReArmingRestartsTheDelay) {
    auto* x = Make("X");
    x->Invoke("A", 1.0f);
    // A second pending call under the same name, so the cancel below has to remove more than the
    // first one it finds.
    x->Invoke("A", 1.5f);
    x->Invoke("B", 1.0f);
    EXPECT_TRUE(x->IsInvoking("A"));
    x->CancelInvoke("A");  // every pending call of that name
    EXPECT_FALSE(x->IsInvoking("A"));
    EXPECT_TRUE(x->IsInvoking("B"));
    world.RunFor(0.5f);
    x->CancelInvoke("B");
    x->Invoke("B", 1.0f);  // re-armed at t = 0.5: fires at 1.5, not 1.0
    world.RunFor(0.7f);
    // At t = 1.2 the cancelled B would have fired at 1.0. At 1.6 only the re-armed one has, and
    // neither A has run.
    EXPECT_TRUE(calls.empty());
    world.RunFor(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
    x->Invoke("C", 0.1f);
    // Without a name it cancels whatever is pending, here the C due in 0.1 s.
    x->CancelInvoke();
    world.RunFor(0.5f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InvokeTest, RepeatingFiresAtItsRateUntilCancelledAndSurvivesDisableButNotDestroy) {
    auto* x = Make("X");
    x->InvokeRepeating("Tick", 0.1f, 0.25f);
    world.RunFor(0.65f);  // 0.1, 0.35, 0.6
    EXPECT_EQ(calls.size(), 3u);
    x->SetEnabled(false);
    // Time reaches 0.9 and the next tick was due at 0.85, so the fourth fires although the
    // component is disabled.
    world.RunFor(0.25f);
    EXPECT_EQ(calls.size(), 4u);
    Destroy(x->gameObject());
    world.RunFor(1.0f);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(InvokeTest, AZeroDelayCallMadeWhileFiringWaitsForTheNextFrame) {
    auto* x = Make("X");
    x->RegisterMethod("Chain", [x] {
        calls.push_back("Chain@" + std::to_string(Time::frameCount()));
        // The size is read after the push, so the first two calls schedule another and the third
        // ends the chain. Different frame numbers in the log show that the calls did not all run
        // in one step.
        if (calls.size() < 3) x->Invoke("Chain", 0);
    });
    x->Invoke("Chain", 0);
    world.Step();
    world.Step();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Chain@1", "Chain@2", "Chain@3"}));
}

TEST_F(InvokeTest, UnregisteredNameIsReportedWhenScheduled) {
    expectErrors = true;
    auto* x = Make("Holder");
    x->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log.ContainsSubstring("\"Missing\" is not a registered method"));
    // The name is refused at the call itself, so nothing is left pending.
    EXPECT_FALSE(x->IsInvoking());
}

TEST_F(InvokeTest, SendMessageReachesEveryReceiverAndIgnoresMissingOnes) {
    auto* go = GameObject::Create("Manager");
    go->AddComponent<Caller>()->tag = "1";
    go->AddComponent<Caller>()->tag = "2";
    EXPECT_TRUE(go->SendMessage("A"));
    // The result tells whether a component took the message. Receivers answer in the order in
    // which they were added.
    EXPECT_FALSE(go->SendMessage("Nothing"));
    EXPECT_EQ(calls, (std::vector<std::string>{"1A", "2A"}));
    EXPECT_EQ(GameObject::Find("NoSuchObject"), nullptr);
}

// ---------------------------------------------------------------- routines

class Runner : public Behaviour {
public:
    std::vector<std::string> trace;
    bool flag = false;
    // Off by default, so that LateUpdate adds its entries only where their order against a wait is
    // being checked.
    bool recordLate = false;

    Routine Waits() {
        trace.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        trace.push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{0.51f};
        trace.push_back("seconds@" + std::to_string(Time::frameCount()));
        co_await WaitUntil{[this] { return flag; }};
        trace.push_back("until@" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        trace.push_back("eof");
    }
    // The name is taken by value, so the routine keeps its own copy while it is suspended; a
    // reference to the caller's temporary could dangle.
    Routine Child(std::string name) {
        trace.push_back(name + "-in");
        co_await WaitForSeconds{0.1f};
        trace.push_back(name + "-out");
    }
    Routine Parent() {
        co_await Child("c1");
        trace.push_back("between");
        co_await Child("c2");
        trace.push_back("parent-done");
    }
    Routine Forever() {
        for (;;) {
            trace.push_back("tick");
            // This wait hands control back each frame. Without it the loop would never return, and
            // since it has no end of its own, it has to be stopped from outside.
            co_await NextFrame{};
        }
    }

protected:
    void LateUpdate() override {
        if (recordLate) trace.push_back("late");
    }
};

using RoutineTest = wltest::EngineTest;

TEST_F(RoutineTest, WaitsResumeAtTheirPhase) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    world.Step();  // frame 1
    r->StartCoroutine(r->Waits());
    // No step has run since the start, so the routine ran up to its first wait inside
    // StartCoroutine.
    EXPECT_EQ(r->trace.back(), "start@1");
    world.Step();
    EXPECT_EQ(r->trace[1], "frame@2");
    world.RunFor(0.45f);  // to frame 29, t = 0.483
    EXPECT_EQ(r->trace.size(), 2u);
    world.RunFor(0.1f);  // to frame 35; due at t = 2/60 + 0.51, first reached in frame 33
    EXPECT_EQ(r->trace.back(), "seconds@33");
    r->flag = true;
    r->recordLate = true;
    r->trace.clear();
    world.Step();
    // The end-of-frame wait resumes after LateUpdate of the same frame.
    EXPECT_EQ(r->trace, (std::vector<std::string>{"until@36", "late", "eof"}));
}

TEST_F(RoutineTest, AwaitedChildRoutinesRunInSequence) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->SetEnabled(true);
    world.Step();
    r->trace.clear();
    r->StartCoroutine(r->Parent());
    // Long enough for both children, whose waits of 0.1 s run one after the other.
    world.RunFor(0.5f);
    EXPECT_EQ(r->trace, (std::vector<std::string>{"c1-in", "c1-out", "between", "c2-in", "c2-out", "parent-done"}));
}

TEST_F(RoutineTest, RoutinesEndWithDisableDestroyOrHandle) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    auto handle = r->StartCoroutine(r->Forever());
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    r->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    auto again = r->StartCoroutine(r->Forever());
    // Deactivating the object ends its routine at once, without a step in between.
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(again.IsRunning());
    r->gameObject()->SetActive(true);
    auto third = r->StartCoroutine(r->Forever());
    Destroy(r->gameObject());
    // Destroy ends the routine immediately, although the object itself is freed only at the end of
    // the frame.
    EXPECT_FALSE(third.IsRunning());
    world.Step();
    EXPECT_EQ(RoutineRunner::ActiveCount(), 0u);
}

}  // namespace
