/*
 * Exercises the scene helpers in Util against real templates from the built bundles: finding or
 * creating canvases and cameras, copying prefabs, destroying children, and looking up objects by
 * tag or name. The lookups take a flag that decides whether a missing object is created, and the
 * tests use false to look without side effects. Objects live in a shared engine world, so several
 * tests compare object counts before and after a call. Where objects are destroyed, a frame is run
 * before the result is checked.
 */
#include <gtest/gtest.h>

#include "BuiltBundlesFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/LanguageContent.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication {
namespace {

class SceneObjectsTest : public testing_support::BuiltBundlesTest {};

// An empty component type of the test's own, so that typed lookups cannot match anything a
// template brings along.
struct Controller : engine::Behaviour {};

TEST_F(SceneObjectsTest, WithoutAMainCanvasOnlySizeCreatesOne) {
    EXPECT_EQ(Util::GetMainCanvasGroup(), nullptr);
    // With no canvas the visibility query still answers true, while the two calls that switch
    // visibility return false because there is nothing to switch.
    EXPECT_TRUE(Util::IsVisibleMainCanvas());
    EXPECT_FALSE(Util::VisibleMainCanvas());
    EXPECT_FALSE(Util::InvisibleMainCanvas());
    EXPECT_EQ(Util::GetMainCanvasObject(false), nullptr);
    EXPECT_EQ(Util::GetMainCanvas(false), nullptr);

    // Asking for the size creates the canvas as a side effect. That is why the lookup below, still
    // with false, now finds an object where the same call gave null above.
    const engine::Vector2 size = Util::GetMainCanvasSize();
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    ASSERT_NE(canvas, nullptr);
    const engine::Rect rect = static_cast<engine::RectTransform*>(canvas->transform())->rect();
    EXPECT_EQ(size.x, rect.width);
    EXPECT_EQ(size.y, rect.height);
    // The next lookup finds that copy instead of making another.
    EXPECT_EQ(Util::GetMainCanvasObject(true), canvas);
    // Counting by tag catches a second canvas that the pointer comparison above could miss.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("MainCanvas").size(), 1u);

    EXPECT_TRUE(Util::InvisibleMainCanvas());
    EXPECT_FALSE(Util::IsVisibleMainCanvas());
    EXPECT_TRUE(Util::VisibleMainCanvas());
    // Hiding and then showing must bring the group back to full opacity, not merely to some value
    // above zero.
    EXPECT_EQ(Util::GetMainCanvasGroup()->alpha(), 1.0f);
}

TEST_F(SceneObjectsTest, TheCanvasAndCameraTemplatesCarryTheirTagsAndParts) {
    engine::Canvas* main = Util::GetMainCanvas(true);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    const auto* scaler = main->gameObject()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution().x, 750.0f);
    EXPECT_EQ(scaler->referenceResolution().y, 1334.0f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f);
    engine::Transform* safeArea = main->transform()->Find("SafeArea");
    ASSERT_NE(safeArea, nullptr);
    EXPECT_EQ(Util::GetSafeArea(), safeArea->GetComponent<SafeAreaResize>());
    // The comparison above would also pass with null on both sides, so this line rules that out.
    EXPECT_NE(Util::GetSafeArea(), nullptr);

    engine::Canvas* offscreen = Util::GetOffscreenCanvas(true);
    engine::Camera* camera = Util::GetOffscreenCamera(true);
    ASSERT_NE(offscreen, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(offscreen->gameObject()->tag(), "OffscreenCanvas");
    EXPECT_EQ(camera->gameObject()->tag(), "OffscreenCamera");
    // It draws only when asked to, never onto the screen by itself, and
    // sees only the layer the off-screen canvas is on.
    EXPECT_FALSE(camera->enabled());
    // The layer is a number and the mask has one bit per layer, so the number is shifted into
    // place: layer 5 would give 1 << 5 = 32. Equality, rather than a test of one bit, proves that
    // no other layer is seen.
    EXPECT_EQ(camera->cullingMask(), 1 << offscreen->gameObject()->layer());
    // Asking with true a second time returns the existing canvas, so the flag means create if
    // missing.
    EXPECT_EQ(Util::GetOffscreenCanvas(true), offscreen);

    Util::DestroyOffscreenCanvas();
    Util::DestroyOffscreenCamera();
    // The frame lets destruction finish before the lookups. They pass false, since true would
    // create new objects and hide a failed removal.
    Frame();
    EXPECT_EQ(Util::GetOffscreenCanvas(false), nullptr);
    EXPECT_EQ(Util::GetOffscreenCamera(false), nullptr);
}

TEST_F(SceneObjectsTest, LanguageRowHasItsPictureAndLabel) {
    // The row needs a parent canvas, and passing true creates it here because this test starts
    // without one.
    engine::GameObject* row = Util::Instantiate(PrefabId::LanguageContent, Util::GetMainCanvasObject(true));
    ASSERT_NE(row, nullptr);
    auto* picture = row->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite()->name(), "icon_off_waku");
    EXPECT_NE(row->GetComponentInChildren<engine::Text>(), nullptr);
    EXPECT_NE(row->GetComponent<engine::Button>(), nullptr);
    auto* content = row->GetComponent<LanguageContent>();
    ASSERT_NE(content, nullptr);
    // Showing the current language selects the row: its picture turns "on".
    Settings::SetLanguage(LanguageCode::ja);
    // The same picture component is read before and after Init, so the new sprite name shows that
    // the row was changed in place.
    content->Init(LanguageCode::ja);
    EXPECT_EQ(picture->sprite()->name(), "icon_on_waku");
}

