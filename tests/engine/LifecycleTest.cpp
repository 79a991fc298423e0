// Lifecycle order, activation, build scopes, destroy and weak handles.
#include <string>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "support/EngineTest.h"

using namespace wl;

namespace {

// Steps a small engine world and checks what its behaviours, handles and transforms do at known
// moments. Each Probe callback appends its tag and name to this shared log, and a test compares
// the log with the list it expects. The log outlives a test, so SetUp empties it, and tests clear
// it midway when only later callbacks matter. Frames pass only inside Step or RunFor, so checks
// made between those calls see what happened at once. The last tests leave the log aside and check
// lookups, sibling order and rectangle layout.
std::vector<std::string> calls;

class Probe : public Behaviour {
public:
    std::string tag = "p";
    int wired = 0;
    // Starts at -1, which neither the default wired value of 0 nor a wired 7 can produce, so it
    // also shows that Awake has not run.
    int wiredAtAwake = -1;
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        // Takes a copy at this moment: wired may be set after AddComponent, and only the copy
        // tells whether Awake came before or after that.
        wiredAtAwake = wired;
        calls.push_back(tag + ".Awake");
    }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        calls.push_back(tag + ".Update");
        // The hook runs after the entry is logged, so anything it creates or destroys appears
        // later in the log. Calling an empty std::function would throw, hence the test.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public wltest::EngineTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, CallsRunInTheDocumentedOrder) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    p->tag = "a";  // set after Awake: outside a build, Awake runs at AddComponent
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    calls.clear();
    Destroy(go);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable"}));  // at once; OnDestroy at the end of the frame
    // The handle still reads as set because Destroy has only disabled the object; it is freed at
    // the end of the next step.
    EXPECT_TRUE(Ref<GameObject>(go));
    world.Step();
    // The log was not cleared, so it also proves that the step gave the dying object no further
    // Update or LateUpdate.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivatedAndStartsNextFrame) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", parent->transform());
    // The child is active itself, but its parent is not, so even Awake is held back until the
    // parent is activated.
    auto* p = child->AddComponent<Probe>();
    world.Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    calls.clear();
    // Switching off and on within one frame calls both callbacks at once, repeats no Awake, and
    // must not lose the Start that is still due.
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
    calls.clear();
    world.Step();
    EXPECT_EQ(calls.front(), "p.Start");
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButGetsNoEnableOrUpdates) {
    auto* go = GameObject::Create("A");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake"}));
    world.Step();
    EXPECT_EQ(calls.size(), 1u);
    p->SetEnabled(true);
    world.Step();
    // The log still holds the Awake from activation, so the exact list shows that enabling later
    // adds OnEnable and Start but no second Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeDelaysAwakeUntilWiringIsDone) {
    auto tmpl = MakeTemplate("Thing", [](GameObject& root) {
        auto* p = root.AddComponent<Probe>();
        // Set after AddComponent on purpose: if Awake ran at once, as it does outside a build,
        // wiredAtAwake would be 0 and not 7.
        p->wired = 7;
        auto* child = GameObject::CreateUI("Inner", root.transform());
        child->AddComponent<Probe>()->tag = "inner";
    });
    GameObject* go = Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Thing(Clone)");
    EXPECT_NE(go->rectTransform(), nullptr);
    EXPECT_EQ(go->GetComponent<Probe>()->wiredAtAwake, 7);
    // The root gets both Awake and OnEnable before the child gets either. The "inner" tag in the
    // child's entries shows that its Awake waited for the wiring too.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Probe>();
    spawner->tag = "s";
    Probe* spawned = nullptr;
    spawner->onUpdate = [&] {
        // Creates one object only, so the second step brings in nothing new and its log begins
        // with the Start under test.
        if (!spawned) {
            spawned = GameObject::Create("New")->AddComponent<Probe>();
            spawned->tag = "n";
        }
    };
    world.Step();
    calls.clear();
    world.Step();
    // Had the new object started in the frame that made it, its Start would have been cleared
    // above and the spawner's Update would come first here.
    EXPECT_EQ(calls[0], "n.Start");
}

