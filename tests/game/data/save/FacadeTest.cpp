/*
 * Drives SaveDataManager through its public calls and checks the rules it keeps on the player's
 * data: clamped counts, free slots and keys, what is removed along with something else, "new"
 * marks, and whether a change asks for a save. The fixture fetches the store and its data before
 * each test body. Tests write into Data() directly when a state would be slow or impossible to
 * reach by calls, then read the result through the getters. To see whether a call changed
 * anything, a test clears the request with SetDoSave(false) and looks at doSave() afterwards.
 * Expected ids and counts depend on the master tables that the fixture provides.
 */
#include <gtest/gtest.h>

#include <climits>

#include "StoreFixture.h"
#include "game/core/ILocalizable.h"
#include "game/core/LocalizeOds.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/CharaHashCore.h"
#include "game/data/save/FieldDataCore.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/PersonalDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/data/save/WitherNotification.h"

namespace LocalApplication {
namespace {

using testing_support::Utc;
using engine::TimeSpan;
using CharaHashPtr = SaveDataManager::CharaHashPtr;

class FacadeTest : public testing_support::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store = SaveDataManager::Instance();
        store->Data();
    }
    SaveDataManager* store = nullptr;
};

// The amounts are 64-bit so that a sum beyond the int range reaches the clamp intact. INT_MAX + 10
// is stored as 99,999,999 and INT_MIN - 10 as 0; narrowing to int before the clamp would wrap each
// to the opposite end and swap the two results.
TEST_F(FacadeTest, CurrenciesAreClampedAfterA64BitSum) {
    struct Case {
        std::int64_t money;
        int stored;
    };
    const Case cases[] = {{100'000'000, 99'999'999}, {-5, 0}, {std::int64_t{INT_MAX} + 10, 99'999'999},
                          {std::int64_t{INT_MIN} - 10, 0}, {1234, 1234}};
    for (const auto& c : cases) {
        store->SetGold(c.money, true);
        store->SetSilver(c.money, true);
        EXPECT_EQ(store->GetGold(), c.stored) << c.money;
        EXPECT_EQ(store->GetSilver(), c.stored) << c.money;
    }
}

TEST_F(FacadeTest, ProgressFlagsAndSeenMarks) {
    EXPECT_FALSE(store->IsProgressFlag(33));
    // Flag 33 is read from bit 1 of Flags2, since 33 - 32 = 1, which is why 0b10 turns it on.
    store->SetProgress(SaveDataManager::ProgressId::Flags2, 0b10, false);
    EXPECT_TRUE(store->IsProgressFlag(33));
    EXPECT_FALSE(store->IsProgressFlag(64));
    store->SetProgress(SaveDataManager::ProgressId::Flags2, 0, false);
    // The entry is removed first so that its return can be noticed: setting flag 64 creates the
    // Flags2 entry again but puts no bit in it, so it reads 0.
    store->Data()->Progress.Remove(SaveDataManager::ProgressId::Flags2);
    store->SetProgressFlag(64, true, true);
    ASSERT_NE(store->Data()->Progress.Find(SaveDataManager::ProgressId::Flags2), nullptr);
    EXPECT_EQ(store->GetProgress(SaveDataManager::ProgressId::Flags2), 0);

    const GoodsOds* goods = GoodsOds::GetData(37);
    ASSERT_NE(goods, nullptr);
    // Goods 37 is new until its bit is set. The bit lands in progress id 201 at position 5, which
    // fits 32 goods to an id, as 37 = 32 + 5. Null goods have no such id and give -1.
    EXPECT_TRUE(store->IsNewShop(goods));
    store->DeleteNewShop(goods, true);
    EXPECT_EQ(store->GetProgress(201), 1 << 5);
    EXPECT_FALSE(store->IsNewPlaceGoods(goods));
    EXPECT_EQ(SaveDataManager::GetNewShopProgressId(nullptr), -1);
}

TEST_F(FacadeTest, EventAnnouncementSlotsAreFreedOnlyByTheList) {
    const auto* e1 = EventDateOds::GetData(1);
    const auto* e4 = EventDateOds::GetData(4);
    // This first mark is lost, because progress ids 2 to 4 do not exist yet as free slots. The
    // list call below fills them with -1, and only then can an event take one. Code that marks
    // events therefore has to ask for the list beforehand.
    store->SetShowedEventDialog(e1, true);
    EXPECT_EQ(store->Data()->Progress.Find(2), nullptr);
    EXPECT_TRUE(store->GetShowedEventDialogList({e1}).empty());
    for (int slot : {2, 3, 4}) EXPECT_EQ(store->GetProgress(slot), -1);
    for (int id : {1, 2, 3}) store->SetShowedEventDialog(EventDateOds::GetData(id), true);
    store->SetShowedEventDialog(e4, true);  // no free slot: shown again next time
    // All four events are asked about, but the three slots went to events 1 to 3, so event 4 is
    // missing from the answer.
    const auto shown = store->GetShowedEventDialogList(
        {EventDateOds::GetData(1), EventDateOds::GetData(2), EventDateOds::GetData(3), e4});
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(std::find(shown.begin(), shown.end(), e4) == shown.end());
}

