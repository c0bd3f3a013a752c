/*
 * Takes creatures through the door between garden and room in both directions and checks that
 * save, scene and messages agree afterwards. RoomScene::MoveGardenChara brings one in,
 * MoveCharacter on an open room sends one back, and RoomDoor::MoveToGarden answers only while a
 * creature is held and the finger is up. The tests press the message's button or close its panel
 * themselves, then run frames so that the results take effect.
 */
#include "game/garden/room/RoomDoor.h"

#include <gtest/gtest.h>

#include "game/data/save/PresentDataCore.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/garden/room/RoomSceneWorld.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication::roomtest {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RoomDoorTest : public RoomSceneWorld {
protected:
    // A creature of the garden as the picker hands it over.
    template <typename T>
    static T* GardenCreature(std::shared_ptr<Save::CharaHash> key) {
        auto* chara = engine::GameObject::Create("Creature")->AddComponent<T>();
        chara->key = std::move(key);
        return chara;
    }
};

// A creature the picker may not bring: a message under the picker, and
// nothing moves.
TEST_F(RoomDoorTest, ThePickerRefusesOtherCreaturesAndPresents) {
    ASSERT_NE(OpenRoom(1), nullptr);
    const auto present = std::make_shared<Save::PresentDataCore>();
    present->CharaId = 0;
    const auto presentKey = Save().SetPresentChara(present, true);
    ASSERT_NE(presentKey, nullptr);

    // Each row leaves one reason to refuse: the rare creature carries a valid own key but is no
    // INormalChara, and the normal one carries a present's key.
    const struct {
        ICharacter* chara;
        const char* text;
    } cases[] = {
        {GardenCreature<FakeRareChara>(OwnCreature()), RoomScene::kRareCharaText},
        {GardenCreature<FakeNormalChara>(presentKey), RoomScene::kPresentCharaText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::GameObject* picker = UIUtil::CreateEmpty("Picker", nullptr);
        EXPECT_FALSE(RoomScene::MoveGardenChara(c.chara, picker->transform(), 1));
        EXPECT_EQ(NewestText(), c.text);
        EXPECT_TRUE(PanelBuilder::NewestPanel()->transform()->IsChildOf(picker->transform()));
        // A frame passes first, so that a destruction asked for by the move would show in the
        // checks below.
        Frame();
        EXPECT_NE(dynamic_cast<engine::Component*>(c.chara)->gameObject(), nullptr);
        EXPECT_EQ(Save().GetRoomChara(1), nullptr);
        engine::Object::Destroy(picker);
        Frame();
    }
}

// The visitor comes in and stops being the visitor; a creature on a plot
// leaves the plot. The message of the move opens the room when it closes.
TEST_F(RoomDoorTest, ThePickerMovesTheVisitorOrAPlantedCreatureIn) {
    ASSERT_NE(OpenRoom(0), nullptr);
    const auto visitorKey = OwnCreature();
    const auto plantedKey = Save().EntryChara(5, true);
    ASSERT_NE(plantedKey, nullptr);
    GardenVisitor::freeChara = visitorKey;
    Save().AddField(0, true);
    Save().SetChara(0, plantedKey, true);
    auto* field = engine::GameObject::Create("Field")->AddComponent<FakeField>();

    auto* visitor = GardenCreature<FakeNormalChara>(visitorKey);
    // The Ref turns false when the object is destroyed; the raw pointer would dangle by the time
    // of that check.
    const engine::Ref<FakeNormalChara> visitorObject(visitor);
    engine::GameObject* picker = UIUtil::CreateEmpty("Picker", nullptr);
    EXPECT_TRUE(RoomScene::MoveGardenChara(visitor, picker->transform(), 2));
    EXPECT_EQ(Save().GetRoomChara(2), visitorKey);
    EXPECT_EQ(GardenScene::freeChara(), nullptr);
    // Rooms count from 0 in the code and from 1 in the text, so room 2 is named 3.
    EXPECT_TRUE(Contains(NewestText(), "おへや3へ")) << NewestText();
    // The picker closes with an accepted choice; the message stays.
    engine::Object::Destroy(picker);
    Frame();
    EXPECT_FALSE(visitorObject) << "the garden's object goes";
    ASSERT_NE(PanelBuilder::NewestPanel(), nullptr);

    auto* planted = GardenCreature<FakeNormalChara>(plantedKey);
    // The plot is known in two places, the save's record and the garden's field object, and the
    // move must free both.
    planted->onField = field;
    planted->onFieldId = 0;
    EXPECT_TRUE(RoomScene::MoveGardenChara(planted, nullptr, 3));
    EXPECT_EQ(Save().GetRoomChara(3), plantedKey);
    EXPECT_TRUE(Save().IsEmptyField(0));
    EXPECT_EQ(field->released, 1);

    // The newest message belongs to the second move, so closing it leads to room 3 and not to the
    // visitor's room 2.
    PanelBuilder::CloseNewestPanel();
    Frame();
    EXPECT_EQ(HedgehogScene::roomNumber, 3);
    EXPECT_TRUE(SceneLoader::isLoading());
}

// A creature dropped at the top of a room: released or planted with YES,
// refused without a free plot; the room then shows what the save says.
TEST_F(RoomDoorTest, AHeldCreatureGoesBackToTheGarden) {
    // Registered before the first OpenRoom, because the room makes its creature from the template
    // while it opens.
    UseFakeRoomCreatures();
    int finished = 0;
    CreatureServices::isHolding = [] { return true; };
    CreatureServices::finishOperate = [&finished] { ++finished; };

    const struct {
        bool noPlant;
        bool freePlot;
        const char* text;
        bool moves;
    } cases[] = {
        // First, while the garden has no plot at all.
        {false, false, "空いている土がなかったため", false},
        {true, true, "庭に解放してよろしいですか", true},
        {false, true, "庭にいどうさせますか", true},
    };
    // Each round has a room and a creature kind of its own, but plots added earlier stay in the
    // save, so the order of the rows matters.
    int room = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto key = Save().EntryChara(room, true);
        ASSERT_NE(key, nullptr);
        Save().SetRoomChara(room, key, true);
        if (c.freePlot) Save().AddField(room, true);
        RoomScene* scene = OpenRoom(room);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->chara);
        auto* fake = dynamic_cast<FakeNormalChara*>(scene->chara.get());
        // The fake starts with noPlant true, so the row's value has to be set before MoveCharacter
        // picks its question.
        fake->noPlant = c.noPlant;
        finished = 0;

        scene->MoveCharacter(fake);
        EXPECT_TRUE(Contains(NewestText(), c.text)) << NewestText();
        ASSERT_FALSE(NewestButtons().empty());
        NewestButtons()[0]->onClick().Invoke();  // YES, or OK
        Frames(2);

        EXPECT_EQ(Save().GetRoomChara(room) == nullptr, c.moves);
        EXPECT_EQ(finished, c.moves ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(scene->chara), !c.moves);
        // Feed box and plus button are opposites: an occupied room shows the first, an empty one
        // the second.
        EXPECT_EQ(scene->feedBox->activeSelf(), !c.moves);
        EXPECT_EQ(scene->plusButton->activeSelf(), c.moves);
        if (c.moves) {
            EXPECT_EQ(scene->plusButton->transform()->childCount(), 1) << "the help mark is back";
            EXPECT_FALSE(scene->roomSelect->charaIcon);
        }
        // Releasing and planting both empty the room, but only planting gives the creature a plot;
        // for a released or refused one GetFieldId stays negative.
        const bool planted = c.moves && !c.noPlant;
        EXPECT_EQ(Save().GetFieldId(key) >= 0, planted);
        ++room;
    }
}

TEST_F(RoomDoorTest, TheDoorWaitsForTheFingerAndAHold) {
    ASSERT_NE(OpenRoom(0), nullptr);
    auto* chara = GardenCreature<FakeNormalChara>(OwnCreature());
    EXPECT_EQ(RoomDoor::MoveToGarden(chara), nullptr) << "nothing is held";
    CreatureServices::isHolding = [] { return true; };
    using Type = engine::RawInput::PointerEventType;
    // The pointer state carries over between frames: this Down lasts until the Up below, and the
    // door opens in the very frame of the release.
    Frame({{Type::Down, 0, 100.0f, 600.0f}});
    EXPECT_EQ(RoomDoor::MoveToGarden(chara), nullptr) << "the finger is still down";
    Frame({{Type::Up, 0, 100.0f, 600.0f}});
    EXPECT_NE(RoomDoor::MoveToGarden(chara), nullptr);
}

}  // namespace
}  // namespace LocalApplication::roomtest
