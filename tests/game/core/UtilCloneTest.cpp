/*
 * These tests copy scene objects with Util::Clone and check where the copy lands and what it
 * holds. The fixture registers a template factory, writes a bundle that names it and waits for the
 * loading to finish, so each test can make its original with Util::Instantiate and then clone it.
 * The results are read back through the transforms, child counts and components.
 */
#include <gtest/gtest.h>

#include "AssetBundleTestFiles.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/UtilScene.h"

namespace LocalApplication {
namespace {

struct Part : engine::Behaviour {
    // Tells the two parts of one object apart, since their type is the same.
    int value = 0;
};

// A template "Thing": an object with two parts (values 1 and 2) and a child.
class UtilCloneTest : public testing_support::BundleFolderTest {
protected:
    void SetUp() override {
        BundleFolderTest::SetUp();
        engine::TemplateRegistry::Register("Thing", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Thing", parent);
            go->AddComponent<Part>()->value = 1;
            go->AddComponent<Part>()->value = 2;
            engine::GameObject::Create("Child", go->transform());
            return go;
        });
        // The bundle has to list "Thing" before WriteBundles writes the files, and they must be on
        // disk before Init starts to load them.
        contents_["prefab"] = {{"Thing", "template", {}}};
        WriteBundles();
        AssetBundleList::Init();
        ASSERT_TRUE(FramesUntilLoaded());
        parent = engine::GameObject::Create("Parent");
    }
    void TearDown() override {
        // The registry is static and outlives the test, so the factory is replaced by an empty
        // one.
        engine::TemplateRegistry::Register("Thing", {});
        BundleFolderTest::TearDown();
    }

    engine::GameObject* parent = nullptr;
};

TEST_F(UtilCloneTest, ACopyIsMadeUnderTheSameParentWithTheLocalPlacement) {
    engine::GameObject* original = Util::Instantiate("Thing", parent);
    ASSERT_NE(original, nullptr);
    original->transform()->SetLocalPosition({3, 4, 5});
    original->transform()->SetLocalScale({2, 2, 1});

    engine::GameObject* copy = Util::Clone(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(3, 4, 5));
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(copy->transform()->childCount(), 1);
    // The original and its copy.
    EXPECT_EQ(parent->transform()->childCount(), 2);
    // A copy of a copy works the same way.
    EXPECT_NE(Util::Clone(copy), nullptr);
}

TEST_F(UtilCloneTest, TheComponentFormGivesTheCopysComponentInTheSamePlace) {
    engine::GameObject* original = Util::Instantiate("Thing", parent);
    const auto parts = original->GetComponents<Part>();
    ASSERT_EQ(parts.size(), 2u);
    Part* second = Util::Clone(parts[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), original);
    // The value 2 shows that the match is by position among the parts; taking the first Part found
    // would give 1.
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(Util::Clone(original->transform())->gameObject()->GetComponents<Part>().size(), 2u);
}

TEST_F(UtilCloneTest, ObjectsNotMadeFromATemplateCannotBeCopied) {
    // The casts pick the form under test, as a bare nullptr names no type.
    EXPECT_EQ(Util::Clone(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Util::Clone(static_cast<Part*>(nullptr)), nullptr);
    EXPECT_EQ(Util::Clone(parent), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
}  // namespace LocalApplication