TEST_F(FacadeTest, LoginDaysAlwaysAskForASave) {
    // Both flags are false here and a save is still requested.
    store->AddLoginDay(-1, false, false);
    EXPECT_TRUE(store->doSave());
    EXPECT_EQ(store->GetLoginDay(-1), 1);
    EXPECT_TRUE(store->IsCheckedLogin());
    // Login counter 4 is kept under progress id 10004. Adding a day to 6 with both flags set
    // leaves 0 and not 7.
    store->SetProgress(10004, 6, false);
    store->AddLoginDay(4, true, true);
    EXPECT_EQ(store->GetProgress(10004), 0);
}

// Makes a new key object on each call. Lookups with a fresh Key(13) find the creature stored under
// an earlier one, so keys are matched by their id and not by pointer.
CharaHashPtr Key(std::uint32_t id) { return std::make_shared<Save::CharaHashCore>(id); }

TEST_F(FacadeTest, PlotIdsOfEveryKind) {
    EXPECT_EQ(store->GetEmptyField(), -1);
    EXPECT_EQ(store->GetFieldCharaCount(true), 0);
    // Plots 100 and 201 are the planter plots that the lost-planter check removes further down.
    // The favourite spot, -1, takes a creature without being added here.
    for (int id : {0, 1, 2, 3, 100, 201}) store->AddField(id, true);
    store->SetChara(0, Key(10), true);
    store->SetChara(1, Key(11), true);
    store->SetChara(2, Key(12), true);
    store->SetChara(100, Key(13), true);
    store->SetChara(201, Key(14), true);
    store->SetChara(-1, Key(15), true);
    // A seed whose creature is due counts only with reserved ones.
    store->AddSeed(3, 1001, TimeSpan::FromMinutes(-1), true);
    // Six creatures have been placed, but the one at -1 is not counted, which leaves 5. Passing
    // true adds the due seed on plot 3 and gives 6.
    EXPECT_EQ(store->GetFieldCharaCount(false), 5);
    EXPECT_EQ(store->GetFieldCharaCount(true), 6);

    // No planter has been placed, so plots 100 and 201 disappear and their creatures move to ids
    // counting down from -11: creature 13 to -11 and creature 14 to -12. A later check continues
    // with the next unused id, so creature 16 gets -13 and does not displace the earlier ones.
    store->CheckLostPlanterChara(true);
    EXPECT_EQ(store->GetFieldData(100), nullptr);
    EXPECT_EQ(store->GetFieldData(201), nullptr);
    EXPECT_EQ(store->GetFieldId(Key(13)), -11);
    EXPECT_EQ(store->GetFieldId(Key(14)), -12);
    EXPECT_TRUE(store->IsLostChara(Key(14)));
    EXPECT_EQ(store->GetLostCharacters().size(), 2u);
    store->AddField(102, true);
    store->SetChara(102, Key(16), true);
    store->CheckLostPlanterChara(true);
    EXPECT_EQ(store->GetFieldId(Key(16)), -13);

    struct Case {
        int id;
        bool empty;
    };
    // Every negative id asks about the favourite spot, which holds creature 15.
    for (const Case c : {Case{-12, false}, Case{-1, false}, Case{3, false}, Case{7, false}, Case{0, false}})
        EXPECT_EQ(store->IsEmptyField(c.id), c.empty) << c.id;
    store->SetEmptyField(-1, true);
    EXPECT_TRUE(store->IsEmptyField(-12));
    // Negative numbers are real places here, so "not found" has to be INT_MIN and cannot be -1. A
    // missing plot gives the longest possible time and seed -1.
    EXPECT_EQ(store->GetFieldId(Key(99)), INT_MIN);
    EXPECT_EQ(store->GetCharaTime(7), TimeSpan::MaxValue());
    EXPECT_EQ(store->GetSeed(7), -1);
}

