// Which lesson step a saved game resumes at, and the field rectangle the
// spotlight is cut from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/creatures/flowers/FlowerBase.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "TutorialWorld.h"

namespace LocalApplication::tutorialtest {
namespace {

using Step = GardenScene::TutorialStep;

// What a plot of the lesson's two fields holds when the garden opens.
enum class Plot { Empty, Sown, Chara, BloomedChara };

// One row of the table: the three flags and the two plots describe the save, and expected is the
// step that must follow from it. The name becomes part of the test's own name, so it has to be
// unique and hold only letters, digits and underscores.
struct ChoiceCase {
    std::string name;
    bool patternChosen;
    bool cloverCollected;
    bool smallSeedOwned;
    Plot first, second;
    Step expected;
};

// Builds each save by hand, opens the garden over it and asks for the step directly, so a row
// depends on nothing but its own values.
class TutorialChoiceTest : public TutorialWorld, public testing::WithParamInterface<ChoiceCase> {
protected:
    // Finished, so that the garden opens without a lesson step of its own
    // and only the state set below decides.
    TutorialChoiceTest() { finishTutorial = true; }

    // Brings one plot to the wanted state in the save. Empty stops after adding the field, Sown
    // after adding a seed, and the two creature states go on to the creature and, for
    // BloomedChara, its flower. The test calls it before the garden opens, so that the fields are
    // built from this state.
    static void Fill(int plot, Plot content) {
        SaveDataManager& save = Save();
        // Added for an empty plot too, because the test expects both fields to exist in every row.
        save.AddField(plot, false);
        if (content == Plot::Sown) save.AddSeed(plot, SeedOds::SmallSeedId, engine::TimeSpan::FromDays(1), false);
        if (content != Plot::Chara && content != Plot::BloomedChara) return;
        // One creature per kind: the plot number names the kind.
        auto key = save.EntryChara(plot, 0, false);
        // A failed assertion here returns from Fill only. The test body goes on, with the failure
        // recorded.
        ASSERT_NE(key, nullptr);
        save.SetChara(plot, key, false);
        // Chara leaves the creature bare. That difference alone separates the rows expecting Weed
        // from those expecting Cut.
        if (content == Plot::BloomedChara) {
            const FlowerVariationOds* clover =
                FlowerVariationOds::GetData(FlowerKindOds::ThreeLeafCloverId,
                                            FlowerKindOds::GetData(FlowerKindOds::ThreeLeafCloverId)->First());
            ASSERT_NE(clover, nullptr);
            save.SetCharaFlower(key, 0,
                                Save::FlowerData::CreateData(*clover, Save::GrowthType::FromSeed, 0,
                                                             FlowerBase::GameDay(TimeUtil::GetCurrentTime(true))),
                                false);
        }
    }
};

// The save is completed first, the garden is opened over it, and only then is the step chosen from
// the two live fields.
TEST_P(TutorialChoiceTest, TheSavedGameResumesAtItsStep) {
    const ChoiceCase& c = GetParam();
    SaveDataManager& save = Save();
    // Pattern 0 counts as chosen and -1 as none, which is what sends the new game rows to Mix.
    save.ChangeMixPattern(c.patternChosen ? 0 : -1, false);
    if (c.cloverCollected) {
        // Records the clover as collected apart from any creature, so a row can have it collected
        // while both plots are empty, as CutAndGone does.
        save.BlossomFlower(FlowerKindOds::ThreeLeafCloverId,
                           FlowerKindOds::GetData(FlowerKindOds::ThreeLeafCloverId)->First(), false);
    }
    if (c.smallSeedOwned) save.AddItem(SeedOds::GetData(SeedOds::SmallSeedId)->ItemId(), 1, false);
    Fill(0, c.first);
    Fill(1, c.second);
    ASSERT_NE(OpenGarden(), nullptr);
    Frames(2);
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    // Has to stop the test on failure, since the next lines index both entries.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->fieldId(), 0);
    EXPECT_EQ(fields[1]->fieldId(), 1);
    EXPECT_EQ(GardenScene::ChooseTutorialStep(fields), c.expected);
}

// The rows follow the lesson from choosing a pattern to its end. With a pattern chosen and no
// clover collected, one sown plot still gives Sow1, and only the second seed moves on to Entry.
// Once the clover is collected and the small seed owned, the same two plot states give Sow2 and
// End. The lambda at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialChoiceTest,
    testing::Values(
        // A new game chooses its pattern whatever the fields hold.
        ChoiceCase{"NewGameWithBloomedFields", false, true, true, Plot::BloomedChara, Plot::BloomedChara, Step::Mix},
        ChoiceCase{"NewGame", false, false, false, Plot::Empty, Plot::Empty, Step::Mix},
        ChoiceCase{"NothingSown", true, false, false, Plot::Empty, Plot::Empty, Step::Sow1},
        ChoiceCase{"OneSown", true, false, false, Plot::Sown, Plot::Empty, Step::Sow1},
        ChoiceCase{"BothSown", true, false, false, Plot::Sown, Plot::Sown, Step::Entry},
        ChoiceCase{"CreaturesBare", true, false, false, Plot::Chara, Plot::Chara, Step::Weed},
        ChoiceCase{"OneCreatureBloomed", true, false, false, Plot::Chara, Plot::BloomedChara, Step::Cut},
        // A creature still on a field outweighs the collected clover.
        ChoiceCase{"BloomedAfterCloverCollected", true, true, false, Plot::BloomedChara, Plot::Empty, Step::Cut},
        ChoiceCase{"CutAndGone", true, true, false, Plot::Empty, Plot::Empty, Step::MoveShop},
        ChoiceCase{"SmallSeedBought", true, true, true, Plot::Empty, Plot::Empty, Step::Sow2},
        ChoiceCase{"SmallSeedOnOneField", true, true, true, Plot::Sown, Plot::Empty, Step::Sow2},
        ChoiceCase{"SmallSeedSownTwice", true, true, true, Plot::Sown, Plot::Sown, Step::End}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

class FieldRectTest : public TutorialWorld {
protected:
    FieldRectTest() { finishTutorial = true; }
};

// Compares the rectangle with the fields' own screen positions, so the test holds wherever the
// camera puts them.
TEST_F(FieldRectTest, TheRectangleHoldsTheFieldsWithRoomAround) {
    ASSERT_NE(OpenGarden(), nullptr);
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    ASSERT_EQ(fields.size(), 2u);
    const engine::Vector2 a = UIUtil::WorldPos2ScreenPos(fields[0]->transform()->position());
    const engine::Vector2 b = UIUtil::WorldPos2ScreenPos(fields[1]->transform()->position());

    // A single point has no extent, so the whole 300 by 300 is margin: 150 pixels on each side of
    // the field.
    const engine::Rect one = GardenScene::GetFieldRect({fields[0]});
    EXPECT_FLOAT_EQ(one.width, 300.0f);
    EXPECT_FLOAT_EQ(one.height, 300.0f);
    EXPECT_NEAR(one.center().x, a.x, 1e-3f);
    EXPECT_NEAR(one.center().y, a.y, 1e-3f);

    const engine::Rect both = GardenScene::GetFieldRect(fields);
    // The box around both points grows by the same margin. Fields 200 pixels apart across the
    // screen would give a width of 200 + 300 = 500.
    EXPECT_NEAR(both.width, std::abs(a.x - b.x) + 300.0f, 1e-3f);
    EXPECT_NEAR(both.height, std::abs(a.y - b.y) + 300.0f, 1e-3f);
    EXPECT_NEAR(both.center().x, (a.x + b.x) / 2.0f, 1e-3f);
    EXPECT_NEAR(both.center().y, (a.y + b.y) / 2.0f, 1e-3f);
    // Order does not matter.
    const engine::Rect reversed = GardenScene::GetFieldRect({fields[1], fields[0]});
    EXPECT_NEAR(reversed.x, both.x, 1e-3f);
    EXPECT_NEAR(reversed.y, both.y, 1e-3f);
}

}  // namespace
}  // namespace LocalApplication::tutorialtest
