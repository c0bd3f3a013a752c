// The care controller and its hole buttons on the real care scene: cutting,
// planting, ampoules, cut-all and undo, as the save and the held items see
// them, and the holes a dragged flower may go into.
#include "game/care/CharacterCare.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/care/AllCutCare.h"
#include "game/care/CharacterCareWorld.h"
#include "game/care/PlantCare.h"
#include "game/core/UtilScene.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/PresentDataCore.h"

namespace LocalApplication::caretest {
namespace {

// Puts blooms and items into the save, opens the care controller on it, then acts through the hole
// buttons and compares three things after each action: the stored record, the held item count and
// the list of care steps. What a test needs in the save goes in before OpenController, and item
// counts are read before the action, so the checks are on differences. A hole needs one tap to be
// selected before further taps cut it, which is why tap counts run one above the cuts. The
// ShuffleHoles test at the end needs no scene.
constexpr int Long = static_cast<int>(StemLength::Long);
constexpr int Medium = static_cast<int>(StemLength::Medium);
constexpr int Short = static_cast<int>(StemLength::Short);

class CharacterCareTest : public CharacterCareWorld {};

TEST_F(CharacterCareTest, FourTapsCutALongBloomDownAndHarvestItAndOneUndoGivesItAllBack) {
    PutLongBlooms({2});
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    const int held = Held(longBloom);

    // Four taps make one selection and three cuts: Long to Medium, Medium to Short, then Short to
    // harvested.
    TapHole(2);
    EXPECT_EQ(CareFlower::currentHole, Hole(2)) << "the first tap only selects";
    EXPECT_EQ(SavedLength(2), Long);
    // The 0 is SavedLength's answer when the hole has no bloom, so the last round expects the
    // harvest.
    const int expected[] = {Medium, Short, 0};
    for (int length : expected) {
        TapHole(2);
        EXPECT_EQ(SavedLength(2), length);
    }
    // SavedLength also gives 0 for a record that is not a bloom; this makes sure that the record
    // itself is gone.
    EXPECT_EQ(Save().GetCharaFlowers(key).Find(2), nullptr);
    EXPECT_EQ(Held(longBloom), held + 1);
    EXPECT_EQ(Hole(2)->image->sprite(), CareFlower::holeSp());
    ASSERT_EQ(care->careList().size(), 1u) << "the cuts of one hole are one step";
    EXPECT_TRUE(care->changed());

    // One Undo jumps from harvested straight to Long, past Short and Medium, and takes the
    // harvested flower out of the held items again, so it is not counted twice.
    care->Undo();
    EXPECT_EQ(SavedLength(2), Long);
    EXPECT_EQ(Held(longBloom), held);
    EXPECT_EQ(Hole(2)->stemLength, StemLength::Long);
    EXPECT_TRUE(care->careList().empty());
    EXPECT_FALSE(care->changed());
}

TEST_F(CharacterCareTest, CutsOfABAreThreeStepsTakenBackNewestFirst) {
    PutLongBlooms({2, 3});
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    // Each visit is a pair of taps, one to select and one to cut. Hole 2 needs selecting again on
    // its second visit because hole 3 was selected in between.
    for (int hole : {2, 3, 2}) {
        TapHole(hole);
        TapHole(hole);
    }
    // Cuts join into one step only while they follow each other on the same hole. The second cut
    // of hole 2 comes after one of hole 3, so it must not join the first, or undoing it would skip
    // back over hole 3's step.
    ASSERT_EQ(care->careList().size(), 3u);
    EXPECT_EQ(SavedLength(2), Short);
    EXPECT_EQ(SavedLength(3), Medium);

    struct Step {
        int hole2, hole3;
    };
    // From Short and Medium, the first undo lifts hole 2 to Medium, the second lifts hole 3 to
    // Long, and the third lifts hole 2 to Long.
    for (const Step step : {Step{Medium, Medium}, Step{Medium, Long}, Step{Long, Long}}) {
        care->Undo();
        EXPECT_EQ(SavedLength(2), step.hole2);
        EXPECT_EQ(SavedLength(3), step.hole3);
    }
}

TEST_F(CharacterCareTest, APlantedFlowerCutsFromItsKindsLengthAsAStepOfItsOwn) {
    Save().AddItem(longBloom, 1, true);
    ASSERT_TRUE(Save().Save());
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    const int held = Held(longBloom);

    // Planting directly on the button leaves out the drag; the item is taken and the record stored
    // within this call, with no frame run before the checks.
    Hole(4)->PlantFlower(longBloom);
    EXPECT_EQ(SavedLength(4), Long);
    EXPECT_EQ(Held(longBloom), held - 1);
    ASSERT_NE(dynamic_cast<PlantCare*>(care->lastCare()), nullptr);

    // The planted hole still has to be selected: two taps give a single cut, Long to Medium.
    TapHole(4);
    TapHole(4);
    EXPECT_EQ(SavedLength(4), Medium);
    ASSERT_EQ(care->careList().size(), 2u);
    auto* cut = dynamic_cast<CutCare*>(care->lastCare());
    ASSERT_NE(cut, nullptr);
    // The cut starts from the length that planting stored. Its undo therefore returns to Long and
    // leaves the plant in place; it takes the second undo to remove the plant and return the item.
    EXPECT_EQ(cut->startLength, StemLength::Long);

    care->Undo();
    care->Undo();
    EXPECT_EQ(Save().GetCharaFlowers(key).Find(4), nullptr);
    EXPECT_EQ(Held(longBloom), held);
}

TEST_F(CharacterCareTest, AnAmpouleKeepsTheCareChangedWhileTheEndButtonFollowsTheStack) {
    const ItemOds* ampoule = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeAmpoule; });
    ASSERT_NE(ampoule, nullptr);
    // Not saved here: the Save inside PutLongBlooms that follows writes the ampoule along with the
    // bloom.
    Save().AddItem(ampoule, 1, true);
    PutLongBlooms({2});
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    Frames(3);
    const int ampoules = Save().GetItemCount(ampoule->ItemId());

