// The sowing steps: the first sowing explains itself only to a player whose
// fields are all empty, points at the empty fields and the list's cell, and
// follows a seed dragged over the fields; the second lets only the small
// seed be sown.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/RawInput.h"
#include "game/creatures/NormalChara.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/SeedOds.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

using Type = engine::RawInput::PointerEventType;

// These tests sow the two tutorial fields through the real list, by tap and by drag, and watch the
// arrows, the spotlight and the explaining windows. What the garden explains depends on the save
// at opening: untouched fields bring the first-visit windows, one sown field skips them, and a
// bloomed clover with small seeds in hand leads to the second sowing. The save must therefore be
// filled before the garden opens. Arrows over the fields hang in one tagged group, while the
// list's cell has an arrow outside it.
class SowTutorialTest : public TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        // With a pattern already set, the garden goes past the choice of a sample and on to the
        // fields.
        Save().ChangeMixPattern(0, true);
    }
    // The arrows on screen.
    static int Arrows() {
        int count = 0;
        for (engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>()) {
            // Inactive arrows are left out, because a sown field's arrow is only hidden and stays
            // in its group.
            if (image->gameObject()->activeInHierarchy() && SpriteOf(image->gameObject()) == AppUtil::kArrowSprite) ++count;
        }
        return count;
    }
    static engine::GameObject* Group() { return engine::GameObject::FindWithTag(AppUtil::kTutorialTag); }
    // Null without a canvas or without a cell, which the tests use as the sign that the list is
    // closed.
    static SeedContent* FirstCell() {
        engine::GameObject* canvas = Util::GetMainCanvasObject(false);
        return canvas ? canvas->GetComponentInChildren<SeedContent>() : nullptr;
    }
    std::vector<Field*> OpenAtTheFields() {
        // EXPECT rather than ASSERT, since gtest's fatal checks work only in functions that return
        // void.
        EXPECT_NE(OpenGarden(), nullptr);
        Frames(3);
        return TutorialGuide::TutorialFields();
    }
    void OpenList(Field* field) {
        TapWorld(field->transform()->position());
        ASSERT_TRUE(FramesUntil([] { return FirstCell() != nullptr; }, 60)) << "the sowing list";
        // Two more frames after the first cell appears give the list time to put up its arrow or
        // window.
        Frames(2);
    }
    // Pointer events take screen coordinates, so the field's world position is converted first.
    static engine::Vector2 FieldPoint(const Field* field) { return ScreenOf(field->transform()->position()); }
};

TEST_F(SowTutorialTest, TheFirstVisitExplainsAndClosingTheListBringsTheArrowsBack) {
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons()) << "the first sowing's window";
    Frames(2);
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(Spotlights(), 1);
    ASSERT_NE(Group(), nullptr);
    // One arrow for each empty field: two here, one when a field is already sown.
    EXPECT_EQ(Group()->transform()->childCount(), 2);

    OpenList(fields[0]);
    EXPECT_EQ(Group(), nullptr) << "the field arrows go with the list";
    EXPECT_TRUE(AppUtil::IsShowingTutorialDialog()) << "the list explains itself the first time";
    ASSERT_TRUE(ReadLessons());
    Frames(2);
    // The group is gone, so this one arrow can only be the cell's.
    EXPECT_EQ(Arrows(), 1) << "one arrow, at the cell";

    Back();
    ASSERT_TRUE(FramesUntil([] { return FirstCell() == nullptr; }, 60)) << "the list closes";
    Frames(3);
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->transform()->childCount(), 2);
    // The child count shows that the arrows exist, this count that they are also visible.
    EXPECT_EQ(Arrows(), 2);
    EXPECT_EQ(Spotlights(), 1);

    // The second opening of the list explains nothing more.
    OpenList(fields[0]);
    // A window that must not come cannot be waited for, so ten frames give it the chance to
    // appear.
    Frames(10);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
}

TEST_F(SowTutorialTest, AReturnWithOneFieldSownPointsOnlyAtTheOther) {
    // One sown field is enough to make this a return, since the explanation is meant for fields
    // that are all empty.
    Save().AddField(0, false);
    Save().AddSeed(0, 0, engine::TimeSpan::FromDays(1), true);
    const std::vector<Field*> fields = OpenAtTheFields();
    ASSERT_EQ(fields.size(), 2u);
    Frames(20);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog()) << "no first-visit window";
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->transform()->childCount(), 1);
    OpenList(fields[1]);
    Frames(10);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
    EXPECT_EQ(Arrows(), 1);
}