TEST_F(LifecycleTest, DestroyDuringIterationIsSafeAndHandlesReadNullAfterFree) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i) probes.push_back(GameObject::Create("P" + std::to_string(i))->AddComponent<Probe>());
    // Weak handles stand in for the raw pointer, since probes[3] dangles once the step has freed
    // its object.
    Ref<GameObject> victim(probes[3]->gameObject());
    Ref<Probe> victimProbe(probes[3]);
    // The first destroys a later sibling and itself while the update loop runs.
    probes[0]->onUpdate = [&] {
        Destroy(victim.Get());
        Destroy(probes[0]->gameObject());
    };
    world.Step();
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimProbe);
    // Five probes less P3 and P0 leave three.
    EXPECT_EQ(Engine::BehaviourCount(), 3u);
    // A new object may reuse the freed slot; the old handle stays null.
    auto* reused = GameObject::Create("Reuse");
    EXPECT_FALSE(victim);
    EXPECT_NE(victim.Get(), reused);
    EXPECT_EQ(GameObject::Find("P3"), nullptr);
    EXPECT_NE(GameObject::Find("P4"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndComponentsAlone) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    auto* cp = child->AddComponent<Probe>();
    cp->tag = "c";
    auto* other = parent->AddComponent<Probe>();
    other->tag = "o";
    Destroy(other);
    world.Step();
    // The child still holds a Probe, so a null here also shows that GetComponent does not search
    // children.
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);
    EXPECT_NE(child->GetComponent<Probe>(), nullptr);
    calls.clear();
    Ref<Probe> ref(cp);
    // A delayed destroy: after 0.4 s the child is still alive, and at 0.6 s in total the 0.5 s
    // have passed and it has gone with its parent.
    Destroy(parent, 0.5f);
    world.RunFor(0.4f);
    EXPECT_TRUE(ref);
    world.RunFor(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "c.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, FindByNameAndTypeRespectsActiveState) {
    auto* a = GameObject::Create("Manager");
    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Probe>()->tag = "h";
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Manager"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // The only Probe sits on the inactive object, so the plain search finds nothing and the search
    // with true finds it.
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    auto* deep = GameObject::Create("Deep", GameObject::Create("Mid", a->transform())->transform());
    EXPECT_EQ(GameObject::Find("Manager/Mid/Deep"), deep);
    EXPECT_EQ(a->transform()->Find("Mid/Deep"), deep->transform());
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
    auto* root = GameObject::Create("Root");
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* c = GameObject::Create("C", root->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    // Moving C to the front turns A, B, C into C, A, B, which leaves B at index 2.
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    a->transform()->SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(a->transform()->position(), (Vector3{12, 2, 0}));
    // Passing true keeps the world placement, so the local values take over what the parent
    // supplied: position (12, 2, 0) and scale (2, 2, 1).
    a->transform()->SetParent(nullptr, true);
    EXPECT_EQ(a->transform()->position(), (Vector3{12, 2, 0}));
    EXPECT_EQ(a->transform()->localScale(), (Vector3{2, 2, 1}));
}

TEST_F(LifecycleTest, RectTransformResolvesAnchorsPivotAndOffsets) {
    auto* canvas = GameObject::CreateUI("Canvas");
    auto* rt = canvas->rectTransform();
    rt->SetSizeDelta({1080, 1920});
    auto* panel = GameObject::CreateUI("Panel", canvas->transform())->rectTransform();
    panel->Stretch({40, 100}, {40, 100});
    // The insets come off both sides: 1080 - 2 * 40 = 1000 and 1920 - 2 * 100 = 1720.
    EXPECT_EQ(panel->rect().size(), (Vector2{1000, 1720}));
    EXPECT_EQ(panel->offsetMin(), (Vector2{40, 100}));
    auto* button = GameObject::CreateUI("Button", panel->transform())->rectTransform();
    button->SetAnchors({1, 0}, {1, 0});
    button->SetPivot({1, 0});
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({-20, 30});
    // Lower-right corner of the panel, moved in by the anchored position.
    auto corners = button->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[3].x, 500 - 20);
    EXPECT_FLOAT_EQ(corners[3].y, -860 + 30);
    // The button spans x from 280 to 480 and y from -830 to -730, so x = 400 lies inside and x =
    // 200 does not.
    EXPECT_TRUE(button->ContainsWorldPoint({400, -800}));
    EXPECT_FALSE(button->ContainsWorldPoint({200, -800}));
    button->SetLocalPosition(button->localPosition() + Vector3{5, 0, 0});
    // Moving the local position by 5 must carry over to the anchored position: -20 + 5 = -15.
    EXPECT_FLOAT_EQ(button->anchoredPosition().x, -15);
}

}  // namespace