TEST_F(SceneObjectsTest, InstantiatePlacesTheCopyOrMakesNothing) {
    const std::size_t before = engine::World::ObjectCount();
    EXPECT_EQ(Util::Instantiate("NoSuchTemplate", nullptr), nullptr);
    // Named in the bundle, but its screen has not registered a factory.
    EXPECT_EQ(Util::Instantiate(PrefabId::ShopContent, nullptr), nullptr);
    // Both failures must leave the object count alone. A copy that was started and then abandoned
    // would raise it even though the call returned null.
    EXPECT_EQ(engine::World::ObjectCount(), before);

    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The offset on x tells local and world coordinates apart in the checks below. With the parent
    // at the origin they would be equal.
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* kept = Util::Instantiate(PrefabId::OffscreenCamera, parent);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_EQ(kept->transform()->localPosition().z, -10.0f);  // the template's own local value

    // This overload takes a world position. With the parent at x = 10, a world x of 1 becomes a
    // local x of 1 - 10 = -9.
    engine::GameObject* placed = Util::Instantiate(PrefabId::OffscreenCamera, engine::Vector3(1.0f, 2.0f, 3.0f), parent);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_NEAR(placed->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(placed->transform()->localPosition().x, -9.0f, 1e-5f);
}

TEST_F(SceneObjectsTest, DestroyChildrenTakesDirectChildrenWithTheirSubtreesOnly) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    Util::DestroyChildren(parent);  // no children: nothing happens
    engine::GameObject* a = engine::GameObject::Create("A", parent);
    engine::GameObject::Create("A1", a);
    engine::GameObject::Create("B", parent);
    engine::GameObject* other = engine::GameObject::Create("Other");
    const std::size_t before = engine::World::ObjectCount();

    Util::DestroyChildren(parent);
    Frame();
    // The three objects gone are A, its child A1, and B. The parent and the unrelated object are
    // still counted.
    EXPECT_EQ(engine::World::ObjectCount(), before - 3);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("Other"), other);
}

TEST_F(SceneObjectsTest, MainAndLayersOfSubtrees) {
    EXPECT_EQ(Util::GetMain(), nullptr);
    EXPECT_EQ(Util::GetMain<Controller>(), nullptr);
    engine::GameObject* main = engine::GameObject::Create("Scene");
    main->SetTag("Main");
    EXPECT_EQ(Util::GetMain(), main);
    // The tagged object exists by now but has no Controller, so the typed lookup gives null rather
    // than failing.
    EXPECT_EQ(Util::GetMain<Controller>(), nullptr);
    auto* controller = main->AddComponent<Controller>();
    EXPECT_EQ(Util::GetMain<Controller>(), controller);

    engine::GameObject* child = engine::GameObject::Create("Child", main);
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild", child);
    // Set on the root only. Reading the grandchild below proves that the layer travels down more
    // than one level.
    Util::SetLayer(main->transform(), 8);
    EXPECT_EQ(main->layer(), 8);
    EXPECT_EQ(grandchild->layer(), 8);
    EXPECT_EQ(Util::FindComponent<Controller>("Scene"), controller);
    // A name that matches no object gives an empty result that tests false, whereas a match gives
    // a list. The Controller counted below sits on the named object itself, so the search includes
    // its starting point.
    EXPECT_FALSE(Util::FindComponentsInChildren<Controller>("Nobody"));
    EXPECT_EQ(Util::FindComponentsInChildren<Controller>("Scene")->size(), 1u);
}

}  // namespace
}  // namespace LocalApplication
