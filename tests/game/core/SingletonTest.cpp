/*
 * Tests the lifetime rules of the Singleton base with small manager types in a headless world.
 * Instance() returns the known object, else finds one in the scene, else creates one, from a named
 * template if the type declares it. Whether a manager outlives its scene or may be created again
 * depends on flags that the test types set. Destruction and scene loads take effect with the
 * frame, so the tests run Frames before they look at what is left.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication::singleton_test {

// Uses the base unchanged: created on demand, and gone together with its scene.
class Plain : public Singleton<Plain> {};

// Sets Persistent before handing over to the base Awake, so the flag is already in place when the
// base code runs. The object then lives in the persistent scene.
class Keeper : public Singleton<Keeper> {
protected:
    void Awake() override {
        Persistent = true;
        Singleton<Keeper>::Awake();
    }
};

// Created with Uniqness set when startUnique is, so that its Awake keeps out
// of the search and a test can line up several objects first.
class Lined : public Singleton<Lined> {
public:
    static inline bool startUnique = false;
    Lined() { Uniqness = startUnique; }
};

// With Uniqness left set, a destroyed manager is not replaced and Instance() gives null from then
// on.
class Unique : public Singleton<Unique> {
public:
    Unique() { Uniqness = true; }
};

// The static prefabAttribute makes Instance() build the object through SingletonTemplates under
// this name instead of starting from an empty object.
class FromTemplate : public Singleton<FromTemplate> {
public:
    static inline const PrefabAttribute prefabAttribute{"ManagerTemplate"};
};

class SingletonTest : public testsupport::HeadlessWorld {};

TEST_F(SingletonTest, FirstAccessCreatesOneObjectNamedAfterTheType) {
    EXPECT_FALSE(Plain::Instantiated());
    Plain* first = Plain::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "LocalApplication.singleton_test.Plain");
    EXPECT_EQ(first->gameObject()->GetComponents<Plain>().size(), 1u);
    EXPECT_TRUE(Plain::Instantiated());
    // An unchanged object count shows that the second access builds nothing, not even something it
    // throws away.
    const auto objects = engine::World::ObjectCount();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_EQ(engine::World::ObjectCount(), objects);
}

TEST_F(SingletonTest, ExtrasAreDestroyedWithOneWarningAndTheFirstIsKept) {
    Lined::startUnique = true;
    Lined* a = engine::GameObject::Create("a")->AddComponent<Lined>();
    Lined* b = engine::GameObject::Create("b")->AddComponent<Lined>();
    Lined* c = engine::GameObject::Create("c")->AddComponent<Lined>();
    Lined::startUnique = false;
    // From here on the three count as ordinary managers. None has been picked yet, so the
    // Instance() call below has to search and settle between them.
    for (Lined* l : {a, b, c}) l->Uniqness = false;

    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Lined::Instance(), a);
    const std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    EXPECT_NE(log.find("There is more than one instance of Singleton of type "
                       "\"LocalApplication.singleton_test.Lined\". Keeping the first one. Destroying the others."),
              std::string::npos);

    // A Ref can be asked whether its object still exists, while the raw pointers b and c would
    // dangle after the frame.
    engine::Ref<Lined> refB(b);
    engine::Ref<Lined> refC(c);
    EXPECT_TRUE(refB);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);
    EXPECT_FALSE(Lined::Instantiated());  // the extras' destruction asks for a new search
    EXPECT_EQ(Lined::Instance(), a);
    EXPECT_TRUE(Lined::Instantiated());
}

TEST_F(SingletonTest, PersistentManagerSurvivesScenesAndRemovesLaterCopies) {
    int copiesBuilt = 0;
    engine::SceneManager::Register("WithCopy", [&copiesBuilt] {
        engine::GameObject::Create("copy")->AddComponent<Keeper>();
        ++copiesBuilt;
    });
    Keeper* first = Keeper::Instance();
    engine::SceneManager::LoadScene("WithCopy");
    Frames(2);
    // Makes sure the scene really built a copy; without it, finding a single Keeper below would
    // prove nothing.
    ASSERT_EQ(copiesBuilt, 1);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(first->gameObject()->scene().name, engine::SceneManager::kPersistentSceneName);
}

TEST_F(SingletonTest, NonPersistentManagerIsRenewedWithEachScene) {
    engine::SceneManager::Register("Empty", [] {});
    engine::SceneManager::Register("Carrying", [] { engine::GameObject::Create("own")->AddComponent<Plain>(); });
    engine::Ref<Plain> first(Plain::Instance());
    engine::SceneManager::LoadScene("Empty");
    Frames(1);
    // The manager went with the scene it belonged to, and the static state has let go of it, so
    // the next Instance() builds a new object rather than returning a dangling pointer.
    EXPECT_FALSE(first);
    EXPECT_FALSE(Plain::Instantiated());
    Plain* renewed = Plain::Instance();
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->gameObject()->name(), "LocalApplication.singleton_test.Plain");

    engine::SceneManager::LoadScene("Carrying");
    Frames(1);
    Plain* carried = Plain::Instance();
    ASSERT_NE(carried, nullptr);
    // The name "own" shows that the object brought by the scene was found; a created one would
    // carry the type name.
    EXPECT_EQ(carried->gameObject()->name(), "own");
}

TEST_F(SingletonTest, DestroyedUniqueManagerIsNotCreatedAgain) {
    Unique* first = Unique::Instance();
    ASSERT_NE(first, nullptr);
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_TRUE(Unique::Destroyed());
    // Refusing must have no side effect either: the call returns null and adds no object.
    const auto objects = engine::World::ObjectCount();
    EXPECT_EQ(Unique::Instance(), nullptr);
    EXPECT_EQ(engine::World::ObjectCount(), objects);
    EXPECT_FALSE(Unique::Instantiated());
}

TEST_F(SingletonTest, NamedTemplateIsInstantiatedOrItsAbsenceReported) {
    // Having no lookup at all counts as a missing prefab. The failed access leaves the type
    // uninstantiated, so a later one can still succeed.
    SingletonTemplates::SetLookup(nullptr);
    try {
        FromTemplate::Instance();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Could not find Prefab \"ManagerTemplate\" on Resources for Singleton of type "
                     "\"LocalApplication.singleton_test.FromTemplate\".");
    }
    EXPECT_FALSE(FromTemplate::Instantiated());

    // An empty template means "not found"; otherwise the result is a factory that builds the
    // object under the given parent.
    SingletonTemplates::SetLookup([](const std::string& name) -> engine::Object::Template {
        if (name != "ManagerTemplate") return {};
        return [](engine::Transform* parent) {
            auto* object = engine::GameObject::Create("template", parent);
            object->AddComponent<FromTemplate>();
            return object;
        };
    });
    FromTemplate* made = FromTemplate::Instance();
    // The lookup is static, so it is cleared before the assertions, which could leave the test
    // early.
    SingletonTemplates::SetLookup(nullptr);
    ASSERT_NE(made, nullptr);
    // The factory named its object "template"; Singleton renames it after the type. The single
    // component shows that the one from the template is used and no second one added.
    EXPECT_EQ(made->gameObject()->name(), "LocalApplication.singleton_test.FromTemplate");
    EXPECT_EQ(made->gameObject()->GetComponents<FromTemplate>().size(), 1u);
}

}  // namespace LocalApplication::singleton_test