    Hole(kGrowingHole)->UseAmpoule(ampoule);
    EXPECT_EQ(Save().GetItemCount(ampoule->ItemId()), ampoules - 1);
    EXPECT_TRUE(care->changed());
    // The host builds this button switched off, so it is the ampoule that turned it on.
    EXPECT_TRUE(care->endButton->interactable());

    TapHole(2);
    TapHole(2);
    Frames(2);
    EXPECT_TRUE(care->undoButton->interactable());
    // This empties the list of steps but not the ampoule's effect. From here changed() and the end
    // button disagree, so neither can stand in for the other.
    care->Undo();
    Frames(2);
    EXPECT_TRUE(care->changed()) << "an ampoule cannot be taken back";
    EXPECT_FALSE(care->endButton->interactable());
    EXPECT_FALSE(care->undoButton->interactable());
}

TEST_F(CharacterCareTest, CutAllCutsEveryBloomAtOnceAndOneUndoBringsThemAllBack) {
    PutLongBlooms({2, 3});
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    ASSERT_TRUE(care->AnyFlower());
    const int heldLong = Held(longBloom);
    // The fixture's own bloom is of this variation and the two added ones are longBloom. The
    // counts below, one and two, hold only while these are different flowers.
    const int heldOther = Held(variation);

    care->PullAllFlowers();
    // The save and the item counts are already final when the call returns; isPulling covers only
    // the fades that run afterwards.
    EXPECT_TRUE(care->isPulling);
    for (int hole : {kBloomHole, 2, 3}) EXPECT_EQ(Save().GetCharaFlowers(key).Find(hole), nullptr) << hole;
    EXPECT_NE(Save().GetCharaFlowers(key).Find(kGrowingHole), nullptr) << "a growing plant is not cut";
    EXPECT_EQ(Held(longBloom), heldLong + 2);
    EXPECT_EQ(Held(variation), heldOther + 1);
    auto* all = dynamic_cast<AllCutCare*>(care->lastCare());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->holes().size(), 3u);
    // The canvas takes no taps while the flowers fade, so a hole cannot be cut again halfway; the
    // raycaster has to come back on when isPulling ends.
    auto* raycaster = Util::GetMainCanvasObject(false)->GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_FALSE(raycaster->enabled());

    ASSERT_TRUE(FramesUntil([care] { return !care->isPulling; }, 40));
    EXPECT_TRUE(raycaster->enabled());
    Frames(20);
    EXPECT_EQ(Hole(2)->image->sprite(), CareFlower::holeSp());

    care->Undo();
    EXPECT_EQ(SavedLength(2), Long);
    EXPECT_EQ(SavedLength(3), Long);
    EXPECT_NE(Save().GetCharaFlowers(key).Find(kBloomHole), nullptr);
    EXPECT_EQ(Held(longBloom), heldLong);
    EXPECT_EQ(Held(variation), heldOther);
    Frames(20);
    EXPECT_NE(Hole(2)->image->sprite(), CareFlower::holeSp());
    // The fade changed the icon's alpha, so bringing the flower back must restore full opacity as
    // well as the sprite.
    EXPECT_FLOAT_EQ(Hole(2)->iconColor().a, 1.0f);
}