TEST_F(FacadeTest, EntryCharaRefusesASecondOwnCreatureOfAKind) {
    // The gift is of kind 5 as well, so the first EntryChara(5) below shows that a present
    // creature does not count as owning the kind. The present and own creatures still share one
    // sequence of keys, hence the id one higher.
    const auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 5;
    const auto presentKey = store->SetPresentChara(present, true);
    ASSERT_NE(presentKey, nullptr);

    const auto first = store->EntryChara(5, 0, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dataId, presentKey->dataId + 1);
    EXPECT_EQ(store->GetCharaComeCount(5), 1);
    // The refusal has to come before any counting: the come count stays at 1.
    EXPECT_EQ(store->EntryChara(5, 0, true), nullptr);
    EXPECT_EQ(store->GetCharaComeCount(5), 1);
    EXPECT_NE(store->EntryChara(0, true), nullptr);
    EXPECT_EQ(store->EntryChara(12345, true), nullptr);  // no such kind
    // A present creature is stored with a different data type, so asking for its PersonalData
    // gives null.
    EXPECT_FALSE(store->IsMyHedgehog(presentKey));
    EXPECT_EQ(store->GetCharaData<Save::PersonalData>(presentKey), nullptr);
}

TEST_F(FacadeTest, CreatureKeysAreNeverReusedByWrapping) {
    // One past 0xFFFFFFFF would wrap to 0, which is already taken here. The store gives no key at
    // all in that case, and both ways of adding a creature return null and leave the two records
    // untouched.
    store->Data()->CharaData.Add(Key(0), Save::PersonalData::Create(0, 0));
    store->Data()->CharaData.Add(Key(0xFFFFFFFF), Save::PersonalData::Create(1, 0));
    EXPECT_EQ(store->NextCharaHash(), nullptr);
    EXPECT_EQ(store->EntryChara(5, 0, true), nullptr);
    EXPECT_EQ(store->SetPresentChara(std::make_shared<Save::PresentDataCore>(), true), nullptr);
    EXPECT_EQ(store->Data()->CharaData.size(), 2u);
}

TEST_F(FacadeTest, OrganizeKeepsCreaturesThatStandSomewhere) {
    store->AddField(0, true);
    const auto onPlot = store->EntryChara(0, 0, true);
    const auto inRoom = store->EntryChara(5, 0, true);
    const auto nowhere = store->EntryChara(-1, 0, true);
    // Standing on a plot or in a room is what keeps a record. The creature in the room survives
    // even though GetFieldId answers INT_MIN for it, so looking through the plots alone would
    // delete it.
    store->SetChara(0, onPlot, true);
    store->SetRoomChara(0, inRoom, true);
    store->OrganizeCharaData(true);
    EXPECT_NE(store->GetCharaId(onPlot), std::nullopt);
    EXPECT_NE(store->GetCharaId(inRoom), std::nullopt);
    EXPECT_EQ(store->GetCharaId(nowhere), std::nullopt);
    EXPECT_EQ(store->GetFieldId(inRoom), INT_MIN);
}

TEST_F(FacadeTest, EmptyHolesFollowTheLayout) {
    const auto chara = store->EntryChara(0, 0, true);  // layout 0: 6 holes, slot 6 covers 4 and 5
    // With holes 0 and 3 filled, 1, 2, 4 and 5 remain. Slot 6 is not listed although it is free,
    // and filling it takes away 4 and 5 together.
    store->SetCharaFlower(chara, 0, Save::GrowthData::Create(1, Utc(2024, 3, 11), 1001), true);
    store->SetCharaFlower(chara, 3, Save::GrowthData::Create(1, Utc(2024, 3, 11), 1001), true);
    EXPECT_EQ(store->GetEmptyHoles(chara), (std::vector<int>{1, 2, 4, 5}));
    store->SetCharaFlower(chara, 6, Save::GrowthData::Create(1, Utc(2024, 3, 11), 1001), true);
    EXPECT_EQ(store->GetEmptyHoles(chara), (std::vector<int>{1, 2}));
    // A forged hole id outside the layout covers nothing; only -1 is the whole back.
    store->SetCharaFlower(chara, -5, Save::GrowthData::Create(1, Utc(2024, 3, 11), 1001), true);
    EXPECT_EQ(store->GetEmptyHoles(chara), (std::vector<int>{1, 2}));
    store->SetCharaFlower(chara, -1, Save::GrowthData::Create(1, Utc(2024, 3, 11), 1001), true);
    EXPECT_TRUE(store->GetEmptyHoles(chara).empty());

    // The reservation is cleared first, so the one found afterwards must come from RemoveFlower.
    // It is made even though hole 2 has no flower of its own and the last argument is false.
    WitherNotification::Instance().ClearReserve();
    store->SetDoSave(false);
    store->RemoveFlower(chara, 2, false);
    EXPECT_TRUE(WitherNotification::Instance().IsReserved());
    EXPECT_TRUE(store->GetCharaFlowers(Key(777)).empty());
}

