// The planting cell: which flowers fit the tended creature's free holes, and
// what a tap plants.
#include "game/care/PlantContent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/care/CareFlower.h"
#include "game/care/PreviewSceneWorld.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication::caretest {
namespace {

// Checks planting from two sides: the Fits rule on hand-made layouts, then real cells on the open
// care scene. Fits takes a flower's size, the layout and the list of free holes; single flowers
// need any free hole, middle sizes a group of exactly their size with each hole free, and big
// trees a large back with nothing on it. The scene tests then follow a tap from the selected hole
// through the cell to the save and the held items.
TEST(PlantContentFit, AFlowerFitsASlotWhoseHolesAreAllFreeAndABigTreeOnlyAWholeFreeBack) {
    // Four holes, a three-hole group over 0-2 and a two-hole group over 2-3.
    const HolePositions small({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{{0, 1, 2}, {}}, {{2, 3}, {}}});
    std::vector<engine::Vector2> ten(10);
    // Ten holes and no groups, so a big tree that fits here cannot have been matched through a
    // group.
    const HolePositions large(ten, {});
    struct Case {
        const char* name;
        const HolePositions* layout;
        int size;
        std::vector<int> empty;
        bool fits;
    };
    // Enough free holes are not sufficient. With 1 and 3 free, a two-hole flower fails because its
    // group is 2 and 3; with all four free, size 4 fails because the groups have three and two
    // holes. Size 12 fails on the large back because hole 9 is missing from the free list.
    const Case cases[] = {
        {"one hole, one free", &small, 1, {3}, true},
        {"one hole, none free", &small, 1, {}, false},
        {"two holes over a free group", &small, 2, {2, 3}, true},
        {"two holes, half the group taken", &small, 2, {1, 3}, false},
        {"three holes over a free group", &small, 3, {0, 1, 2}, true},
        {"three holes, one taken", &small, 3, {0, 1, 3}, false},
        {"no group of that size", &small, 4, {0, 1, 2, 3}, false},
        {"big tree on a small free back", &small, 10, {0, 1, 2, 3}, false},
        {"big tree on a large free back", &large, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"big tree, one hole taken", &large, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlantContent::Fits(c.size, *c.layout, c.empty), c.fits) << c.name;
    }
}

class PlantContentTest : public PreviewSceneWorld {
protected:
    // A cell for the flower inside a panel, as the planting window holds it.
    PlantContent* Cell(const FlowerVariationOds* flower) {
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // Tagged before the cell is created under it, so that the cell can be asked for its panel
        // from the start.
        panel->SetTag(PanelBuilder::kPanelTag);
        engine::GameObject* cell = PlantContentPrefab::Create(panel->transform());
        auto* content = cell->GetComponent<PlantContent>();
        content->Init(flower);
        return content;
    }
    static bool HasRecord(const std::shared_ptr<Save::CharaHash>& chara, int hole) {
        return Save().GetCharaFlowers(chara).Find(hole) != nullptr;
    }
};

TEST_F(PlantContentTest, ATapPlantsAOneHoleFlowerIntoTheSelectedFreeHoleOnly) {
    ASSERT_NE(OpenCare(), nullptr);
    const std::vector<int> empty = Save().GetEmptyHoles(key);
    ASSERT_FALSE(empty.empty());
    const int hole = empty.front();
    CareFlower* button = CharacterCare::instance->GetHole(hole);
    ASSERT_NE(button, nullptr);
    // The upper bound keeps big trees out, so the step tests a flower that goes into a group of
    // holes.
    const FlowerVariationOds* big =
        FlowerVariationOds::GetData([](const FlowerVariationOds& row) { return row.Size() >= 2 && row.Size() <= 4; });
    ASSERT_NE(big, nullptr);
    Save().AddItem(variation, 2, true);
    Save().AddItem(big, 1, true);

    struct Step {
        const char* name;
        const FlowerVariationOds* flower;
        bool closes;
        bool planted;
    };
    // A larger flower is dragged, never tapped in (its tap leaves the window
    // open); the last tap finds the hole filled and only closes the window.
    const Step steps[] = {
        {"several holes", big, false, false}, {"one hole", variation, true, true}, {"filled already", variation, true, true}};
    int held = Save().GetItemCount(variation->ItemId());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Stands in for the player's first tap on the hole. It is set again for each step, so no
        // step depends on what the one before left selected.
        CareFlower::currentHole = button;
        PlantContent* cell = Cell(s.flower);
        // The reference turns false once the panel is destroyed, which is how the closing is seen
        // below; a plain pointer would dangle.
        const engine::Ref<engine::GameObject> panel(cell->panel());
        ASSERT_TRUE(panel);
        cell->SetFeed();
        Frames(1);
        EXPECT_EQ(static_cast<bool>(panel), !s.closes);
        // A panel the tap left open is removed here, so that the next step starts without it.
        if (panel) engine::Object::Destroy(panel.get());
        EXPECT_EQ(HasRecord(key, hole), s.planted);
    }
    // Two steps close the window but only the first of them plants. The second finds the record
    // there and must not take another item.
    EXPECT_EQ(Save().GetItemCount(variation->ItemId()), held - 1) << "one planted, one taken";
    EXPECT_EQ(Save().GetItemCount(big->ItemId()), 1);
}

TEST_F(PlantContentTest, IsInteractableAsksTheTendedCreaturesFreeHoles) {
    ASSERT_NE(OpenCare(), nullptr);
    PlantContent* cell = Cell(variation);
    EXPECT_TRUE(cell->IsInteractable());
    // Filled in the save alone, after the cell was made: the cell must ask for the free holes at
    // each call and not remember its first answer.
    for (int hole : Save().GetEmptyHoles(key)) {
        Save().SetCharaFlower(key, hole, Save::FlowerData::CreateData(*variation, Save::GrowthType::Planted, 0, 0), true);
    }
    EXPECT_FALSE(cell->IsInteractable()) << "no free hole left";
    // With no creature tended there is nothing to ask for holes, and the answer must be a plain
    // no.
    CarePreview::previewChara = nullptr;
    EXPECT_FALSE(cell->IsInteractable());
}

}  // namespace
}  // namespace LocalApplication::caretest
