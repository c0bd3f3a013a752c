/*
 * Runs the creature picker inside a started garden with fake creatures and checks what it shows,
 * hides and gives back. Tests first put creatures into the save and then call StartPicker, which
 * waits for the selecting state, gives the plots their fields and lets a few frames pass. Taps go
 * to the picker's Target children, and the decision passed in settles whether the picker closes.
 * ExpectRestored then checks the state the picker must leave behind: the selecting flag down, the
 * garden's UI active and the marks shown.
 */
#include "game/garden/garden/GardenCharaPicker.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication::gardentest {
namespace {

// The picker over a garden whose visitor and one lost creature wander, with
// an empty plot whose mark the picker hides.
class GardenCharaPickerTest : public GardenWorld {
protected:
    void SetUp() override {
        GardenWorld::SetUp();
        UseFakeCreatures();
    }
    // Two creatures are stored in two ways: the visitor sits in GardenVisitor::freeChara, the lost
    // one in the save under LostFieldId. Both must be there before StartPicker, and together they
    // account for the two targets the tests expect.
    void AddWanderers() {
        GardenVisitor::freeChara = Save().EntryChara(-1, true);
        Save().AddField(SaveDataManager::LostFieldId, true);
        Save().SetChara(SaveDataManager::LostFieldId, Save().EntryChara(0, true), true);
    }
    // Starts the picker; the plots get their fields while the garden's
    // start-up places its creatures.
    void StartPicker(GardenCharaPicker::Decision decision) {
        Save().AddField(0, true);
        Save().SetRecievedCompensation(2, true);  // no day's dialog over the picker
        GardenCharaPicker::SelectGardenCharaAsync(GardenCharaPicker::kDefaultPrompt, std::move(decision)).Forget();
        // The plots are looked up only after this wait, and the ASSERT leaves just this helper, so
        // a test still has to check for itself that the picker exists.
        ASSERT_TRUE(FramesUntil([] { return GardenScene::CharaSelecting; }));
        for (engine::GameObject* plot : engine::GameObject::FindGameObjectsWithTag("Field")) {
            plot->AddComponent<FakeField>()->id = 0;
        }
        Frames(4);
    }
    static engine::GameObject* Picker() { return engine::GameObject::Find("CharaPicker"); }
    // Searches anew on each call and gives an empty list once the picker is gone. The pointers
    // should not be kept over frames in which a button may be destroyed.
    static std::vector<engine::GameObject*> Targets() {
        std::vector<engine::GameObject*> targets;
        if (engine::GameObject* picker = Picker()) {
            for (int i = 0; i < picker->transform()->childCount(); ++i) {
                engine::GameObject* child = picker->transform()->GetChild(i)->gameObject();
                if (child->name() == "Target") targets.push_back(child);
            }
        }
        return targets;
    }
    // The first child of the safe area holds the garden's UI, which is inactive while the picker
    // is open.
    static engine::GameObject* Container() { return Util::GetSafeArea()->transform()->GetChild(0)->gameObject(); }
    static std::vector<FakeField*> Fields() { return engine::Object::FindObjectsOfType<FakeField>(); }
    void ExpectRestored() {
        EXPECT_FALSE(GardenScene::CharaSelecting);
        EXPECT_TRUE(Container()->activeSelf());
        for (FakeField* field : Fields()) EXPECT_TRUE(field->markShown);
    }
};

TEST_F(GardenCharaPickerTest, AnEmptyGardenSaysSoAndOpensNoPicker) {
    GardenCharaPicker::SelectGardenCharaAsync(GardenCharaPicker::kDefaultPrompt, [](ICharacter*, engine::Transform*) {
        return true;
    }).Forget();
    // The message comes some frames after the call, so the test waits for a panel to exist before
    // reading its text.
    ASSERT_TRUE(FramesUntil([] { return PanelBuilder::NewestPanel() && NewestText() == GardenCharaPicker::kNoCharaText; }));
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_FALSE(GardenScene::CharaSelecting);
}

// The decision sees the tapped creature; false keeps the picker, true
// closes it and the garden's UI and marks come back a frame later.
TEST_F(GardenCharaPickerTest, TheDecisionClosesThePickerWhenItAccepts) {
    AddWanderers();
    std::vector<std::shared_ptr<Save::CharaHash>> asked;
    bool accept = false;
    // Captured by reference, so setting accept later changes the answer of the running picker;
    // both variables must live until it has closed.
    StartPicker([&](ICharacter* chara, engine::Transform* parent) {
        asked.push_back(chara->charaHash());
        EXPECT_EQ(parent, Picker()->transform());
        return accept;
    });
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(Picker()->tag(), "UiPanel");
    EXPECT_EQ(Targets().size(), 2u);
    EXPECT_FALSE(Container()->activeSelf());
    ASSERT_FALSE(Fields().empty());
    for (FakeField* field : Fields()) EXPECT_FALSE(field->markShown);

    // The prompt, under the picker in the tag list but drawn over it.
    ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("UiPanel").size(), 2u);
    // The prompt is the front entry of the tag list. It has to go first, since it is drawn over
    // the buttons the test wants to tap.
    engine::Object::Destroy(engine::GameObject::FindGameObjectsWithTag("UiPanel").front());
    Frames(2);
    Tap(Targets()[0]);
    Frames(2);
    // One call for one tap: the refusal neither closes the picker nor asks again.
    EXPECT_EQ(asked.size(), 1u);
    ASSERT_NE(Picker(), nullptr) << "a refusal keeps the picker";
    accept = true;
    Tap(Targets()[0]);
    Frames(3);
    EXPECT_EQ(Picker(), nullptr);
    ExpectRestored();
}