TEST_F(CharacterCareTest, AnUndoDuringTheCutAllFadesLeavesTheRestoredFlowersShowing) {
    PutLongBlooms({2, 3});
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    care->PullAllFlowers();
    // Three frames in, the fades are still under way. The 40 frames after the undo give them time
    // to run out, so a late fade step that hid a flower or put the hole sprite back would show in
    // the checks.
    Frames(3);
    care->Undo();
    Frames(40);
    EXPECT_FALSE(care->isPulling);
    for (int hole : {kBloomHole, 2, 3}) {
        EXPECT_NE(Save().GetCharaFlowers(key).Find(hole), nullptr) << hole;
        EXPECT_NE(Hole(hole)->image->sprite(), CareFlower::holeSp()) << hole;
        EXPECT_FLOAT_EQ(Hole(hole)->iconColor().a, 1.0f) << hole;
    }
}

TEST_F(CharacterCareTest, CutAllWithNothingInBloomCutsNothingAndGivesTheScreenBack) {
    // Only the fixture's bloom goes; its growing plant stays, so AnyFlower must answer false
    // although the creature is not bare.
    Save().RemoveFlower(key, kBloomHole, true);
    ASSERT_TRUE(Save().Save());
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    EXPECT_FALSE(care->AnyFlower());

    care->PullAllFlowers();
    EXPECT_FALSE(care->isPulling);
    EXPECT_TRUE(care->careList().empty());
    EXPECT_FALSE(care->changed());
    // With no flower to fade, nothing would later switch the raycaster back on, so it must not be
    // left off.
    EXPECT_TRUE(Util::GetMainCanvasObject(false)->GetComponent<engine::GraphicRaycaster>()->enabled());
}

TEST_F(CharacterCareTest, ATwoHoleFlowerDraggedInShowsOnlyFreeTwoHoleSlotsAndLocksTheSingleHoles) {
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    // Slot 10 takes holes 0 and 1, which hold plants; 11..13 are free.
    care->ActivePlantableHoles(2);
    EXPECT_EQ(Hole(10), nullptr);
    for (int slot : {11, 12, 13}) {
        ASSERT_NE(Hole(slot), nullptr) << slot;
        EXPECT_TRUE(Hole(slot)->gameObject()->activeSelf()) << slot;
    }
    // Holes 2 to 9 are the free single holes of the ten. They turn grey and stop reacting so that
    // a two-hole flower cannot be dropped on one.
    for (int hole = 2; hole < 10; ++hole) {
        EXPECT_FALSE(Hole(hole)->enabled()) << hole;
        EXPECT_EQ(Hole(hole)->iconColor(), engine::Color::gray()) << hole;
    }
    EXPECT_TRUE(Hole(kBloomHole)->enabled()) << "a hole with a plant is left alone";

    care->InactiveMultiHoles();
    // The slot buttons still exist after this, merely inactive, so Hole(slot) can be used without
    // a null check.
    for (int slot : {11, 12, 13}) EXPECT_FALSE(Hole(slot)->gameObject()->activeSelf()) << slot;
    for (int hole = 2; hole < 10; ++hole) EXPECT_TRUE(Hole(hole)->enabled()) << hole;
}

