/*
 * Checks which objects a destruction list destroys for a key, and in what order. Recorder
 * components write their object's name into a shared list when they are destroyed; the tests run a
 * frame after destroying and then compare that list.
 */
#include "game/core/ObjectDestruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication {
namespace {

// Shared by the tests of this file, so SetUp empties it; objects still alive at the end of one
// test could otherwise leave names for the next.
std::vector<std::string> destroyedNames;

class Recorder : public engine::Behaviour {
protected:
    void OnDestroy() override { destroyedNames.push_back(name()); }
};

class ObjectDestructionTest : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        destroyedNames.clear();
    }
    static Recorder* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Recorder>();
    }
};

TEST_F(ObjectDestructionTest, DestroysAKeyLastAddedFirst) {
    ObjectDestruction destruction;
    destruction.Add(Make("a"));
    // Components and whole objects go into the same list and share one order.
    destruction.Add(Make("b")->gameObject());
    destruction.Add(Make("c"));
    // The cast picks the component overload. A null entry is accepted and leaves no trace in the
    // result.
    destruction.Add(static_cast<engine::Component*>(nullptr));
    destruction.Destroy();
    Frames(1);
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ObjectDestructionTest, KeysAreDestroyedSeparately) {
    ObjectDestruction destruction;
    auto* owner = engine::GameObject::Create("owner");
    destruction.Add(Make("zero"));
    destruction.Add(5, Make("five"));
    destruction.Add(owner, Make("owned"));
    // Number keys, object keys and the entry added without a key stay apart: this call takes
    // "five" and leaves "zero" and "owned" alive.
    destruction.Destroy(5);
    Frames(1);
    EXPECT_EQ(destroyedNames, std::vector<std::string>{"five"});
    destruction.Destroy(owner);
    Frames(1);
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"five", "owned"}));
    destruction.DestroyAll();
    destruction.DestroyAll();  // nothing left: no effect
    Frames(1);
    EXPECT_EQ(destroyedNames, (std::vector<std::string>{"five", "owned", "zero"}));
}

}  // namespace
}  // namespace LocalApplication