// Whoever empties the favourite space, its filled dishes are offered back
// first, while the creature and the dishes are still there.
TEST_F(FacadeTest, EmptyingTheFavouriteSpaceOffersItsDishesBackFirst) {
    const auto chara = store->EntryChara(0, 0, true);
    store->SetChara(SaveDataManager::FavoriteFieldId, chara, true);
    store->AddField(0, true);
    int offered = 0;
    std::vector<int> feedsSeen;
    // The callback is static and captures locals by reference, so the end of the test clears it.
    // It reads the store while it runs, which proves the order: creature and dish are still there
    // during the call and both are gone when SetEmptyField returns.
    SaveDataManager::beforeFavoriteEmptied = [&] {
        ++offered;
        feedsSeen = store->GetPlaceFeeds();
        EXPECT_NE(store->GetFieldChara(SaveDataManager::FavoriteFieldId), nullptr);
    };
    store->SetEmptyField(SaveDataManager::FavoriteFieldId, true);
    EXPECT_EQ(offered, 0) << "no dishes, nothing to give back";

    // Emptying the spot took the creature away, so it is placed again before the case with a dish.
    store->SetChara(SaveDataManager::FavoriteFieldId, chara, true);
    ASSERT_TRUE(store->AddPlaceFeed(10001, true));
    store->SetEmptyField(0, true);
    EXPECT_EQ(offered, 0) << "a plot has no dishes";
    store->SetEmptyField(SaveDataManager::FavoriteFieldId, true);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(feedsSeen, std::vector<int>{10001});
    EXPECT_TRUE(store->GetPlaceFeeds().empty());
    EXPECT_EQ(store->GetFieldChara(SaveDataManager::FavoriteFieldId), nullptr);
    SaveDataManager::beforeFavoriteEmptied = nullptr;
}

TEST_F(FacadeTest, DishCounts) {
    EXPECT_TRUE(store->AddPlaceFeed(10001, true));
    EXPECT_FALSE(store->AddPlaceFeed(10002, true));
    // There is one dish at the start, so the second feed was refused. With three dishes two more
    // fit and a fourth is refused. Upgrading to 2 afterwards does not lower the count.
    store->UpgradePlaceDish(3, true);
    EXPECT_TRUE(store->AddPlaceFeed(10002, true));
    EXPECT_TRUE(store->AddPlaceFeed(10003, true));
    EXPECT_FALSE(store->AddPlaceFeed(10003, true));
    store->UpgradePlaceDish(2, true);
    EXPECT_EQ(store->GetDishCount(), 3);

    // Giving back a flower already at its maximum loses the extra one.
    store->SetItem(10001, 999, true);
    store->RemovePlaceFeed(0, false, false);
    EXPECT_EQ(store->GetPlaceFeedsCount(), 2);
    EXPECT_EQ(store->GetItemCount(10001), 999);
    store->SetDoSave(false);
    // Two feeds are left, so position 5 is out of range: nothing is swapped and no save is
    // requested.
    store->SwapPlaceFeed(0, 5, true);
    EXPECT_FALSE(store->doSave());
    // A new game has no room 3; adding a feed to it fails, and reading its feeds gives an empty
    // list.
    EXPECT_FALSE(store->AddRoomFeed(3, 10001, true));
    EXPECT_TRUE(store->GetRoomFeeds(3).empty());
}

TEST_F(FacadeTest, ItemCountsAreClampedToTheirMaximum) {
    struct Case {
        int add;
        int count;
    };
    store->SetItem(6, 998, true);
    // Each case starts from the result of the one before, so their order matters: 998 + 5 stops at
    // 999, 999 - 1000 at 0, 0 + INT_MAX at 999 and 999 + INT_MIN at 0.
    for (const Case c : {Case{5, 999}, Case{-1000, 0}, Case{INT_MAX, 999}, Case{INT_MIN, 0}}) {
        store->AddItem(6, c.add, true);
        EXPECT_EQ(store->GetItemCount(6), c.count) << c.add;
    }
    EXPECT_TRUE(store->IsCollectionItem(6));
    // Item 6 arrived first, so item 5 has order 1 despite its lower id. An item never obtained
    // gets INT_MAX and sorts behind the rest.
    store->AddItem(5, 1, true);
    EXPECT_EQ(store->GetItemOrder(5), 1);
    EXPECT_EQ(store->GetItemOrder(1), INT_MAX);
    store->AddItem(424242, 1, true);  // no table has it
    EXPECT_EQ(store->GetItemList().size(), 2u);
    // Being in the collection is separate from the count: clearing the mark of item 1 enters it
    // there while the player still has none.
    store->DeleteNewItem(1, true);
    EXPECT_TRUE(store->IsCollectionItem(1));
    EXPECT_EQ(store->GetItemCount(1), 0);
}

