// The favourite space: its feed box and touch box follow the save a frame
// after it changes, the first seating shows the favourite tutorial, and the
// feed box stands beside the seat.
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication::fieldtest {
namespace {

// Each test builds the space with MakeSpace, which already runs one frame, then changes the save
// through Save() and counts frames from there. A creature seated before MakeSpace is met by that
// first frame; one seated afterwards is followed later.
class FavoriteSpaceTest : public FieldWorld {
protected:
    // The garden's space part with its creature side; the feed box is a
    // plain stand-in, as the feeding makes the real one.
    FavoriteSpace* MakeSpace() {
        engine::GameObject* go = engine::GameObject::Create("Space");
        FavoriteSpace* made = FavoriteSpace::SetUp(go);
        // The box is a child of the space, so it moves with it. It is assigned before Frame(), so
        // the first frame already finds a feed box to show or hide.
        box = engine::GameObject::Create("FeedBox", go->transform());
        made->feedBox = box;
        Frame();
        return made;
    }
    static void SeatOwn() {
        const CharaHashPtr key = Save()->EntryChara(0, 0, false);
        // A failed ASSERT leaves just this helper, not the calling test, and nobody is seated
        // then.
        ASSERT_NE(key, nullptr);
        Save()->SetChara(SaveDataManager::FavoriteFieldId, key, false);
    }
    // Reads as hidden until MakeSpace has made the box.
    bool BoxShown() const { return box && box->activeSelf(); }

    engine::GameObject* box = nullptr;
};

TEST_F(FavoriteSpaceTest, IsAPlaceThatCarriedCreaturesFind) {
    FavoriteSpace* space = MakeSpace();
    EXPECT_EQ(space->fieldId(), -1);
    EXPECT_EQ(space->gameObject()->tag(), Field::kTag);
    EXPECT_EQ(space->gameObject()->layer(), FieldBase::kLayer);
    EXPECT_EQ(space->collider.get(), space->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(FavoriteSpace::SetUp(space->gameObject()), space) << "set up once";
}

TEST_F(FavoriteSpaceTest, TheFeedBoxShowsAFrameAfterACreatureSitsAndTheFirstTimeTheTutorial) {
    FavoriteSpace* space = MakeSpace();
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(space->collider->enabled());
    ASSERT_NE(space->tutorialButton.get(), nullptr);

    // The seating falls after MakeSpace's frame. The next frame still shows the old state, and the
    // one after it swaps both parts: the box appears and the touch collider goes off, so a tap
    // meets one or the other.
    SeatOwn();
    Frame();
    EXPECT_FALSE(BoxShown()) << "not in the frame the save changed";
    EXPECT_TRUE(space->collider->enabled());
    Frame();
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(space->collider->enabled());
    EXPECT_TRUE(AppUtil::IsShowingTutorialDialog());
    Frame();
    EXPECT_EQ(space->tutorialButton.get(), nullptr) << "the hint goes with the tutorial";

    // Emptying takes the same two frames as seating, and the collider comes back as the box goes.
    Save()->SetEmptyField(SaveDataManager::FavoriteFieldId, false);
    Frame();
    EXPECT_TRUE(BoxShown());
    Frame();
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(space->collider->enabled());
}

TEST_F(FavoriteSpaceTest, ASeatingAfterTheTutorialShowsNoTutorial) {
    // The flag and the creature are in the save before the space exists, so MakeSpace's single
    // frame is enough here.
    Save()->SetProgressFlag(SaveDataManager::ProgressId::FavoriteTutorial, true, false);
    SeatOwn();
    FavoriteSpace* space = MakeSpace();
    EXPECT_TRUE(BoxShown()) << "a creature already seated shows the box at once";
    EXPECT_NE(space->tutorialButton.get(), nullptr) << "no tutorial, so the hint stays";
}

TEST_F(FavoriteSpaceTest, TheFeedBoxStandsBesideTheSeat) {
    FavoriteSpace* space = MakeSpace();
    space->SetSpacePosition({5.0f, 0.0f, -4.0f});
    EXPECT_EQ(space->fieldPosition(), (Vector3{5.0f, 0.0f, -4.0f}));
    // The box keeps a fixed offset of -3.5 in x and +1.5 in y from the seat: 5.0 - 3.5 gives 1.5,
    // 0.0 + 1.5 gives 1.5, and z stays at -4.0.
    const Vector3 at = box->transform()->position();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_NEAR(at.z, -4.0f, 1e-4f);
}

}  // namespace
}  // namespace LocalApplication::fieldtest
