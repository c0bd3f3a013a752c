/*
 * Checks the transform tree and the lookups built on it: world placement through parents,
 * reparenting, sibling order, layers, component queries, finding by name or tag, and swapping an
 * object's transform for a subclass. Placement is compared with a small tolerance because
 * rotations bring rounding errors. The order of results matters in many checks, so objects are
 * created in an order that tells one rule from another.
 */
#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace coretest {
namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using Hierarchy = CoreTest;

TEST_F(Hierarchy, WorldPlacementFollowsParentsIncludingNegativeScale) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, -1, 1});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 1, 0});

    // Scale (2,-1) makes (1,1) into (2,-1); the quarter turn makes it (1,2).
    ExpectNear(child->position(), {11, 2, 0});
    ExpectNear(child->lossyScale(), {2, -1, 1});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 1, 0});

    // The target is the parent's own origin, so the local position has to become zero whatever the
    // parent's rotation and scale.
    child->SetPosition({10, 0, 0});
    ExpectNear(child->localPosition(), {0, 0, 0});
    parent->SetLocalPosition({0, 0, 0});  // moving the parent moves the cached child
    ExpectNear(child->position(), {0, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsOrResetsWorldPlacement) {
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({5, 0, 0});
    a->SetLocalScale({2, 2, 2});
    a->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Transform* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 2, 3});
    b->SetLocalScale({-1, 1, 1});
    b->SetLocalRotation(Quaternion::Euler(0, 0, 30));

    // Keeping the world placement means that the local values are worked out again. The parent
    // doubles sizes, so the local scale becomes -1 / 2 = -0.5 on x, and the sign stays with b.
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 3});
    ExpectNear(b->lossyScale(), {-1, 1, 1});
    ExpectNear(b->eulerAngles(), {0, 0, 30});
    ExpectNear(b->localScale(), {-0.5f, 0.5f, 0.5f});

    b->SetParent(nullptr, true);
    ExpectNear(b->position(), {1, 2, 3});
    ExpectNear(b->localScale(), {-1, 1, 1});

    // Here the local values stay and the world placement moves. (1,2,3) doubles to (2,4,6), the
    // quarter turn makes it (-4,2,6), and a's offset gives (1,2,6).
    b->SetParent(a, false);
    ExpectNear(b->localPosition(), {1, 2, 3});
    ExpectNear(b->position(), a->TransformPoint({1, 2, 3}));
}

TEST_F(Hierarchy, RefusesCyclesAndNotifiesParentChanges) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    a->AddComponent<Probe>("a");
    c->AddComponent<Probe>("c");
    GameObject* d = GameObject::Create("d");
    d->AddComponent<Probe>("d");
    TakeLog();

    // c lies below a, so this would close a loop, as would making a its own parent. Both requests
    // are dropped without a hook; a loop would leave walks up the parents without an end.
    a->transform()->SetParent(c->transform());
    a->transform()->SetParent(a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre());

    b->transform()->SetParent(d->transform());
    // b has no probe, but c below it is told as well, since one of its ancestors changed. Then the
    // old parent hears of the lost child, and after it the new one.
    EXPECT_THAT(TakeLog(), ElementsAre("c.ParentChanged", "a.ChildrenChanged", "d.ChildrenChanged"));
    EXPECT_TRUE(c->transform()->IsChildOf(d->transform()));
    EXPECT_FALSE(c->transform()->IsChildOf(a->transform()));
}

TEST_F(Hierarchy, SiblingOrderOperations) {
    Transform* p = GameObject::Create("p")->transform();
    for (const char* n : {"0", "1", "2", "3"}) GameObject::Create(n, p);
    auto order = [p] {
        std::string s;
        for (int i = 0; i < p->childCount(); ++i) s += p->GetChild(i)->name();
        return s;
    };
    p->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(order(), "1230");
    p->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(order(), "0123");
    // Takes "1" out of 0123 and puts it at the end, the nearest valid place to 99.
    p->GetChild(1)->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(order(), "0231");
    // Looked up by name and not by position: "3" stands third in 0231.
    EXPECT_EQ(p->Find("3")->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);

    // Taken before the parent moves by 3. The child follows that move and then has to stay in
    // place when it is detached, so its world position ends up 3 further on x.
    Vector3 world = p->GetChild(0)->position();
    p->SetLocalPosition({3, 0, 0});
    p->DetachChildren();
    EXPECT_EQ(p->childCount(), 0);
    ExpectNear(GameObject::Find("0")->transform()->position(), world + Vector3(3, 0, 0));
}