TEST_F(FacadeTest, NewMarksOfFreeDecorations) {
    struct Case {
        int itemId;
        bool isNew;
    };
    const Case neverObtained[] = {
        {2000, true},     // default garden background
        {2001, false},    // priced garden background
        {3000, true},     // default wall
        {3001, false},    // priced wall
        {4000, true},     // floor of a default wall
        {4001, false},    // floor of a priced wall the player lacks
        {101001, false},  // free garden part of the priced background 1
        {101002, false},  // priced garden part
    };
    // An item never obtained is new only if the player can already use it for free. A free part or
    // floor does not qualify while the background or wall it belongs to is priced and missing.
    for (const auto& c : neverObtained)
        EXPECT_EQ(store->IsNewItem(ItemOds::GetItemData(c.itemId)), c.isNew) << c.itemId;

    // Getting the background makes its free part new, and getting the wall does the same for its
    // floor, though neither part nor floor was added. The mark is then cleared on the floor's own
    // id.
    store->AddItem(2001, 1, true);
    EXPECT_TRUE(store->IsNewItem(ItemOds::GetItemData(101001)));
    store->AddItem(3001, 1, true);
    EXPECT_TRUE(store->IsNewItem(ItemOds::GetItemData(4001)));
    store->DeleteNewItem(4001, true);
    EXPECT_FALSE(store->IsNewItem(ItemOds::GetItemData(4001)));
}

TEST_F(FacadeTest, PlaySlotsRestAfterGoodsArriveAndCreaturesLeave) {
    const auto now = TimeUtil::GetCheckedCurrentTime();
    store->SetPlaceGoods(1, GoodsOds::GetData(1), true);
    store->SetPlaceGoods(2, GoodsOds::GetData(2), true);  // a planter: no slots
    ASSERT_EQ(store->GetPlayings(1).size(), 2u);
    EXPECT_TRUE(store->GetPlayings(2).empty());
    // The wait varies, so the test only checks its range: at least 5 minutes and less than 10
    // after placing.
    for (const auto& slot : store->GetPlayings(1)) {
        EXPECT_GE(slot->EndTime, now + TimeSpan::FromMinutes(5));
        EXPECT_LT(slot->EndTime, now + TimeSpan::FromMinutes(10));
    }
    store->SetPlaceGoods(1, GoodsOds::GetData(3), true);  // replaced without removing: keeps two
    EXPECT_EQ(store->GetPlayings(1).size(), 2u);
    EXPECT_EQ(store->GetPlanterCharaLength(), 3);

    const auto chara = store->EntryChara(0, 0, true);
    // The negative time puts the end of play a minute in the past. The creature keeps its slot
    // until CheckPlayingTime runs, so IsPlaying is still true while the count already leaves it
    // out. The check then frees the slot and starts a rest of at least 1 and less than 3 minutes.
    store->SetPlayingChara(1, 0, chara, TimeSpan::FromMinutes(-1), true);
    EXPECT_TRUE(store->IsPlaying(chara));
    EXPECT_EQ(store->GetPlayingCharaCount(), 0);  // its play has ended, not yet freed
    store->CheckPlayingTime(true);
    const auto& slot = *store->GetPlayings(1)[0];
    EXPECT_EQ(slot.Chara, nullptr);
    EXPECT_GE(slot.EndTime, now + TimeSpan::FromMinutes(1));
    EXPECT_LT(slot.EndTime, now + TimeSpan::FromMinutes(3));

    store->SetBackground(0, true);  // already in use: slots stay
    EXPECT_EQ(store->GetPlayings(1).size(), 2u);
    // Changing to another background drops the play slots of all places, unlike setting the
    // current one again.
    store->SetBackground(5, true);
    EXPECT_TRUE(store->GetPlayingPlaceIds().empty());
}