TEST_F(CharacterCareTest, ATwoHoleFlowerPlantedInASlotCoversItsHolesAndItsUndoFreesThem) {
    Save().AddItem(twoHoles, 1, true);
    ASSERT_TRUE(Save().Save());
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    // The order matters: the slots are shown first, the flower goes into one, and the unused ones
    // are then hidden.
    care->ActivePlantableHoles(2);
    Hole(11)->PlantFlower(twoHoles);
    care->InactiveMultiHoles();
    EXPECT_NE(Save().GetCharaFlowers(key).Find(11), nullptr);
    // Slot 11 stays because it now holds a plant, while the free slot 12 is hidden. Single holes 3
    // and 4 lie under slot 11 and disappear with it, until the undo swaps them back.
    EXPECT_TRUE(Hole(11)->gameObject()->activeSelf());
    EXPECT_FALSE(Hole(3)->gameObject()->activeSelf());
    EXPECT_FALSE(Hole(4)->gameObject()->activeSelf());
    EXPECT_FALSE(Hole(12)->gameObject()->activeSelf());

    care->Undo();
    EXPECT_EQ(Save().GetCharaFlowers(key).Find(11), nullptr);
    EXPECT_FALSE(Hole(11)->gameObject()->activeSelf());
    EXPECT_TRUE(Hole(3)->gameObject()->activeSelf());
    EXPECT_TRUE(Hole(4)->gameObject()->activeSelf());
}

TEST_F(CharacterCareTest, ARecordWhoseButtonIsGoneBelongsToNoHole) {
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    care->AddCare(std::make_shared<PlantCare>(nullptr, variation));
    // A null target must not make the record match a search for hole -1.
    EXPECT_EQ(care->GetCare(-1), nullptr);
    care->AddCare(std::make_shared<PlantCare>(Hole(kBloomHole), variation));
    EXPECT_EQ(care->GetCare(kBloomHole), care->lastCare());
    EXPECT_EQ(care->GetCare<CutCare>(kBloomHole), nullptr) << "a newer record of another kind hides older cuts";
}

TEST_F(CharacterCareTest, AReceivedCreatureIsOnlyLookedAtItsTapsShowNamesAndCutNothing) {
    const auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 1;
    present->HolesId = 30;
    const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
    present->Flowers.Add(2, Save::FlowerData::CreateData(*longBloom, Save::GrowthType::FromSeed, today, today));
    // Replacing the fixture's key makes OpenController, SavedLength and the other helpers work on
    // the received creature.
    key = Save().SetPresentChara(present, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(Save().Save());
    CharacterCare* care = OpenController();
    ASSERT_NE(care, nullptr);
    const int held = Held(longBloom);

    // Four taps would harvest a Long bloom on a creature of one's own.
    for (int tap = 0; tap < 4; ++tap) TapHole(2);
    EXPECT_EQ(SavedLength(2), Long);
    EXPECT_EQ(Held(longBloom), held);
    EXPECT_EQ(CareFlower::currentHole, Hole(2)) << "the name shows";
    EXPECT_NE(CareFlower::flowerName, nullptr);
    EXPECT_TRUE(care->careList().empty());
    EXPECT_FALSE(care->changed());
}

TEST(CharacterCareShuffle, EqualKeysKeepTheirOrderAndTheRestSortByKey) {
    std::vector<int> keys = {5, 1, 5, 0};
    std::size_t next = 0;
    // Keys are drawn once for each hole in order: 10 gets 5, 11 gets 1, 12 gets 5 and 13 gets 0.
    // Sorting gives 13, 11, then 10 before 12, since their keys are equal. A further draw would
    // read past the end of keys.
    const auto order = CharacterCare::ShuffleHoles({10, 11, 12, 13}, [&] { return keys[next++]; });
    EXPECT_EQ(order, (std::vector<int>{13, 11, 10, 12}));
}

}  // namespace
}  // namespace LocalApplication::caretest
