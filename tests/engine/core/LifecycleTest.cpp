/*
 * Checks when the hooks of a component run. Awake and OnEnable come as soon as the component sits
 * on an active object, Start waits for the next Start pass, and the three update hooks then follow
 * in every frame. Objects are activated, disabled and created at awkward moments, and the Probe
 * log shows the order. TakeLog empties that log, so each check covers only the steps since the one
 * before it.
 */
#include <functional>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace coretest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs a callback in Start or Update, once.
class Hooked : public Behaviour {
public:
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override {
        // exchange empties the member before the call, so the callback cannot run twice, and the
        // function stays alive as a temporary until it returns.
        if (onStart) std::exchange(onStart, nullptr)();
    }
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// One fixed step per frame keeps the expected hook lists short.
class Lifecycle : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    }
};

// The first two hooks have run by the time AddComponent returns. Start is missing from the second
// frame because it runs once in a component's life.
TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake", "a.OnEnable"));
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringStartStartsInTheSamePass) {
    GameObject* go = GameObject::Create("a");
    auto* h = go->AddComponent<Hooked>();
    // The Start pass has to take in components added while it runs. Otherwise "late" would get its
    // updates without a Start, or miss this frame.
    h->onStart = [go] { go->AddComponent<Probe>("late"); };
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate", "late.Update",
                                       "late.LateUpdate"));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("a");
    auto* h = go->AddComponent<Hooked>();
    // The Start pass of this frame is over by now, so b gets no LateUpdate either: no update hook
    // may come before its Start.
    h->onUpdate = [] { GameObject::Create("b")->AddComponent<Probe>("b"); };
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("b.Awake", "b.OnEnable"));
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>("a");
    EXPECT_THAT(TakeLog(), IsEmpty()) << "nothing runs on an inactive object";
    p->SetEnabled(false);
    // Awake depends on the object being active and not on the component being enabled, so it runs
    // here alone. OnEnable and Start are held back until SetEnabled(true).
    go->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake"));
    Frames();
    EXPECT_THAT(TakeLog(), IsEmpty());
    p->SetEnabled(true);
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, AncestorActivityDrivesEnableAndDisableOnce) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    mid->AddComponent<Probe>("mid");
    leaf->AddComponent<Probe>("leaf");
    Frames();
    TakeLog();

    root->SetActive(false);
    // The leaf is switched off through its ancestor, so its own flag stays true while
    // activeInHierarchy is false.
    EXPECT_THAT(TakeLog(), ElementsAre("mid.OnDisable", "leaf.OnDisable"));
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());

    leaf->SetActive(false);  // under an inactive parent: no hooks
    root->SetActive(true);
    // The leaf's own flag was cleared meanwhile, so bringing back the root enables only mid.
    EXPECT_THAT(TakeLog(), ElementsAre("mid.OnEnable"));
    leaf->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("leaf.OnEnable")) << "no second Awake or Start";
    Frames();
    EXPECT_THAT(TakeLog(), ElementsAre("mid.FixedUpdate", "leaf.FixedUpdate", "mid.Update", "leaf.Update",
                                       "mid.LateUpdate", "leaf.LateUpdate"));
}

// The event follows activity in the hierarchy: switching the parent off and on counts once, and
// doing the same to the child once more. The handler is added after creation, so the first
// activation is not counted.
TEST_F(Lifecycle, ActivatedEventFiresOnEachActivation) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    int count = 0;
    child->activated().Add([&] { ++count; });
    parent->SetActive(false);
    parent->SetActive(true);
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(count, 2);
}

TEST_F(Lifecycle, PauseReachesActiveEnabledBehavioursAndTheEvent) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    GameObject* off = GameObject::Create("off");
    // Disabled but on an active object, so its silence below shows that the component's own switch
    // matters too.
    off->AddComponent<Probe>("off")->SetEnabled(false);
    TakeLog();
    std::vector<bool> events;
    engine::World::applicationPause().Add([&](bool p) { events.push_back(p); });
    engine::World::SetPaused(true);
    engine::World::SetPaused(true);  // no change, nothing sent
    engine::World::SetPaused(false);
    EXPECT_THAT(TakeLog(), ElementsAre("a.Pause", "a.Resume"));
    EXPECT_THAT(events, ElementsAre(true, false));
}

}  // namespace
}  // namespace coretest