// Each press closes the newest of the two panels; the garden comes back
// once the picker's has gone.
TEST_F(GardenCharaPickerTest, TwoBackKeysCloseThePromptAndThePicker) {
    AddWanderers();
    StartPicker([](ICharacter*, engine::Transform*) { return false; });
    ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("UiPanel").size(), 2u);
    // The prompt is the newer panel and goes first, leaving one; only the second press reaches the
    // picker. Its decision refuses everything, so the closing cannot come from a choice.
    Back();
    Frames(2);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("UiPanel").size(), 1u);
    Back();
    Frames(3);
    EXPECT_EQ(Picker(), nullptr);
    ExpectRestored();
}

TEST_F(GardenCharaPickerTest, AButtonFollowsItsCreatureAndGoesWithIt) {
    AddWanderers();
    StartPicker([](ICharacter*, engine::Transform*) { return false; });
    ASSERT_EQ(Targets().size(), 2u);
    auto* chara = engine::Object::FindObjectsOfType<FakeChara>().front();
    // Finds the button by place, as targets carry no link to their creature. The comparison is
    // exact: the button's local x and y must equal the projected centre of the creature's bounds
    // at the time of the call.
    const auto buttonOf = [chara] {
        const engine::Vector2 at = UIUtil::WorldPos2ScreenPos(chara->rendererBounds().center);
        for (engine::GameObject* target : Targets()) {
            const auto p = target->transform()->localPosition();
            if (engine::Vector2(p.x, p.y) == at) return target;
        }
        return static_cast<engine::GameObject*>(nullptr);
    };
    ASSERT_NE(buttonOf(), nullptr);
    // The lookup projects the new position, so a button left at the old spot would no longer match
    // after this one frame.
    chara->transform()->SetPosition(chara->transform()->position() + engine::Vector3{1.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_NE(buttonOf(), nullptr) << "the button moved with its creature";

    engine::Object::Destroy(chara->gameObject());
    Frames(2);
    // Of the two buttons only the other creature's is left.
    EXPECT_EQ(Targets().size(), 1u);
}

}  // namespace
}  // namespace LocalApplication::gardentest
