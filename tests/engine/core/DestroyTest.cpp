/*
 * Checks how objects and components die. Destroy only marks its target; the hooks, the clearing of
 * refs and the removal from the hierarchy happen at the end of the frame that Frames() runs, while
 * World::Reset does it all at once. The tests watch this through Ref, which turns null when its
 * object goes, through the Probe log and through the destroyed event. Many of them call TakeLog
 * first to drop the Awake and OnEnable entries from the set-up.
 */
#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace coretest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Destroy = CoreTest;

TEST_F(Destroy, IsDeferredToTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>("child");
    Ref<GameObject> ref = child;
    Ref<Probe> probe = child->GetComponent<Probe>();
    TakeLog();

    // The mark covers the object's components at once, but until the end of the frame the child
    // still counts under its parent, can be found by name and keeps its refs live.
    Object::Destroy(child);
    EXPECT_TRUE(child->IsBeingDestroyed());
    EXPECT_TRUE(probe->IsBeingDestroyed());
    EXPECT_TRUE(ref);
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(GameObject::Find("child"), child);

    bool sawPhaseBeforeDestroy = false;
    // Runs after the LateUpdate hooks and finds the ref still live, so destruction has to come
    // later than this phase.
    engine::PlayerLoop::Add(engine::FramePhase::PostLateUpdate, [&] { sawPhaseBeforeDestroy = bool(ref); });
    Frames();
    EXPECT_TRUE(sawPhaseBeforeDestroy);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(probe);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    // It still ran its frame hooks before going.
    EXPECT_THAT(TakeLog(), ElementsAre("child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate",
                                       "child.OnDisable", "child.OnDestroy"));
}

TEST_F(Destroy, TakesChildrenAndRaisesDestroyedAfterRefsTurnNull) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    root->AddComponent<Probe>("root");
    child->AddComponent<Probe>("child");
    Ref<GameObject> childRef = child;
    std::vector<std::string> events;
    // Reads the ref inside the callback to prove that refs are already null when the event is
    // raised. The probe's event comes before its object's.
    child->GetComponent<Probe>()->destroyed().Add([&] { events.push_back(childRef ? "probe:live" : "probe:null"); });
    child->destroyed().Add([&] { events.push_back("child"); });
    TakeLog();

    Object::Destroy(root);
    Object::Destroy(root);  // repeated: ignored
    Frames();
    // Hooks go through the whole tree one kind at a time, parents first. Both OnDisable calls come
    // before either OnDestroy, so no object is torn down while another in the tree is still
    // enabled.
    EXPECT_THAT(TakeLog(), ElementsAre("root.Start", "child.Start", "root.FixedUpdate", "child.FixedUpdate",
                                       "root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate",
                                       "root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"));
    EXPECT_THAT(events, ElementsAre("probe:null", "child"));
    EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

TEST_F(Destroy, SingleComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>("a");
    Ref<Probe> ref = p;
    Object::Destroy(p);
    Object::Destroy(go->transform());  // an object keeps its transform
    Frames();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    // The one component left is the transform, whose own Destroy request was ignored.
    EXPECT_EQ(go->componentCount(), 1u);
}

TEST_F(Destroy, NeverActiveObjectGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("a");
    // Must come before AddComponent. On an active object the probe would run Awake at once, and
    // OnDestroy is owed only to a component that had its Awake.
    go->SetActive(false);
    go->AddComponent<Probe>("a");
    Object::Destroy(go);
    Frames();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Destroys another object from its OnDestroy.
class Chain : public Behaviour {
public:
    GameObject* next = nullptr;

protected:
    void OnDestroy() override {
        Object::Destroy(next);
        GameObject::Create("made in OnDestroy");
    }
};

TEST_F(Destroy, RequestsMadeDuringDestructionRunInTheSamePass) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> bRef = b;
    a->AddComponent<Chain>()->next = b;
    Object::Destroy(a);
    // One frame is enough for both: b is requested while a is being destroyed and still goes in
    // that pass. The object made in the hook was never marked, so it survives.
    Frames();
    EXPECT_FALSE(bRef);
    EXPECT_NE(GameObject::Find("made in OnDestroy"), nullptr);
}

// The child appears after its parent was marked, so the pass has to pick up late children too.
// Otherwise "orphan" would outlive the object it hangs under.
TEST_F(Destroy, ChildCreatedUnderADyingParentDiesWithIt) {
    struct Spawner : Behaviour {
        void OnDestroy() override { GameObject::Create("orphan", gameObject()); }
    };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Spawner>();
    Object::Destroy(a);
    Frames();
    EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

TEST_F(Destroy, RefsCompareByIdentityAndWorkForInterfaces) {
    struct IThing {
        virtual ~IThing() = default;
        virtual int Value() const = 0;
    };
    // With two bases, the IThing part normally lies at another address than the Behaviour part.
    // Comparing raw addresses could therefore call one object two; refs compare the object's
    // identity instead.
    struct Thing : Behaviour, IThing {
        int Value() const override { return 7; }
    };
    GameObject* go = GameObject::Create("a");
    Thing* t = go->AddComponent<Thing>();
    Ref<IThing> asInterface = go->GetComponent<IThing>();
    Ref<Thing> asClass = Ref<Thing>::From(t);
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface->Value(), 7);
    EXPECT_TRUE(asInterface == asClass);
    // A component and the object that owns it are separate identities.
    EXPECT_FALSE(asClass == Ref<GameObject>(go));
    EXPECT_EQ(asClass.As<IThing>().get(), asInterface.get());
    Object::Destroy(go);
    Frames();
    EXPECT_TRUE(asInterface == nullptr);
    // Both refs now test as null and still match each other, so a dead ref can be compared with
    // another one to the same object.
    EXPECT_TRUE(asInterface == asClass) << "identity survives destruction";
}

TEST_F(Destroy, ResetDestroysEverythingWithHooks) {
    GameObject* keep = GameObject::Create("keep");
    keep->AddComponent<Probe>("keep");
    Object::DontDestroyOnLoad(keep);
    GameObject::Create("plain")->AddComponent<Probe>("plain");
    Ref<GameObject> ref = keep;
    TakeLog();
    // No frame runs here: Reset destroys at once and spares not even objects kept by
    // DontDestroyOnLoad. Separate root objects are finished one by one, so keep gets its OnDestroy
    // before plain is disabled.
    engine::World::Reset();
    EXPECT_FALSE(ref);
    EXPECT_THAT(TakeLog(), ElementsAre("keep.OnDisable", "keep.OnDestroy", "plain.OnDisable", "plain.OnDestroy"));
    EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

}  // namespace
}  // namespace coretest