// Valid layers run from 0 to 31. A bad value leaves the old layer in place, for the recursive call
// as well. SetLayer touches neither parent nor children, so c keeps 5 when b takes 7.
TEST_F(Hierarchy, LayerSetsAloneOrRecursively) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    a->SetLayerRecursively(5);
    EXPECT_EQ(c->layer(), 5);
    b->SetLayer(7);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(c->layer(), 5);
    a->SetLayer(32);  // out of range: ignored
    a->SetLayerRecursively(-1);
    EXPECT_EQ(a->layer(), 5);
}

// Has no engine base class, so the queries below must also match components by a plain interface.
struct IMarker {
    virtual ~IMarker() = default;
};
struct Marker : Behaviour, IMarker {};
struct Other : Behaviour {};

TEST_F(Hierarchy, ComponentQueriesWalkInHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root);
    GameObject* deep = GameObject::Create("deep", first);
    GameObject* second = GameObject::Create("second", root);
    Marker* mDeep = deep->AddComponent<Marker>();
    Marker* mSecond = second->AddComponent<Marker>();
    Other* other = root->AddComponent<Other>();

    // deep lies two levels down and second only one, yet deep wins: the first branch is searched
    // to its end before the next one starts.
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), mDeep) << "depth first";
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(mDeep, mSecond));
    EXPECT_EQ(deep->GetComponentInParent<Other>(), other);
    EXPECT_EQ(mDeep->GetComponentInParent<Marker>(), mDeep) << "self first";
    EXPECT_EQ(root->GetComponent<Transform>(), root->transform());

    // Turns off the whole branch, deep included. Queries then leave out its marker unless they are
    // called with true.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mSecond);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mDeep);
    EXPECT_EQ(deep->GetComponentInParent<Other>(), other) << "active ancestors still count";
    EXPECT_THAT(Object::FindObjectsOfType<IMarker>(), ElementsAre(mSecond));
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 2u);
}

// z sits below a, which was created before x, so a walk through the hierarchy would list z first.
// Expecting x first pins down creation order. y has the tag too but is inactive and is left out.
TEST_F(Hierarchy, FindAndTagsInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* old = GameObject::Create("x");
    GameObject* mid = GameObject::Create("y");
    GameObject* recent = GameObject::Create("z", a);
    for (GameObject* go : {old, mid, recent}) go->SetTag("Main");
    mid->SetActive(false);

    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Main"), ElementsAre(old, recent));
    EXPECT_EQ(GameObject::FindWithTag("Main"), old);
    EXPECT_TRUE(recent->CompareTag("Main"));
    EXPECT_EQ(GameObject::FindWithTag("None"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), b);
    // A path goes from parent to child by name, and a leading slash starts it at a root object.
    EXPECT_EQ(GameObject::Find("a/b"), b);
    EXPECT_EQ(GameObject::Find("/a/z"), recent);
    EXPECT_EQ(GameObject::Find("y"), nullptr) << "inactive";
    EXPECT_EQ(a->transform()->Find("b"), b->transform());
}

// Stands in for a UI rect transform.
class BoxTransform : public Transform {
public:
    int localChanges = 0;

protected:
    void OnLocalValuesChanged() override { ++localChanges; }
};

// Adding a Transform subclass does not give the object a second transform. The new one takes over
// local values, parent, sibling place and children, and the old one's refs turn null. A Transform
// pointer taken before the swap must not be used afterwards; ask the object again.
TEST_F(Hierarchy, TransformSubclassReplacesThePlainOne) {
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("before", parent);
    GameObject* go = GameObject::Create("go", parent);
    GameObject::Create("after", parent);
    GameObject* child = GameObject::Create("child", go);
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({-2, 1, 1});
    engine::Ref<Transform> oldRef = go->transform();

    BoxTransform* box = go->AddComponent<BoxTransform>();
    EXPECT_EQ(go->transform(), box);
    EXPECT_EQ(go->componentCount(), 1u);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(box->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(box->localScale(), Vector3(-2, 1, 1));
    EXPECT_EQ(box->parent(), parent->transform());
    // Place 1 lies between "before" and "after", so the new transform was not simply added at the
    // end.
    EXPECT_EQ(box->GetSiblingIndex(), 1);
    EXPECT_EQ(child->transform()->parent(), box);
    ExpectNear(child->transform()->position(), {1, 2, 3});

    // Taking over the old values may already have raised the counter, so only the difference is
    // checked.
    int before = box->localChanges;
    box->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(box->localChanges, before + 1);
    Frames();  // frees the replaced transform

    // The type argument gives the object this transform from the start, with no swap needed.
    GameObject* made = GameObject::Create<BoxTransform>("made", box);
    EXPECT_NE(dynamic_cast<BoxTransform*>(made->transform()), nullptr);
    EXPECT_EQ(made->transform()->parent(), box);
}

}  // namespace
}  // namespace coretest
