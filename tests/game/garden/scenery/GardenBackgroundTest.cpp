/*
 * Checks how the garden's layers, goods places, parts and fields follow the expansion flag and the
 * ids in the save. A test writes the save, builds the garden or restyles a built one, and compares
 * the scene objects with the layout item that GardenBackground currently holds. That item is
 * shared static state, so a test that changes the save without restyling must drop it before
 * asking again. Restyling works on the existing objects, which is why several checks compare
 * pointers and active flags and not just counts. The sprite name test at the end needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/scenery/GardenBackgroundBuilder.h"
#include "game/garden/scenery/Parallax.h"
#include "game/garden/scenery/RoomBackground.h"
#include "game/garden/scenery/RoomParts.h"
#include "game/garden/scenery/RoomWall.h"
#include "game/garden/scenery/SceneryWorld.h"

namespace LocalApplication::scenerytest {
namespace {

using GardenBackgroundTest = SceneryWorld;

// Gives an empty string when the object has no renderer or the renderer has no sprite, so a
// comparison fails with a readable message instead of crashing.
std::string SpriteName(const engine::GameObject* go) {
    auto* renderer = go->GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->sprite() ? renderer->sprite()->name() : "";
}

// Counts by each object's own flag; a hidden parent does not lower the number.
int ActiveCount(const std::vector<engine::GameObject*>& objects) {
    int active = 0;
    for (auto* go : objects) active += go->activeSelf() ? 1 : 0;
    return active;
}

// Returns the children in sibling order and includes hidden ones, so the size tells how many
// places exist and ActiveCount tells how many are in use.
std::vector<engine::GameObject*> Places(const GardenBackground* background) {
    std::vector<engine::GameObject*> places;
    engine::Transform* parent = background->placeParent.get();
    for (int i = 0; i < parent->childCount(); ++i) places.push_back(parent->GetChild(i)->gameObject());
    return places;
}

std::vector<engine::GameObject*> Layers(const GardenBackground* background) {
    std::vector<engine::GameObject*> layers;
    for (const auto& layer : background->backgroundObjects()) layers.push_back(layer.get());
    return layers;
}

// While the garden is not expanded the small layout is used whatever id is stored, yet the
// reported id still follows the save. Once expanded, an id without a garden row, such as 5, a
// wall's 1002 or -3, is laid out as 0.
TEST_F(GardenBackgroundTest, TheLayoutFollowsTheExpansionAndAnUnknownBackgroundLaysOutBackgroundZero) {
    struct Case {
        bool expanded;
        int stored;
        int laidOut;
        float groundWidth;
        const char* partsAtlas;
    };
    const Case cases[] = {
        {false, 0, 0, 11.0f, "GardenParts"},  // Garden_Init
        {false, 7, 7, 11.0f, "GardenParts"},  // still Garden_Init
        {true, 0, 0, 22.0f, "GardenParts"},   // Garden_00
        {true, 7, 7, 24.0f, "GardenParts1"},  // Garden_07
        {true, 5, 0, 22.0f, "GardenParts"},   // no row: Garden_00
        {true, 1002, 0, 22.0f, "GardenParts"},  // a wall's id
        {true, -3, 0, 22.0f, "GardenParts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        save()->SetProgressFlag(GardenBackground::ExpandedFlag, c.expanded, false);
        save()->SetBackground(c.stored, false);
        // Drops the item held from the previous case; otherwise the next request could answer with
        // the old layout instead of the values just saved.
        GardenBackground::RemoveBackgroundItem();
        const auto item = GardenBackground::backgroundItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(GardenBackground::layoutBackgroundId(), c.laidOut);
        EXPECT_FLOAT_EQ(item->CameraBounds().size().x, c.groundWidth);
        EXPECT_EQ(item->PartsAtlas(), c.partsAtlas);
        // The save keeps what it holds.
        EXPECT_EQ(save()->GetBackground(), c.stored);
    }
}

// Walks one built garden from small to expanded, to another background and back to small. The
// numbers to follow are places 5, 9, 9 and layers shown 4, 3, 4.
TEST_F(GardenBackgroundTest, LayersAndPlacesAreReusedAndHiddenNeverDestroyed) {
    const GardenBackgroundObjects built = GardenBackgroundBuilder::Build();
    GardenBackground* background = built.background;
    // The small garden: four layers, five places, in spring before the
    // opening tutorial is over.
    ASSERT_EQ(Layers(background).size(), 4u);
    EXPECT_EQ(SpriteName(Layers(background)[0]), "spring00");
    EXPECT_EQ(SpriteName(Layers(background)[3]), "spring03");
    ASSERT_EQ(Places(background).size(), 5u);
    EXPECT_EQ(Places(background)[3]->tag(), GoodsPlace::kTag);
    EXPECT_EQ(Places(background)[3]->GetComponent<GoodsPlace>()->RightIndex(), 4);
    // Copies of the pointers, taken before any change. Equal pointers later prove that objects
    // were reused; equal counts alone would also pass if all had been rebuilt.
    const std::vector<engine::GameObject*> smallLayers = Layers(background);
    const std::vector<engine::GameObject*> smallPlaces = Places(background);

    // The expansion: more places are made, the first ones are the same objects.
    save()->SetProgressFlag(GardenBackground::ExpandedFlag, true, false);
    background->ExpandGarden();
    ASSERT_EQ(Places(background).size(), 9u);
    EXPECT_EQ(ActiveCount(Places(background)), 9);
    for (std::size_t i = 0; i < smallLayers.size(); ++i) EXPECT_EQ(Layers(background)[i], smallLayers[i]);
    for (std::size_t i = 0; i < smallPlaces.size(); ++i) EXPECT_EQ(Places(background)[i], smallPlaces[i]);
    EXPECT_FLOAT_EQ(camera->groundWidth(), 22.0f);

    // The seaside garden has one layer fewer: the extra one is hidden.
    save()->SetBackground(7, false);
    background->ChangeStyle();
    EXPECT_EQ(Layers(background).size(), 4u);
    EXPECT_EQ(ActiveCount(Layers(background)), 3);
    EXPECT_EQ(SpriteName(Layers(background)[1]), "spring05");

    // Back to the small garden: the extra places are hidden, none destroyed.
    save()->SetProgressFlag(GardenBackground::ExpandedFlag, false, false);
    background->ChangeStyle();
    EXPECT_EQ(ActiveCount(Layers(background)), 4);
    EXPECT_EQ(Places(background).size(), 9u);
    EXPECT_EQ(ActiveCount(Places(background)), 5);
    // Destroy takes effect only as frames pass, so a place wrongly destroyed would still be
    // counted above and would be gone after these two frames.
    Frames(2);
    EXPECT_EQ(Places(background).size(), 9u);
}

TEST_F(GardenBackgroundTest, PartsStandOnTheLayoutsSpotsAndFieldsAreTaggedPlots) {
    save()->SetProgressFlag(GardenBackground::ExpandedFlag, true, false);
    const GardenBackgroundObjects built = GardenBackgroundBuilder::Build();
    const auto item = GardenBackground::backgroundItem();
    const engine::Bounds ground = item->CameraBounds();
    EXPECT_EQ(built.parts[0]->transform()->position(), item->FencePos());
    EXPECT_EQ(built.parts[1]->transform()->position(), item->EdgePos());
    // The expanded garden is 22 wide, so x = 11 is half its width. The third part stands there, at
    // the lowest z of the ground.
    EXPECT_EQ(built.parts[2]->transform()->position(), engine::Vector3(11.0f, 0.0f, ground.min().z));
    EXPECT_EQ(built.background->groundBounds, ground);
    for (std::size_t i = 0; i < built.fields.size(); ++i) {
        EXPECT_EQ(built.fields[i]->tag(), GardenBackgroundBuilder::kFieldTag);
        EXPECT_EQ(SpriteName(built.fields[i]), GardenBackgroundBuilder::kFieldSprite);
        // Offsets are relative to the shared field position, so moving that one point in a layout
        // moves the whole group of plots.
        EXPECT_EQ(built.fields[i]->transform()->position(), item->FieldsPos() + item->FieldOffsets()[i]);
    }
}

TEST_F(GardenBackgroundTest, LayersFollowThePanByTheirSpeedOnceAFrame) {
    save()->SetProgressFlag(GardenBackground::ExpandedFlag, true, false);
    const GardenBackgroundObjects built = GardenBackgroundBuilder::Build();
    // Lets the layers run once at the starting view before the pan is changed.
    Frames(1);
    const auto layers = Layers(built.background);
    const auto item = GardenBackground::backgroundItem();
    ASSERT_EQ(layers.size(), item->ParallaxList().size());
    camera->SetCameraPos({2.0f, 0.0f});
    // The pan is read back instead of assuming the 2.0 passed in, because the camera may clamp it.
    // The check against zero matters: without a pan the formula below would hold for any speed.
    const engine::Vector2 pan = camera->move();
    ASSERT_NE(pan.x, 0.0f);
    Frames(1);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ParallaxData& data = item->ParallaxList()[i];
        // Position is pan times speed plus the layer's rest position. With a pan of 2, a speed of
        // 0.5 and a rest position of 1, a layer would stand at 2.
        EXPECT_FLOAT_EQ(layers[i]->transform()->localPosition().x, pan.x * data.speed.x + data.defaultPos.x) << i;
        EXPECT_FLOAT_EQ(layers[i]->transform()->localPosition().y, pan.y * data.speed.y + data.defaultPos.y) << i;
    }
    for (auto* layer : layers) layer->SetActive(false);
    // Hiding the last layer must also drop the shared collection, so it reads as null and not as
    // an empty one.
    EXPECT_EQ(Parallax::parallaxes(), nullptr);
}

// A stored id is drawn only if it has a row of the right family and slot that is not a set. For
// background 3, slot 1 accepts 1101, while an unset slot 1 falls back to 1100; season and sprite
// must come from the row drawn.
TEST_F(GardenBackgroundTest, AnUnsetOrUnknownPartSlotShowsItsFamilysDefault) {
    struct Case {
        int background;
        int partsType;
        int stored;
        int drawn;
        const char* sprite;
        Season season;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "bg_parts0_00", Season::AllYear},
        {0, 2, 0, 200, "bg_parts2_00", Season::AllYear},
        {3, 0, 0, 1000, "bg_parts0_00", Season::AllYear},
        {3, 1, 0, 1100, "bg_parts1_00", Season::AllYear},
        {3, 0, 1002, 1002, "bg_parts0_02", Season::Summer},
        {3, 1, 1101, 1101, "bg_parts1_01", Season::Summer},
        {3, 0, 1, 1000, "bg_parts0_00", Season::AllYear},     // another family's row
        {3, 0, 1100, 1000, "bg_parts0_00", Season::AllYear},  // another slot's row
        {3, 0, 1900, 1000, "bg_parts0_00", Season::AllYear},  // a set, never drawn
        {3, 0, 4242, 1000, "bg_parts0_00", Season::AllYear},  // no row
    };
    save()->SetProgressFlag(GardenBackground::ExpandedFlag, true, false);
    const GardenBackgroundObjects built = GardenBackgroundBuilder::Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.background) + "/" + std::to_string(c.stored));
        save()->SetBackground(c.background, false);
        save()->SetParts(c.partsType, c.stored, false);
        // One garden is restyled for all cases, so a part must also lose the sprite and season of
        // the case before it.
        built.background->ChangeStyle();
        GardenParts* part = built.parts[static_cast<std::size_t>(c.partsType)];
        EXPECT_EQ(part->partsId(), c.drawn);
        EXPECT_EQ(SpriteName(part->gameObject()), c.sprite);
        EXPECT_EQ(part->Season(), c.season);
        // Clears the slot just written, so a later case that uses another slot does not inherit
        // this id.
        save()->SetParts(c.partsType, 0, false);
    }
}

// Walls drop the leading 1000 and pad to two digits, but keep a third: 1012 gives 12 and 1123
// gives 123. Garden parts keep only the last two digits, so 103 gives 03 with the type put in
// front. Room parts pad to four, so 30012 gives 0012.
TEST(ScenerySpriteNames, NumbersAreCutAndPaddedAsTheAtlasesNameThem) {
    EXPECT_EQ(RoomBackground::FloorSpriteName(2005), "floor_05");
    EXPECT_EQ(RoomBackground::FloorSpriteName(2000), "floor_00");
    EXPECT_EQ(RoomWall::WallSpriteName(1012), "wall_12");
    EXPECT_EQ(RoomWall::WallSpriteName(1123), "wall_123");
    EXPECT_EQ(RoomParts::SpriteName(3 * 10000 + 12), "room_parts_0012");
    EXPECT_EQ(GardenParts::SpriteName(1, 103), "bg_parts1_03");
    EXPECT_EQ(GardenParts::SpriteName(0, 1000), "bg_parts0_00");
}

}  // namespace
}  // namespace LocalApplication::scenerytest