TEST_F(FacadeTest, PlaySlotsHandedOutStayValidWhileMorePlacesAreAdded) {
    store->SetPlaceGoods(1, GoodsOds::GetData(1), true);
    // The reference is taken before 38 more places are added. A container that moves its elements
    // when it grows would leave it dangling, so the store has to keep slot lists at a fixed
    // address.
    const auto& slots = store->GetPlayings(1);
    for (int place = 2; place < 40; ++place) store->SetPlaceGoods(place, GoodsOds::GetData(3), true);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], store->GetPlayings(1)[0]);  // the live slot itself
}

TEST_F(FacadeTest, ARoomsBackgroundIsSizedOnFirstUseThroughTheFacade) {
    store->AddRoom(true);
    for (int room : {0, 1}) {  // the new game's room and an added one
        SCOPED_TRACE(room);
        // The array does not exist until something uses it. A part that was never set reads as 0,
        // and setting the wall at index 1 gives an array with the floor at index 0 still 0.
        EXPECT_FALSE(store->Data()->Rooms[static_cast<std::size_t>(room)]->backgroundData.has_value());
        EXPECT_EQ(store->GetRoomBackground(room, 1), 0);
        store->SetRoomBackground(room, 1, 1001, true);
        EXPECT_EQ(store->GetRoomBackground(room, 1), 1001);
        // Floor and wall: the test tables have no room parts for the default wall.
        EXPECT_EQ(*store->Data()->Rooms[static_cast<std::size_t>(room)]->backgroundData, (std::vector<int>{0, 1001}));
    }
    // The array has two entries, so index 2 is ignored on writing and reads as 0.
    store->SetRoomBackground(0, 2, 5, true);  // outside the array: nothing
    EXPECT_EQ(store->GetRoomBackground(0, 2), 0);
    Frames();
    EXPECT_EQ(NextScene()->GetRoomBackground(1, 1), 1001);
}

TEST_F(FacadeTest, RoomsAreClampedBetweenOneAndFive) {
    store->RestoreRooms(0, true);
    EXPECT_EQ(store->GetRoomLength(), 1);
    store->RestoreRooms(9, true);
    EXPECT_EQ(store->GetRoomLength(), 5);
    // At the limit of five, adding a room changes nothing and so must not ask for a save.
    store->SetDoSave(false);
    store->AddRoom(true);
    EXPECT_EQ(store->GetRoomLength(), 5);
    EXPECT_FALSE(store->doSave());
    EXPECT_EQ(store->GetRoomBackground(7, 1), 0);

    // Only the wall at index 1 survives the reset. Floor 5 and part 7 go back to 0, and the array
    // is resized to floor, wall and three parts: 2 + 3 = 5 entries.
    store->Data()->Rooms[0]->backgroundData = std::vector<int>{5, 1003, 7};
    store->ResetRoomParts(0, 3, true);
    EXPECT_EQ(*store->Data()->Rooms[0]->backgroundData, (std::vector<int>{0, 1003, 0, 0, 0}));
}

// Each gift gets its own present id, so no two are taken for the same one. CharaId carries the
// running number n, by which the tests recognise which gifts were dropped.
std::shared_ptr<Save::ShareData> Gift(int n) {
    auto gift = std::make_shared<Save::ShareDataCore>();
    gift->Chara = std::make_shared<Save::PresentDataCore>();
    gift->Chara->presentId = engine::Guid::NewGuid();
    gift->Chara->CharaId = n;
    return gift;
}

TEST_F(FacadeTest, GiftListsDropTheOldestBeyondTheirLimits) {
    struct Case {
        int added;
        std::size_t limit;
        bool box;
    };
    // Gifts are numbered from 0, so one too many drops gift 0. The box with 11 added keeps 10 down
    // to 1, and the history with 31 added keeps 30 down to 1.
    for (const Case c : {Case{11, 10, true}, Case{31, 30, false}}) {
        for (int i = 0; i < c.added; ++i) c.box ? store->AddInBoxPresent(Gift(i), true) : store->AddShareHistory(Gift(i), true);
        const auto list = c.box ? store->GetInBoxPresents() : store->GetShareHistory();
        ASSERT_EQ(list.size(), c.limit);
        EXPECT_EQ(list.front()->Chara->CharaId, c.added - 1);  // newest first
        EXPECT_EQ(list.back()->Chara->CharaId, c.added - static_cast<int>(c.limit));
    }
    // Another record object with the same present id is the same gift.
    const auto stored = store->GetInBoxPresents().front();
    // The copy shares nothing but the present id with the stored gift. That is enough for it to
    // count as received and to remove the stored one, taking the box from 10 to 9.
    auto copy = std::make_shared<Save::ShareDataCore>();
    copy->Chara = std::make_shared<Save::PresentDataCore>();
    copy->Chara->presentId = stored->Chara->presentId;
    EXPECT_TRUE(store->IsRecievedPresent(copy->Chara));
    store->RemoveInBoxPresent(copy, true);
    EXPECT_EQ(store->GetInBoxPresents().size(), 9u);
}

