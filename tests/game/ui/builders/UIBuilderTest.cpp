/*
 * Checks the base builder shared by the UI widgets: setters record values together with enable
 * flags, and Show turns them into an object, applies what was enabled and shows the child
 * builders. The first tests look at the stored fields alone, the later ones at the objects made.
 * Showing again builds a further object tree from the same builder. The last two tests go on to
 * the graphic builders' colour rules and to what the derived builders do when their template is
 * absent from the registry.
 */
#include "game/ui/builders/UIBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BuilderScene.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/ui/builders/AccordionBuilder.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/InputFieldBuilder.h"
#include "game/ui/builders/LayoutGroupBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/SliderBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Vector2;

class UIBuilderTest : public BuilderScene {
protected:
    // The cast is unchecked, so it may only be used on objects that were made with a
    // RectTransform.
    static engine::RectTransform* Rect(engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }
};

TEST_F(UIBuilderTest, SetOriginPutsPivotAndAnchorsOnTheTextAnchorPoint) {
    // Indexed by the numeric TextAnchor value: rows run from top to bottom and columns from left
    // to right, with y = 1 at the top. Value 5, for example, is the middle right, (1, 0.5).
    const Vector2 points[9] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
    for (int value = 0; value < 9; ++value) {
        SCOPED_TRACE(value);
        UIBuilder b;
        b.SetOrigin(static_cast<engine::TextAnchor>(value));
        EXPECT_TRUE(b.enablePivot && b.enableAnchorMin && b.enableAnchorMax);
        EXPECT_VEC2_EQ(b.pivot, points[value]);
        EXPECT_VEC2_EQ(b.anchorMin, points[value]);
        EXPECT_VEC2_EQ(b.anchorMax, points[value]);
    }
    // 9 is the first value past the table; it must leave all three flags off, so that Show would
    // keep the template's layout.
    UIBuilder outside;
    outside.SetOrigin(static_cast<engine::TextAnchor>(9));
    EXPECT_FALSE(outside.enablePivot || outside.enableAnchorMin || outside.enableAnchorMax);
}

