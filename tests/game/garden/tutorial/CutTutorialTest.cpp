// The cutting step: a tap on a creature hands the spotlight to its menu; the
// light and the arrows come back when the menu closes, each arrow goes as its
// creature is cut bare, and the light moves onto the way back at the end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/body/CharaFlower.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

class CutTutorialTest : public TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        Save().ChangeMixPattern(0, true);
        const FlowerKindOds* kind = FlowerKindOds::GetData(FlowerKindOds::ThreeLeafCloverId);
        const FlowerVariationOds* clover = FlowerVariationOds::GetData(FlowerKindOds::ThreeLeafCloverId, kind->First());
        ASSERT_NE(clover, nullptr);
        for (int plot : {0, 1}) {
            auto key = Save().EntryChara(plot == 0 ? -1 : 0, 0, false);
            ASSERT_NE(key, nullptr);
            Save().AddField(plot, false);
            Save().SetChara(plot, key, false);
            Save().SetCharaFlower(key, 0,
                                  Save::FlowerData::CreateData(*clover, Save::GrowthType::FromSeed, 0,
                                                               FlowerBase::GameDay(TimeUtil::GetCurrentTime(true))),
                                  true);
        }
        ASSERT_NE(OpenGarden(), nullptr);
        ASSERT_TRUE(WaitAndReadLessons()) << "the cutting's windows";
        Frames(2);
        fields = TutorialGuide::TutorialFields();
        ASSERT_EQ(fields.size(), 2u);
        for (Field* field : fields) ASSERT_TRUE(field->chara);
    }
    static engine::GameObject* Group() { return engine::GameObject::FindWithTag(AppUtil::kTutorialTag); }
    static bool ChildShown(int i) {
        engine::GameObject* group = Group();
        return group && i < group->transform()->childCount() && group->transform()->GetChild(i)->gameObject()->activeSelf();
    }
    static engine::Unmask* Hole() { return engine::Object::FindObjectOfType<engine::Unmask>(); }
    NormalChara* Chara(int i) const { return fields[i]->chara.get(); }
    void OpenMenu(int i) {
        TapWorld(Chara(i)->rendererBounds().center);
        ASSERT_TRUE(FramesUntil([this, i] { return Chara(i)->menuPanel() != nullptr; }, 30)) << "creature " << i;
        Frames(2);
    }
    void StartCutting(int i) {
        OpenMenu(i);
        engine::Transform* cut = Chara(i)->menuPanel()->transform()->Find("CutButton");
        ASSERT_NE(cut, nullptr);
        Tap(cut->gameObject());
        ASSERT_TRUE(FramesUntil([] { return dynamic_cast<Cutting*>(CharaOperate::operating()) != nullptr; }, 30));
        Frames(3);
    }
    // The creature's blooms gone, as the scissors leave it.
    void CutBare(int i) {
        for (const auto& flower : Chara(i)->flowers) {
            if (flower) engine::Object::Destroy(flower->gameObject());
        }
        Frames(2);
    }
    // The field light lies over the cutting screen's back button until
    // all is cut, so an early end comes from elsewhere.
    void EndCuttingEarly() {
        ASSERT_NE(CharaOperate::operating(), nullptr);
        CharaOperate::FinishOperate();
        ASSERT_TRUE(FramesUntil([] { return CharaOperate::operating() == nullptr; }, 30));
        Frames(3);
    }

    std::vector<Field*> fields;
};

TEST_F(CutTutorialTest, ClosingTheMenuWithoutCuttingBringsTheLightAndTheArrowsBack) {
    EXPECT_EQ(Spotlights(), 1);
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->transform()->childCount(), 2);
    OpenMenu(0);
    EXPECT_EQ(Group(), nullptr) << "the menu points at its own cut button";
    // The menu goes without a cut (under the light no touch elsewhere
    // reaches the garden, so it is closed here by hand).
    engine::Object::Destroy(Chara(0)->menuPanel());
    ASSERT_TRUE(FramesUntil([this] { return Chara(0)->menuPanel() == nullptr; }, 30));
    Frames(3);
    EXPECT_EQ(Spotlights(), 1);
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->transform()->childCount(), 2);
}

TEST_F(CutTutorialTest, EachBareCreatureLosesItsArrowAndTheLastCutLightsTheWayBack) {
    StartCutting(0);
    EXPECT_EQ(Spotlights(), 1) << "the field light, over the cutting screen";
    EXPECT_TRUE(ChildShown(0));
    EXPECT_TRUE(ChildShown(1));
    CutBare(0);
    EXPECT_FALSE(ChildShown(0));
    EXPECT_TRUE(ChildShown(1));

    // Cutting ends before all is cut: the light stays on the fields, the
    // bare creature's arrow stays hidden.
    EndCuttingEarly();
    EXPECT_EQ(Spotlights(), 1);
    EXPECT_FALSE(ChildShown(0));
    EXPECT_TRUE(ChildShown(1));

    StartCutting(1);
    CutBare(1);
    EXPECT_EQ(Group(), nullptr) << "no creature arrows once nothing is left";
    ASSERT_EQ(Spotlights(), 1);
    engine::GameObject* back = CharaOperate::operating()->backButton();
    const engine::Vector2 centre =
        TutorialGuide::ButtonCentre(static_cast<engine::RectTransform*>(back->transform()));
    EXPECT_NEAR(Hole()->rectTransform()->anchoredPosition().x, centre.x, 0.5f);
    EXPECT_NEAR(Hole()->rectTransform()->anchoredPosition().y, centre.y, 0.5f);

    // The way back is open now.
    Tap(back);
    EXPECT_TRUE(FramesUntil([] { return CharaOperate::operating() == nullptr; }, 30));
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