TEST_F(SowTutorialTest, ASeedDraggedOverBothFieldsTakesEachArrowAsItsFieldIsSown) {
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons());
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    OpenList(fields[0]);
    // The list's own window has to be read away before the cell can be dragged.
    ASSERT_TRUE(ReadLessons());
    Frames(2);
    SeedContent* cell = FirstCell();
    ASSERT_NE(cell, nullptr);
    const engine::Vector2 start = ScreenCenter(cell->image->gameObject());

    // Pointer 0 goes down here and is not lifted until the Up event below, so everything between
    // happens in one drag.
    Frame({{Type::Down, 0, start.x, start.y}});
    // A held finger reports itself every frame.
    const engine::Vector2 lifted = start + engine::Vector2(0.0f, 120.0f);
    for (int i = 0; i < 3; ++i) Frame({{Type::Move, 0, lifted.x, lifted.y}});
    // Held by Ref so that the same group is checked over both fields, not one built anew in
    // between.
    engine::Ref<engine::GameObject> group(Group());
    ASSERT_TRUE(group) << "a group follows the drag";
    ASSERT_EQ(group->transform()->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 p = FieldPoint(fields[i]);
        // The finger reaches the field, shifts by one pixel and then rests. Within these three
        // frames the seed must be sown and the arrow hidden.
        Frame({{Type::Move, 0, p.x, p.y}});
        Frame({{Type::Move, 0, p.x + 1.0f, p.y}});
        Frame({{Type::Move, 0, p.x + 1.0f, p.y}});
            EXPECT_FALSE(Save().IsEmptyField(fields[i]->fieldId())) << "field " << i;
        EXPECT_FALSE(group->transform()->GetChild(i)->gameObject()->activeSelf()) << "its arrow before the finger lifts";
        // Only asked on the first field: the second arrow must outlast the first sowing, and goes
        // in the next pass.
        if (i == 0) EXPECT_TRUE(group->transform()->GetChild(1)->gameObject()->activeSelf());
    }
    const engine::Vector2 end = FieldPoint(fields[1]);
    // Lifted over the second field, which is already sown by now, so the release itself has
    // nothing to sow.
    Frame({{Type::Up, 0, end.x, end.y}});
    // Nothing left to sow: the arrival follows at once.
    ASSERT_TRUE(FramesUntil([] { return Spotlights() == 0; }, 30));
    EXPECT_TRUE(FramesUntil([] { return engine::Object::FindObjectOfType<NormalChara>() != nullptr; }, 60));
}

TEST_F(SowTutorialTest, TheSecondSowingLetsOnlyTheSmallSeedsCellReact) {
    // The bloomed clover and the small seeds in hand place the save at the second sowing, though
    // both fields are empty.
    Save().BlossomFlower(FlowerKindOds::ThreeLeafCloverId,
                         FlowerKindOds::GetData(FlowerKindOds::ThreeLeafCloverId)->First(), false);
    const int smallSeedItem = SeedOds::GetData(SeedOds::SmallSeedId)->ItemId();
    Save().AddItem(smallSeedItem, 1, false);
    Save().SetItem(smallSeedItem, 2, true);
    ASSERT_NE(OpenGarden(), nullptr);
    ASSERT_TRUE(WaitAndReadLessons()) << "the small seed's window";
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    OpenList(fields[0]);
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    int small = 0;
    // The other cells stay in the list with their component disabled, so they are found here but
    // do not react.
    for (SeedContent* cell : canvas->GetComponentsInChildren<SeedContent>()) {
        if (cell->SeedId() == SeedOds::SmallSeedId) {
            ++small;
            EXPECT_TRUE(cell->enabled());
        } else {
            EXPECT_FALSE(cell->enabled()) << "seed " << cell->SeedId();
        }
    }
    // Also guards the loop above, which would pass without a single check if the list had no
    // cells.
    EXPECT_EQ(small, 1);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog()) << "no list window the second time";
    EXPECT_EQ(Arrows(), 1);

    // This value is static and outlives the garden scene, so it has to be put back to -1 when the
    // scene goes.
    EXPECT_EQ(SeedContent::tutorialSeedId, SeedOds::SmallSeedId);
    // Leaving the garden mid-step lets every seed sow again elsewhere.
    SceneLoader::LoadScene(StagioScene::Loading, 0.0f);
    ASSERT_TRUE(FramesUntil([] { return Active() == StagioScene::Loading; }, 30));
    EXPECT_EQ(SeedContent::tutorialSeedId, -1);
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
