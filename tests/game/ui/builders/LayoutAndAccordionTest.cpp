/*
 * Checks containers whose size depends on their children: layout groups that arrange once and then
 * switch off, and accordions that build their content on first opening. Both rely on frame timing,
 * because sizes are measured in a layout pass and not at the call that asks for them. The tests
 * therefore step frames by hand between an action and its check. An accordion's header toggle
 * starts the opening and closing, and its root height is the header height plus, while open, the
 * content height.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BuilderScene.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/builders/AccordionBuilder.h"
#include "game/ui/builders/IOnDemandLayout.h"
#include "game/ui/builders/LayoutGroupBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Vector2;
using FitMode = LayoutGroupBuilder::FitMode;

// An unchecked cast: the transform passed in has to be a RectTransform.
engine::RectTransform* RectOf(engine::Transform* t) { return static_cast<engine::RectTransform*>(t); }

// A bare builder with a fixed size, used as a layout child or as accordion content. It is shared
// because the receiving builder keeps it until its own Show, or until the first opening.
std::shared_ptr<UIBuilder> Box(float w, float h) {
    auto box = std::make_shared<UIBuilder>();
    box->SetSize(w, h);
    return box;
}

class LayoutAndAccordionTest : public BuilderScene {};

TEST_F(LayoutAndAccordionTest, ColumnsAndRowsUseTheirOwnSpacing) {
    struct Case {
        LayoutGroupType type;
        int axis;
        float gap;
    };
    // Axis 1 is y and 0 is x. Of SetSpace(5, 12) the column uses the second value and the row the
    // first, so the distances between children are 40 + 12 = 52 and 100 + 5 = 105.
    for (const Case& c : {Case{LayoutGroupType::Vertical, 1, 12}, Case{LayoutGroupType::Horizontal, 0, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        LayoutGroupBuilder b(c.type);
        b.SetSpace(5, 12);
        b.SetFitMode(FitMode::PreferredSize);
        b.AddChild(Box(100, 40));
        b.AddChild(Box(100, 40));
        engine::GameObject* made = nullptr;
        // Show has to run inside a frame whose layout pass follows it; the child positions read
        // below are the result of that pass.
        InFrame([&] { made = b.Show(); });
        ASSERT_NE(made, nullptr);
        const float first = made->transform()->GetChild(0)->localPosition()[c.axis];
        const float second = made->transform()->GetChild(1)->localPosition()[c.axis];
        // The absolute value is needed because a column runs downwards, towards smaller y.
        EXPECT_NEAR(std::abs(second - first), (c.axis == 0 ? 100 : 40) + c.gap, 0.01f);
    }
}

TEST_F(LayoutAndAccordionTest, TheGroupIsSetUpFromTheBuilderAndLivesForOneFrame) {
    LayoutGroupBuilder b(LayoutGroupType::Grid);
    // The two values are totals per axis, split over both sides with integer division: 9 gives 4
    // and 4, dropping the remainder, and 4 gives 2 and 2.
    b.SetPadding(9, 4);
    b.SetCellSize(80, 60);
    // A single value applies to both axes.
    b.SetSpace(7);
    b.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    b.AddChild(Box(10, 10));
    engine::GameObject* made = nullptr;
    InFrame([&] { made = b.Show(); });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*b.padding, engine::RectOffset(4, 4, 2, 2));
    auto* grid = made->GetComponent<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_VEC2_EQ(grid->cellSize(), Vector2(80, 60));
    EXPECT_VEC2_EQ(grid->spacing(), Vector2(7, 7));
    EXPECT_EQ(grid->childAlignment(), engine::TextAnchor::MiddleCenter);
    // Laid out in the frame of its Show: the child took the cell's size.
    EXPECT_VEC2_EQ(RectOf(made->transform()->GetChild(0))->sizeDelta(), Vector2(80, 60));

    // From the frame after Show on, the group and its size fitter are disabled, so later changes
    // cost no layout work.
    Frame();
    EXPECT_FALSE(grid->enabled());
    EXPECT_FALSE(made->GetComponent<engine::ContentSizeFitter>()->enabled());
    Frame();
    // A child added after that point is no longer arranged: it keeps its own 10x10 and is not
    // stretched to the 80x60 cell.
    UIBuilder late;
    late.SetParent(made);
    late.SetSize(10, 10);
    late.Show();
    Frame();
    EXPECT_VEC2_EQ(RectOf(late.go->transform())->sizeDelta(), Vector2(10, 10));

    // No padding given: margins of 0.
    LayoutGroupBuilder bare(LayoutGroupType::Vertical);
    bare.Show();
    EXPECT_EQ(*bare.padding, engine::RectOffset());
}

// A content builder that counts how often it is shown.
class CountingContent : public UIBuilder {
public:
    // The base still does the building, so the content gets a real object whose parent and size
    // the tests can read.
    engine::GameObject* Show() override {
        ++shows;
        return UIBuilder::Show();
    }
    int shows = 0;
};

class AccordionTest : public LayoutAndAccordionTest {
protected:
    // Relies on the accordion's child order: the header with the toggle is child 0, the content
    // area child 1.
    engine::Toggle* Header(engine::GameObject* accordion) {
        return accordion->transform()->GetChild(0)->GetComponent<engine::Toggle>();
    }
    static Vector2 SizeOf(engine::GameObject* go) { return RectOf(go->transform())->sizeDelta(); }
};

TEST_F(AccordionTest, OpeningBuildsTheContentOnceAndUsesItsCurrentHeight) {
    auto content = std::make_shared<CountingContent>();
    content->SetSize(500, 300);
    AccordionBuilder b;
    b.SetSize(600, 100);
    b.SetTarget(content);
    b.SetButtonLabel("メニュー", true);
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    engine::Transform* contentArea = made->transform()->GetChild(1);
    // The area is sized relative to the accordion, less the 100 of the header, so it has no height
    // while the accordion is closed at 100 and grows along with it.
    EXPECT_VEC2_EQ(RectOf(contentArea)->sizeDelta(), Vector2(0, -100));
    EXPECT_VEC2_EQ(RectOf(Header(made)->transform())->sizeDelta(), Vector2(600, 100));
    EXPECT_EQ(content->shows, 0);

    // The toggle's change handler builds the content during this call; no frame has to pass before
    // it exists.
    Header(made)->SetIsOn(true);
    EXPECT_EQ(content->shows, 1);
    EXPECT_EQ(content->go->transform()->parent(), contentArea);
    // The first opening needs more than one frame, because the fresh content has to be measured
    // before the height can be set: 100 + 300 = 400.
    Frame();
    Frame();
    EXPECT_VEC2_EQ(SizeOf(made), Vector2(600, 400));

    Header(made)->SetIsOn(false);
    Frame();
    EXPECT_VEC2_EQ(SizeOf(made), Vector2(600, 100));

    // Grown meanwhile: the next opening takes the height it has now.
    RectOf(content->go->transform())->SetSizeDelta({500, 350});
    // The content is kept while closed, so it is not shown again. The height is read afresh: 100 +
    // 350 = 450.
    Header(made)->SetIsOn(true);
    Frame();
    EXPECT_EQ(content->shows, 1);
    EXPECT_VEC2_EQ(SizeOf(made), Vector2(600, 450));
}

// The toggle works on its own state; with no target there is no height to add, so the root stays
// at the header's 100.
TEST_F(AccordionTest, WithoutContentTheHeaderSwitchesButNothingOpens) {
    AccordionBuilder b;
    b.SetSize(600, 100);
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    Header(made)->SetIsOn(true);
    Frame();
    Frame();
    EXPECT_TRUE(Header(made)->isOn());
    EXPECT_VEC2_EQ(SizeOf(made), Vector2(600, 100));
}

// A layout of the kind a list puts its sections in.
class SectionLayout : public engine::Behaviour, public IOnDemandLayout {};

TEST_F(AccordionTest, AnAnimatedOpeningSwitchesTheLayoutAboveOnUntilItEnds) {
    UIBuilder list;
    list.Show();
    // The accordion can recognise this parent only by its IOnDemandLayout interface. It starts
    // disabled so that being switched on can be traced to the animation.
    auto* layout = list.go->AddComponent<SectionLayout>();
    layout->SetEnabled(false);

    AccordionBuilder b;
    b.SetParent(list.go.get());
    // Header 100 plus content 200 gives a closed height of 100 and an open height of 300, the two
    // ends of the 0.2 second move.
    b.SetSize(600, 100);
    b.SetTarget(Box(600, 200));
    b.SetAnimation(0.2f);
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    Header(made)->SetIsOn(true);
    // Measured at the end of this frame, moving from the next one on.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(layout->enabled());
    EXPECT_TRUE(engine::Tweens::IsTweening(made->transform()));
    const float midway = SizeOf(made).y;
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 300);

    // Closing during the move completes it first.
    Header(made)->SetIsOn(false);
    // Checked without a frame in between: the running move jumps to its end value inside the
    // toggle call, so closing starts from the full 300.
    EXPECT_FLOAT_EQ(SizeOf(made).y, 300);
    // Enough frames for the closing move to finish. Only then does the layout above go off again,
    // since the sections below must keep following while the height changes.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(SizeOf(made).y, 100);
    EXPECT_FALSE(layout->enabled());
}

}  // namespace
}  // namespace LocalApplication::builder_test
