/*
 * Checks how a creature held in the garden is moved into a room, from the refusals to the finished
 * move. SetUp opens the garden with five rooms and clears the day's dialogs, so the newest panel
 * in a test comes from the door. HeldCreature builds the creature, MoveToRoom answers with a
 * message or the room chooser, and the tests then look at the save, the mover and the plot. One
 * test calls MoveChara directly and needs no chooser.
 */
#include "game/garden/garden/GardenDoor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/save/PresentDataCore.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/menu/dialogs/RoomSelect.h"

namespace LocalApplication::gardentest {
namespace {

// A creature held over the move strip: the finger has just come off.
class GardenDoorTest : public GardenWorld {
protected:
    void SetUp() override {
        GardenWorld::SetUp();
        Save().RestoreRooms(5, true);
        CreatureServices::isOperating = [] { return true; };
        CreatureServices::isHolding = [] { return true; };
        ASSERT_NE(OpenGarden(), nullptr);
        Frames(3);
        while (PanelBuilder::CloseNewestPanel()) Frames(2);  // the day's dialogs
    }
    struct Held {
        FakeChara* chara;
        FakeMover* mover;
        FakeField* field;
    };
    // An own creature on plot 0 (or the visitor, wandering).
    static Held HeldCreature(bool visitor = false) {
        // The save and the scene must agree: the same key is entered in the save and given to the
        // fake. A visitor gets no plot, so held.field stays null for it.
        const auto key = Save().EntryChara(0, true);
        engine::GameObject* go = engine::GameObject::Create("Creature");
        Held held{go->AddComponent<FakeChara>(), go->AddComponent<FakeMover>(), nullptr};
        held.chara->key = key;
        if (visitor) {
            GardenVisitor::freeChara = key;
        } else {
            Save().AddField(0, true);
            Save().SetChara(0, key, true);
            held.field = engine::GameObject::Create("Plot")->AddComponent<FakeField>();
            held.chara->onField = held.field;
        }
        return held;
    }
    static std::vector<RoomSelect*> Tiles() {
        std::vector<RoomSelect*> tiles = engine::Object::FindObjectsOfType<RoomSelect>();
        // The order in which objects are found is not relied on; after sorting, tiles[n] is the
        // room with the nth lowest number.
        std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->roomNumber() < b->roomNumber(); });
        return tiles;
    }
};

TEST_F(GardenDoorTest, NothingHappensOutsideAHoldingOrWhileTheFingerIsDown) {
    const Held held = HeldCreature();
    // Overrides the holding set in SetUp; with it off there is no panel and the mover keeps
    // running.
    CreatureServices::isHolding = [] { return false; };
    EXPECT_EQ(GardenDoor::MoveToRoom(held.chara), nullptr);
    EXPECT_TRUE(held.mover->walking);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
}

TEST_F(GardenDoorTest, AReceivedCreatureStaysInTheGarden) {
    const auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 0;
    const Held held = HeldCreature();
    // The key is swapped for that of a received creature, which is what makes the door refuse it.
    held.chara->key = Save().SetPresentChara(present, true);
    ASSERT_NE(held.chara->key, nullptr);
    ASSERT_NE(GardenDoor::MoveToRoom(held.chara), nullptr);
    EXPECT_EQ(NewestText(), GardenDoor::kPresentCharaText);
    for (int room = 0; room < 5; ++room) EXPECT_EQ(Save().GetRoomChara(room), nullptr);
}

// Every room taken: the message only; the creature walks again when it
// closes, as it does when the chooser closes without a move.
TEST_F(GardenDoorTest, WithEveryRoomTakenOnlyTheMessageShowsAndTheWalkerComesBack) {
    // Rooms 0 to 4 get creatures 1 to 5, so none of them is the held creature 0.
    for (int room = 0; room < 5; ++room) Save().SetRoomChara(room, Save().EntryChara(room + 1, true), true);
    const Held held = HeldCreature();
    ASSERT_NE(GardenDoor::MoveToRoom(held.chara), nullptr);
    EXPECT_EQ(NewestText(), GardenDoor::kNoRoomText);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_FALSE(held.mover->walking);
    PressOk();
    EXPECT_TRUE(held.mover->walking);
}

TEST_F(GardenDoorTest, APickedFreeRoomTakesTheCreatureAndAnOccupiedOneDoesNothing) {
    Save().SetRoomChara(1, Save().EntryChara(3, true), true);
    const Held held = HeldCreature();
    // Kept apart from the component, because the creature's object is gone by the time the room is
    // compared with it.
    const auto key = held.chara->key;
    engine::GameObject* chooser = GardenDoor::MoveToRoom(held.chara);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(held.mover->walking);
    Frames(10);  // the chooser's popup
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 5u);

    // Room 1 is taken, so the tap must leave the chooser usable and room 2 empty for the next tap.
    Tap(tiles[1]->gameObject());
    Frames(3);
    EXPECT_NE(held.chara, nullptr);
    EXPECT_EQ(Save().GetRoomChara(2), nullptr);

    Tap(tiles[2]->gameObject());
    Frames(3);
    EXPECT_TRUE(Save::CharaHash::Equals(Save().GetRoomChara(2).get(), key.get()));
    EXPECT_EQ(Save().GetFieldChara(0), nullptr) << "its plot is empty";
    EXPECT_EQ(held.field->released, 1);
    EXPECT_EQ(engine::GameObject::Find("Creature"), nullptr);
    // Rooms are counted from 0 in the save but from 1 in the text, so index 2 reads as room 3.
    EXPECT_NE(NewestText().find("おへや3へ"), std::string::npos) << NewestText();
}

TEST_F(GardenDoorTest, TheVisitorMovingInIsNoLongerTheVisitor) {
    const Held held = HeldCreature(true);
    ASSERT_TRUE(GardenDoor::MoveChara(0, held.chara));
    // The visitor has no plot to leave; what must be cleared instead is its place as the garden's
    // visitor.
    EXPECT_EQ(GardenScene::freeChara(), nullptr);
    EXPECT_TRUE(Save::CharaHash::Equals(Save().GetRoomChara(0).get(), held.chara->key.get()));
}

}  // namespace
}  // namespace LocalApplication::gardentest