TEST_F(FacadeTest, PresentReceiptsOfADay) {
    auto daily = store->GetDailyData();
    // A new day's record: no present received yet.
    EXPECT_EQ(store->GetRemainingPresent(), Save::DailyData::PresentCount);
    EXPECT_FALSE(store->IsRecievedPresentToday());
    // Starting from 4, five decrements read 3, 2, 1, 0 and 0, so the count stops at zero.
    // Resetting brings it back to 3 but does not undo the mark that a present was received today.
    daily->RemainingPresentCount = 4;
    const int expected[] = {3, 2, 1, 0, 0};
    for (int count : expected) {
        store->DecrementRemainingPresent(true);
        EXPECT_EQ(store->GetRemainingPresent(), count);
    }
    store->ResetRemainingPresent(true);
    EXPECT_EQ(store->GetRemainingPresent(), 3);
    EXPECT_TRUE(store->IsRecievedPresentToday());
}

TEST_F(FacadeTest, PictureBookCapsAndRankings) {
    auto record = store->GetCollectionData(5);
    record->ComeCount = 9'999'999;
    // The record is put back with Set, so the test does not rely on the getter having stored it.
    store->Data()->CollectionData.Set(5, record);
    store->AddComeCount(5, true);
    EXPECT_EQ(store->GetCharaComeCount(5), 9'999'999);

    // tulip 3, weed 9, rose 3, daisy 5, counted in that order
    const std::pair<int, int> counts[] = {{1000, 3}, {1100, 9}, {1001, 3}, {1002, 5}};
    for (const auto& [flower, n] : counts)
        for (int i = 0; i < n; ++i) store->AddCharaFlower(0, flower, true);
    // The weed has the highest count, 9, but is left out of the ranking. Tulip and rose are tied
    // at 3 and stay in the order they were counted.
    EXPECT_EQ(store->GetFlowerRanking(0), (std::vector<int>{1002, 1000, 1001}));
    for (int goods : {7, 8, 8, 9, 9, 9, 6}) store->AddGoodsCount(0, goods, true);
    // Goods 7 and 6 both have one use and only three places exist. 7 was counted first and gets
    // the last one, so a tie is not decided by the lower id.
    EXPECT_EQ(store->GetGoodsRanking(0), (std::vector<int>{9, 8, 7}));

    EXPECT_EQ(store->GetAlbumCapacity(12), 18);
    for (int i = 0; i < 3; ++i) store->AddAlbumCapacity(GameConst::FreeAlbumId, true);
    EXPECT_EQ(store->GetAlbumCapacity(GameConst::FreeAlbumId), 36);
    store->AddAlbumCapacity(12, true);  // no record: nothing stored
    EXPECT_EQ(store->GetAlbumCapacity(12), 18);

    auto blossomed = store->GetBlossomedData(1000);
    // Two colours at the maximum would add up to 19,999,998; the total is capped just like the
    // count of a single colour.
    blossomed->BlossomedCount.Add(FlowerColor::Red().ToCode(), 9'999'999);
    blossomed->BlossomedCount.Add(FlowerColor::Blue().ToCode(), 9'999'999);
    store->Data()->BlossomedData.Set(1000, blossomed);
    EXPECT_EQ(store->GetBlossomedAllCount(1000), 9'999'999);
    store->BlossomFlower(1000, FlowerColor::Red(), true);
    EXPECT_EQ(store->GetBlossomedCount(1000, FlowerColor::Red()), 9'999'999);
}

