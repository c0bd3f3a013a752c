/*
 * Follows the garden's guests from the choice of a spot to the object on the stage. A guest's slot
 * holds only an index, and its position, sorting order and presence are looked up in the current
 * layout, so changing the layout can make a guest vanish without touching the slot. The tests set
 * the index or roll it, choose a layout through the progress flags, and open the garden last,
 * because the guest object is made from that state.
 */
#include "game/garden/garden/GuestChara.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/CameraUtil.h"
#include "engine/render/SortingGroup.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/garden/scenery/GardenBackground.h"

namespace LocalApplication::gardentest {
namespace {

// The guests' spots come from the garden's current layout: "Garden_Init"
// (one spot each) before the expansion, "Garden_00" (two each) after it.
class GuestTest : public GardenWorld {
protected:
    static void UseLayout(bool expanded) {
        // The flag decides which layout is used, and dropping the loaded background afterwards
        // makes the next lookup follow the new flag.
        Save().SetProgressFlag(ProgressId::ExpandGarden, expanded, true);
        Save().SetProgressFlag(ProgressId::RoomTutorial, expanded, true);  // no lesson in the way
        GardenBackground::RemoveBackgroundItem();
    }
};

TEST_F(GuestTest, ASpotIsDrawnFromTheLayoutAndAnAbsentOrEmptyListKeepsTheGuestAway) {
    GuestData::currentLayout = [] { return static_cast<const BackgroundItem*>(nullptr); };
    // Index 0 would be a valid spot in either layout, so the absence below comes from the missing
    // layout alone.
    MiviData::Mivi.positionId = 0;
    EXPECT_FALSE(MiviData::Mivi.Generate()) << "no layout loaded yet";
    EXPECT_FALSE(MiviData::Mivi.enabled());
    EXPECT_EQ(MiviData::Mivi.AnimeId(), -1);
    EXPECT_EQ(MiviData::Mivi.SortingOrder(), 0);

    // Puts back the layout hook that was replaced above, so the real backgrounds are read from
    // here on.
    GardenInstall::Install();
    UseLayout(true);
    std::set<int> spots;
    std::set<bool> coats;
    // With two spots and two coats, forty rolls are enough to see both of each; if the chances are
    // even, missing one spot has odds of about 2 in 2^40.
    for (int draw = 0; draw < 40; ++draw) {
        ASSERT_TRUE(MiviData::Mivi.Generate());
        spots.insert(MiviData::Mivi.positionId);
        coats.insert(MiviData::Mivi.isShiromivi);
    }
    EXPECT_EQ(spots, (std::set<int>{0, 1}));
    EXPECT_EQ(coats.size(), 2u) << "both coats come";
    const auto& spot = GardenBackground::backgroundItem()->MiviPositions()[MiviData::Mivi.positionId];
    EXPECT_EQ(MiviData::Mivi.Position(), spot.position);
    EXPECT_EQ(MiviData::Mivi.SortingOrder(), spot.sortingOrder);

    // A spot index the smaller layout lacks is no spot.
    MiviData::Mivi.positionId = 1;
    // Index 1 is the second of two spots in the large layout but lies past the end of a list of
    // one, so the guest counts as absent and its position falls back to zero.
    UseLayout(false);
    EXPECT_FALSE(MiviData::Mivi.enabled());
    EXPECT_EQ(MiviData::Mivi.Position(), engine::Vector3{});
}

TEST_F(GuestTest, AGuestSitsAtItsSpotAndTakesItsColliderFromThePicture) {
    UseLayout(true);
    // Setting the index by hand replaces the random roll, so the expected spot is known before the
    // scene opens.
    GarunoData::Garuno.positionId = 1;
    const GuestPosition spot = GardenBackground::backgroundItem()->GarunoPositions()[1];
    ASSERT_NE(OpenGarden(), nullptr);
    const auto guests = engine::GameObject::FindGameObjectsWithTag(IGuestSeat::kTag);
    ASSERT_EQ(guests.size(), 1u);
    engine::GameObject* guest = guests[0];
    EXPECT_EQ(guest->name(), PrefabId::Garuno);
    EXPECT_EQ(guest->transform()->position(), spot.position);
    EXPECT_EQ(guest->GetComponent<engine::SortingGroup>()->sortingOrder(), spot.sortingOrder);
    EXPECT_EQ(guest->GetComponent<GuestChara>()->anime->currentAnim(), spot.animeId);
    // The collider is measured only after a frame has passed, when it has taken its size from the
    // picture.
    Frame();
    const auto size = guest->GetComponent<engine::BoxCollider>()->size();
    EXPECT_GT(size.x, 0.5f);
    EXPECT_GT(size.y, 0.5f);
    EXPECT_EQ(Bgm(), "bgm_main_garuno");
}

// The finger reaches the guest through the stage's touch ray, which its
// collider (fitted to the picture) catches.
TEST_F(GuestTest, ATapPlaysTheCryOnceUntilItHasEnded) {
    UseLayout(false);
    MiviData::Mivi.positionId = 0;
    ASSERT_NE(OpenGarden(), nullptr);
    Frames(3);
    while (PanelBuilder::CloseNewestPanel()) Frames(2);  // the day's dialogs
    auto* guest = engine::GameObject::FindWithTag(IGuestSeat::kTag)->GetComponent<GuestChara>();
    ASSERT_NE(guest, nullptr);
    const auto* picture = guest->GetComponentInChildren<engine::Renderer>();
    ASSERT_NE(picture, nullptr);
    // The tap is aimed at the middle of the drawn picture, projected to the screen, because the
    // guest's own origin need not lie inside the collider.
    const engine::Vector3 onScreen = CameraUtil::GetMainCamera()->WorldToScreenPoint(picture->bounds().center);
    Tap({onScreen.x, onScreen.y});
    Sound* cry = guest->seSound;
    ASSERT_NE(cry, nullptr);
    EXPECT_EQ(SoundManager::Instance()->FindSeSound("se_nya"), cry);
    guest->OnShortTouch();
    EXPECT_EQ(guest->seSound, cry) << "a second tap while it sounds is ignored";
    // The guest lets go of its sound once the cry has ended, and that empty pointer is what allows
    // the next tap to play it again. The wait is capped at 120 frames so a stuck cry fails the
    // test.
    ASSERT_TRUE(FramesUntil([guest] { return guest->seSound == nullptr; }, 120)) << "the cry never ended";
    guest->OnShortTouch();
    EXPECT_NE(guest->seSound, nullptr);
}

TEST_F(GuestTest, ABackgroundChangeMovesTheGuestOrSendsItAway) {
    UseLayout(true);
    MiviData::Mivi.positionId = 1;
    ASSERT_NE(OpenGarden(), nullptr);
    auto* guest = engine::GameObject::FindWithTag(IGuestSeat::kTag)->GetComponent<GuestChara>();
    ASSERT_NE(guest, nullptr);

    UseLayout(false);  // one spot: index 1 is gone
    guest->OrganizePosition();
    // The object is still found until the frame ends, as destruction is deferred.
    Frame();
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag(IGuestSeat::kTag).empty());
    EXPECT_EQ(MiviData::Mivi.positionId, 1) << "the slot keeps its index until the next roll";
}

}  // namespace
}  // namespace LocalApplication::gardentest