TEST_F(UIBuilderTest, SettersStoreValuesUnderTheirFlags) {
    // Each case runs set on a fresh builder and then check on the same one, without showing it.
    struct Case {
        const char* what;
        std::function<void(UIBuilder&)> set;
        std::function<void(const UIBuilder&)> check;
    };
    const Case cases[] = {
        {"offsets keep their signs",
         [](UIBuilder& b) { b.SetOffset(10, 20, 30, 40); },
         [](const UIBuilder& b) {
             // The first and fourth arguments form offsetMin and the third and second form
             // offsetMax, so (10, 20, 30, 40) gives (10, 40) and (30, 20), with no value negated.
             EXPECT_TRUE(b.enableOffset);
             EXPECT_VEC2_EQ(b.offsetMin, Vector2(10, 40));
             EXPECT_VEC2_EQ(b.offsetMax, Vector2(30, 20));
         }},
        {"one anchor after both",
         [](UIBuilder& b) {
             b.SetAnchor(0.5f, 0.5f);
             b.SetAnchorMax(1, 1);
         },
         [](const UIBuilder& b) {
             // SetAnchorMax replaces only the upper corner; the lower one keeps what SetAnchor
             // gave it.
             EXPECT_VEC2_EQ(b.anchorMin, Vector2(0.5f, 0.5f));
             EXPECT_VEC2_EQ(b.anchorMax, Vector2(1, 1));
         }},
        {"fill the parent",
         [](UIBuilder& b) { b.SetSizeByParent(); },
         [](const UIBuilder& b) {
             // With the anchors on the parent's corners, size is the difference from the parent's
             // size, so (0, 0) means an exact fit.
             EXPECT_TRUE(b.enableSize && b.enableAnchorMin && b.enableAnchorMax);
             EXPECT_VEC2_EQ(b.anchorMin, Vector2(0, 0));
             EXPECT_VEC2_EQ(b.anchorMax, Vector2(1, 1));
             EXPECT_VEC2_EQ(b.size, Vector2(0, 0));
         }},
        {"one axis of the origin",
         [](UIBuilder& b) {
             b.SetOrigin(engine::TextAnchor::LowerLeft);
             b.SetOriginToTop();
             b.SetOriginToCenterX();
         },
         [](const UIBuilder& b) {
             // LowerLeft starts at (0, 0), the top setter changes only y to give (0, 1), and the
             // centre setter changes only x to give (0.5, 1).
             EXPECT_VEC2_EQ(b.pivot, Vector2(0.5f, 1));
             EXPECT_VEC2_EQ(b.anchorMin, Vector2(0.5f, 1));
         }},
        {"uniform scale keeps depth 1",
         [](UIBuilder& b) { b.SetScale(2.0f); },
         [](const UIBuilder& b) {
             EXPECT_TRUE(b.enableScale);
             EXPECT_FLOAT_EQ(b.scale.x, 2);
             EXPECT_FLOAT_EQ(b.scale.y, 2);
             EXPECT_FLOAT_EQ(b.scale.z, 1);
         }},
        {"no size reads as 0",
         [](UIBuilder& b) { b.size = {40, 50}; },
         [](const UIBuilder& b) {
             // The size was written straight into the field, without its flag, so the getters
             // ignore the 40 and 50.
             EXPECT_EQ(b.GetWidth(), 0);
             EXPECT_EQ(b.GetHeight(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIBuilder b;
        c.set(b);
        c.check(b);
    }
}

TEST_F(UIBuilderTest, AnEmptyBuilderMakesAnEmptyUiUnderTheDefaultParent) {
    UIBuilder b;
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(b.go.get(), made);
    EXPECT_EQ(made->name(), PrefabId::EmptyUi);
    EXPECT_EQ(made->tag(), "Untagged");
    EXPECT_EQ(made->layer(), UIBuilder::kUiLayer);
    EXPECT_EQ(made->transform()->parent(), UIBuilder::defaultParent());
    // No parent was set, so Show filled in the default one and stored it in the builder.
    EXPECT_EQ(b.parent.get(), UIBuilder::defaultParent());
    // The default parent is the first child of the safe-area root.
    EXPECT_EQ(UIBuilder::defaultParent()->parent()->name(), "SafeArea");
    // The template's layout stays.
    EXPECT_VEC2_EQ(Rect(made)->sizeDelta(), Vector2(100, 100));
    EXPECT_VEC2_EQ(Rect(made)->pivot(), Vector2(0.5f, 0.5f));
}

TEST_F(UIBuilderTest, ShowAppliesWhatWasSetAndTheSizeWinsOverTheOffsets) {
    UIBuilder b;
    b.SetName("Box");
    b.SetTag("Tutorial");
    b.SetActive(false);
    b.SetPivot(0, 1);
    b.SetAnchor(0, 1);
    // With both anchors on one point these offsets alone would give a 50 x 50 box: 60 - 10 wide
    // and -10 - (-60) high. The size set next has to win, whatever Show does with the offsets.
    b.SetOffset(10, -10, 60, -60);
    b.SetSize(200, 80);
    b.SetPosition(5, -7);
    b.SetRotation(90);
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Box");
    EXPECT_EQ(made->tag(), "Tutorial");
    EXPECT_FALSE(made->activeSelf());
    EXPECT_VEC2_EQ(Rect(made)->sizeDelta(), Vector2(200, 80));
    EXPECT_VEC2_EQ(Rect(made)->anchoredPosition(), Vector2(5, -7));
    EXPECT_NEAR(made->transform()->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(UIBuilderTest, OnlyTheObjectTakesTheOffscreenLayerOfItsParent) {
    engine::GameObject* offscreen = engine::GameObject::Create<engine::RectTransform>("Offscreen");
    offscreen->SetLayer(UIBuilder::kOffscreenLayer);
    UIBuilder outer;
    outer.SetParent(offscreen);
    auto inner = std::make_shared<UIBuilder>();
    outer.AddChild(inner);
    ASSERT_NE(outer.Show(), nullptr);
    EXPECT_EQ(outer.go->layer(), UIBuilder::kOffscreenLayer);
    // Shown before its parent took the layer: it saw the template's.
    EXPECT_EQ(inner->go->layer(), UIBuilder::kUiLayer);

    UIBuilder onScreen;
    // The second SetParent must leave nothing of the first behind, since the layer follows the
    // parent that is in force at Show.
    onScreen.SetParent(offscreen);
    onScreen.SetParent(UIBuilder::defaultParent());
    ASSERT_NE(onScreen.Show(), nullptr);
    EXPECT_EQ(onScreen.go->layer(), UIBuilder::kUiLayer);
}

// A child that appends a sibling to its parent builder while it shows.
class GrowingChild : public UIBuilder {
public:
    // The owner is held as a plain pointer and is not kept alive, so it must outlast this child's
    // first Show.
    explicit GrowingChild(UIBuilder* owner) : owner_(owner) {}
    engine::GameObject* Show() override {
        // This lengthens the owner's child list while the owner is walking it, so that walk has to
        // cope with a list that grows, and reach the new entry too.
        if (owner_) owner_->AddChild(std::make_shared<UIBuilder>());
        // Cleared so that a later Show adds no further sibling; the counts after the second Show
        // depend on it.
        owner_ = nullptr;
        return UIBuilder::Show();
    }

private:
    UIBuilder* owner_;
};

TEST_F(UIBuilderTest, ChildrenShowInOrderIncludingOnesAddedWhileShowing) {
    UIBuilder root;
    auto first = std::make_shared<UIBuilder>();
    first->SetName("first");
    root.AddChild(first);
    root.AddChild(nullptr);
    root.AddChild(std::make_shared<GrowingChild>(&root));
    auto inserted = std::make_shared<UIBuilder>();
    inserted->SetName("inserted");
    // Goes in front of what is already there, so the entries are now inserted, first, the empty
    // one and the growing child.
    root.InsertChild(0, inserted);
    ASSERT_NE(root.Show(), nullptr);
    engine::Transform* t = root.go->transform();
    // Four objects from five entries: inserted, first, the growing child and the sibling it
    // appended; the empty entry is skipped.
    ASSERT_EQ(t->childCount(), 4);
    EXPECT_EQ(t->GetChild(0)->name(), "inserted");
    EXPECT_EQ(t->GetChild(1)->name(), "first");

    // Added after Show: only the next Show makes it, with the whole tree.
    root.AddChild(std::make_shared<UIBuilder>());
    EXPECT_EQ(t->childCount(), 4);
    engine::GameObject* second = root.Show();
    ASSERT_NE(second, nullptr);
    // The second Show leaves the first tree standing, and t still points into that one.
    EXPECT_NE(second, t->gameObject());
    // The four from before plus the one added in between; the growing child added nothing this
    // time.
    EXPECT_EQ(second->transform()->childCount(), 5);
    // The empty entry counts as a child builder but makes nothing.
    EXPECT_EQ(root.GetChildCount(), 6);
    EXPECT_EQ(root.GetChild(2), nullptr);
    // Six entries make 5 the last valid index, and a negative index is refused as well, not
    // wrapped round.
    EXPECT_THROW(root.GetChild(6), std::out_of_range);
    EXPECT_THROW(root.GetChild(-1), std::out_of_range);
}

TEST_F(UIBuilderTest, AShowWithoutAMainCanvasMakesOne) {
    engine::Object::Destroy(Util::GetMainCanvasObject(false));
    // Run between the destroy and the check, so that the canvas is really gone before the builder
    // looks for one.
    Frame();
    ASSERT_EQ(Util::GetMainCanvasObject(false), nullptr);
    UIBuilder b;
    ASSERT_NE(b.Show(), nullptr);
    ASSERT_NE(Util::GetMainCanvasObject(false), nullptr);
    EXPECT_TRUE(b.go->transform()->IsChildOf(Util::GetMainCanvasObject(false)->transform()));
}

TEST_F(UIBuilderTest, ColourAndOpacityApplyInTheOrderTheyWereSet) {
    // A template whose own colour is green, so that keeping it shows.
    const UIBuilder::Template green = [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Green", parent);
        go->AddComponent<engine::Image>()->SetColor(engine::Color::green());
        return go;
    };
    // The expected colour is that of the finished image, so it shows both what the setters did and
    // what was kept from the green template.
    struct Case {
        const char* what;
        std::function<void(GraphicBuilder&)> set;
        engine::Color expected;
    };
    const Case cases[] = {
        {"opacity alone", [](GraphicBuilder& b) { b.SetAlpha(0.5f); }, {0, 1, 0, 0.5f}},
        {"colour, then opacity",
         [](GraphicBuilder& b) {
             // SetAlpha after SetColor changes only the fourth channel, so the red stays.
             b.SetColor(engine::Color::red());
             b.SetAlpha(0.5f);
         },
         {1, 0, 0, 0.5f}},
        {"opacity, then colour",
         [](GraphicBuilder& b) {
             // SetColor replaces all four channels, and red brings its own alpha of 1, so the
             // earlier 0.5 is lost.
             b.SetAlpha(0.5f);
             b.SetColor(engine::Color::red());
         },
         {1, 0, 0, 1}},
        {"bytes", [](GraphicBuilder& b) { b.SetColor32(255, 0, 0, 51); }, {1, 0, 0, 0.2f}},
        {"nothing", [](GraphicBuilder&) {}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageBuilder b(green);
        c.set(b);
        engine::Image* image = b.Show<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color(), c.expected);
    }
    ImageBuilder fade(green);
    // Bytes are divided by 255, so 51 becomes 0.2.
    fade.SetAlpha32(51);
    fade.Show();
    // The template's colour is remembered along with the opacity.
    EXPECT_EQ(fade.color, engine::Color(0, 1, 0, 0.2f));
}

TEST_F(UIBuilderTest, EveryBuilderGivesNoneWithoutItsDefaultTemplate) {
    struct Case {
        const char* templateName;
        // The builder is constructed inside the function, so both its constructor and its Show run
        // while the template is missing.
        std::function<engine::GameObject*()> show;
    };
    const Case cases[] = {
        {PrefabId::DefaultImage, [] { return ImageBuilder().Show(); }},
        {PrefabId::DefaultRawImage, [] { return RawImageBuilder().Show(); }},
        {PrefabId::DefaultText, [] { return TextBuilder("テキスト", true).Show(); }},
        {PrefabId::DefaultNonLocalizableText, [] { return TextBuilder("12", false).Show(); }},
        {PrefabId::DefaultButton, [] { return ButtonBuilder().Show(); }},
        {PrefabId::DefaultToggle, [] { return ToggleBuilder().Show(true); }},
        {PrefabId::DefaultSlider, [] { return SliderBuilder("Volume").Show(); }},
        {PrefabId::DefaultInputField, [] { return InputFieldBuilder("name").Show(); }},
        {PrefabId::DefaultLayoutGroup,
         [] {
             // A template of the caller's does not stand in for the group's own.
             LayoutGroupBuilder b(LayoutGroupType::Grid);
             b.prefab = ResourceManager::GetPrefab(PrefabId::EmptyUi);
             return b.Show();
         }},
        {PrefabId::DefaultAccordion, [] { return AccordionBuilder().Show(); }},
        {PrefabId::Unmask, [] { return UnmaskBuilder(std::make_shared<ImageBuilder>()).Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        // Kept so that the entry can be put back at the end of the pass; later cases and tests use
        // the same registry.
        const engine::Object::Template kept = engine::TemplateRegistry::Find(c.templateName);
        ASSERT_TRUE(kept);
        // An empty template under the name makes the lookup come back with nothing.
        engine::TemplateRegistry::Register(c.templateName, {});
        const std::size_t before = engine::World::ObjectCount();
        EXPECT_EQ(c.show(), nullptr);
        // An equal count shows that the failed Show left no half-built object in the world. These
        // two checks do not stop the test on failure, so the template is restored either way.
        EXPECT_EQ(engine::World::ObjectCount(), before);
        engine::TemplateRegistry::Register(c.templateName, kept);
    }
}

}  // namespace
}  // namespace LocalApplication::builder_test