TEST_F(FacadeTest, CharaNamesComeFromThePlayerTheGiftOrTheTable) {
    LocalizeOds::SetTable({LocalizeOds(1, LocalizationHash("ハリネズミ"),
                                       std::vector<std::string>(LocalizationSheetXCount, "ハリネズミ"), "")});
    // The own creature and the gift are both of kind 5, so any difference in their names comes
    // from where the name is looked up. The own one uses the player's name for the kind, or else
    // the table's, while the gift keeps the name it came with.
    const auto own = store->EntryChara(5, 0, true);
    auto gift = std::make_shared<Save::PresentDataCore>();
    gift->CharaId = 5;
    gift->Name = "ぽめ";
    const auto present = store->SetPresentChara(gift, true);

    EXPECT_EQ(store->GetCharaName(5)->text(), "ハリネズミ");
    EXPECT_EQ(store->GetCharaName(own)->text(), "ハリネズミ");
    EXPECT_EQ(store->GetCharaName(present)->text(), "ぽめ");
    store->ChangeCharaName(5, "", true);  // an empty name is no name
    EXPECT_EQ(store->GetCharaName(5)->text(), "ハリネズミ");
    store->ChangeCharaName(5, "ハリー", true);
    EXPECT_EQ(store->GetCharaName(own)->text(), "ハリー");
    EXPECT_EQ(store->GetCharaName(present)->text(), "ぽめ");
    // An unknown key gives null, but an unknown kind gives a name object with empty text, so
    // callers have to handle the two differently.
    EXPECT_EQ(store->GetCharaName(Key(999)), nullptr);
    EXPECT_EQ(store->GetCharaName(12345)->text(), "");  // no such kind
    LocalizeOds::ResetAssetSource();
}

TEST_F(FacadeTest, ANewColourMakesTheFlowerNewAgain) {
    const FlowerKindOds* kind = FlowerKindOds::GetData(1000);
    store->BlossomFlower(1000, FlowerColor::Red(), true);
    EXPECT_TRUE(store->IsNewCollection(kind));
    // The mark is cleared so that the next two calls can be told apart: red again leaves it off,
    // while blue, a colour not seen before, turns it on. The selected colour stays red throughout.
    store->DeleteNewCollection(kind, true);
    store->BlossomFlower(1000, FlowerColor::Red(), true);
    EXPECT_FALSE(store->IsNewCollection(kind));
    store->BlossomFlower(1000, FlowerColor::Blue(), true);
    EXPECT_TRUE(store->IsNewCollection(kind));
    EXPECT_EQ(store->GetSelectColor(1000), FlowerColor::Red());
    // A colour the kind does not have is not kept as the choice; the selection reads as the first
    // colour of the kind.
    store->SetSelectColor(1000, FlowerColor::Yellow(), true);  // not a colour of the kind
    EXPECT_EQ(store->GetSelectColor(kind), kind->First());

    store->SetLockFlower(1000, FlowerColor::Red(), true, true);
    // The flower is already locked, so locking it again must not ask for a save.
    store->SetDoSave(false);
    store->SetLockFlower(1000, FlowerColor::Red(), true, true);
    EXPECT_FALSE(store->doSave());
    EXPECT_TRUE(store->IsLockFlower(1000, FlowerColor::Red()));
}

TEST_F(FacadeTest, RecoverTimeKeepsTheRemainingWaits) {
    const auto now = TimeUtil::GetCurrentTime();
    // The last save lies three hours ahead, as if the clock had been set back since. RecoverTime
    // moves the stored times back by that difference, so a wait that ended in 4 hours now ends in
    // 4 - 3 = 1 hour and the play slot also ends 3 hours earlier.
    store->Data()->LastSaveTime = now + TimeSpan::FromHours(3);
    store->AddField(0, true);
    store->Data()->FieldData.Find(0)->get()->Time = now + TimeSpan::FromHours(4);
    const auto chara = store->EntryChara(0, 0, true);
    store->SetCharaFlower(chara, 0, Save::GrowthData::Create(1, now + TimeSpan::FromHours(4), 1001), true);
    store->SetPlaceGoods(1, GoodsOds::GetData(1), true);
    const auto slotEnd = store->GetPlayings(1)[0]->EndTime;

    store->RecoverTime(true);
    EXPECT_EQ(store->Data()->LastSaveTime, now);
    std::shared_ptr<Save::GrowthData> growth;
    ASSERT_TRUE(Save::GrowthData::IsGrowthData(*store->GetCharaFlowers(chara).Find(0), growth));
    EXPECT_EQ(growth->FinishTime, now + TimeSpan::FromHours(1));
    EXPECT_EQ(store->GetFieldData(0)->Time, now + TimeSpan::FromHours(1));
    EXPECT_EQ(store->GetPlayings(1)[0]->EndTime, slotEnd - TimeSpan::FromHours(3));
    // A time that was never set stays at MinValue and is not shifted with the others.
    EXPECT_EQ(store->GetLastLotteryGoodsTime(), engine::DateTime::MinValue());

    // The first call set LastSaveTime to now, so a second one finds no difference and leaves
    // everything alone.
    store->SetDoSave(false);
    store->RecoverTime(true);  // the clock is not behind any more
    EXPECT_FALSE(store->doSave());
}

}  // namespace
}  // namespace LocalApplication
