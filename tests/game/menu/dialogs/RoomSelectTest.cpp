/*
 * Tests the room tile against the save: its number, wall thumbnail, tap callback and the icon of
 * the creature living in the room. Each test first puts the rooms or creature it needs into the
 * save, then makes a tile under the main canvas and calls Set with a zero-based room index and a
 * tap callback. That order matters because the tile is compared straight after Set, with no later
 * update to rely on. Tests that loop destroy their tile at the end of each pass, so tiles do not
 * pile up on the canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/UtilScene.h"
#include "game/garden/services/CareServices.h"
#include "game/menu/dialogs/RoomSelect.h"
#include "game/ui/builders/BuilderSprite.h"
#include "DialogScene.h"

namespace LocalApplication::dialog_test {
namespace {

using Flag = SaveDataManager::ProgressId;

class RoomSelectTest : public DialogScene {
protected:
    // The part-icon hook in CareServices is static and outlives a test. Without this reset, the
    // lambda set by one test would go on supplying icons to the tests after it.
    void TearDown() override {
        DialogScene::TearDown();
        CareServices::Reset();
    }
    // Returns null if the prefab could not be made or carries no RoomSelect.
    static RoomSelect* MakeTile() {
        engine::GameObject* go = Util::Instantiate(PrefabId::RoomSelect, Util::GetMainCanvasObject(false));
        return go ? go->GetComponent<RoomSelect>() : nullptr;
    }
};

TEST_F(RoomSelectTest, ARoomOfTheSaveShowsItsNumberAndItsWallCoveringTheFrame) {
    AllRooms();
    // The offer to expand is the garden's: an unset wall shows the first
    // wall's icon before the expansion too.
    for (const bool expanded : {true, false}) {
        SCOPED_TRACE(expanded);
        Save()->SetProgressFlag(Flag::ExpandGarden, expanded, false);
        RoomSelect* tile = MakeTile();
        ASSERT_NE(tile, nullptr);
        // The index counts from zero while the picture counts from one: room 3 shows "num_4".
        tile->Set(3, {});
        EXPECT_TRUE(tile->numberImage->enabled());
        EXPECT_EQ(tile->numberImage->sprite()->name(), "num_4");
        EXPECT_VEC2_EQ(Rect(tile->numberImage.get())->sizeDelta(),
                       BuilderSprite::PixelSize(*tile->numberImage->sprite()));
        ASSERT_TRUE(tile->thumbnail->sprite());
        EXPECT_EQ(tile->thumbnail->sprite()->name(), "bg_1000");
        // The thumbnail's parent is the frame. With a 100 x 100 frame and a 200 x 100 sprite, a
        // covering size is 200 x 100: the ratios are 2 and 1, and the smaller one must be 1.
        const Vector2 frame = Rect(tile->thumbnail->transform()->parent()->gameObject())->rect().size();
        const Vector2 size = Rect(tile->thumbnail.get())->sizeDelta();
        // One side fits the frame, the other reaches past it.
        EXPECT_NEAR(std::min(size.x / frame.x, size.y / frame.y), 1.0f, 1e-3f);
        // Equal proportions rule out a stretched picture; together with the check above they
        // settle both sides.
        const Vector2 sprite = BuilderSprite::PixelSize(*tile->thumbnail->sprite());
        EXPECT_NEAR(size.x / size.y, sprite.x / sprite.y, 1e-3f);
        EXPECT_FALSE(tile->charaIcon);
        engine::Object::Destroy(tile->gameObject());
    }
}

TEST_F(RoomSelectTest, ARoomOutsideTheSaveKeepsTheTemplateLookButStillAnswersTaps) {
    RoomSelect* tile = MakeTile();
    int clicks = 0;
    // AllRooms was not called, so the save has no room 7. The callback must be stored all the
    // same, which the tap below proves.
    tile->Set(7, [&clicks] { ++clicks; });
    EXPECT_FALSE(tile->numberImage->enabled());
    EXPECT_FALSE(tile->thumbnail->enabled());
    Frame();
    Tap(tile->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
}

TEST_F(RoomSelectTest, ACreatureShowsItsKindsIconAtTheLowerRight) {
    AllRooms();
    struct Case {
        int kind;
        const char* icon;
    };
    // The re-coloured creature (kind -1) while no part icons are known.
    for (const Case c : {Case{3, "icon03"}, Case{-1, "icon-1"}}) {
        SCOPED_TRACE(c.icon);
        // The creature has to be in the save before Set, which picks the icon from it.
        Save()->SetRoomChara(0, Save()->CreateArrangementChara(c.kind, 0), false);
        RoomSelect* tile = MakeTile();
        tile->Set(0, {});
        ASSERT_TRUE(tile->charaIcon);
        auto* image = tile->charaIcon->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite()->name(), c.icon);
        EXPECT_EQ(tile->charaIcon->transform()->parent(), tile->transform());
        // Anchored to the tile's lower right corner, then moved 10 units left and 10 up.
        EXPECT_VEC2_EQ(Rect(image)->anchorMin(), Vector2(1, 0));
        EXPECT_VEC2_EQ(Rect(image)->anchoredPosition(), Vector2(-10, 10));
        EXPECT_NEAR(std::max(Rect(image)->sizeDelta().x, Rect(image)->sizeDelta().y), 75.0f, 1e-3f);
        engine::Object::Destroy(tile->gameObject());
    }
}

TEST_F(RoomSelectTest, TheRecolouredCreatureIsItsPartIconsOneOverTheOtherUntilItLeaves) {
    // Any two sprites will do as parts; the test looks at their number and placing, not at their
    // names.
    CareServices::mixPatternIcons = [] {
        return std::vector<std::shared_ptr<engine::Sprite>>{ResourceManager::GetSprite("arrow"),
                                                            ResourceManager::GetSprite("check")};
    };
    AllRooms();
    Save()->SetRoomChara(1, Save()->CreateArrangementChara(-1, 0), false);
    RoomSelect* tile = MakeTile();
    tile->Set(1, {});
    ASSERT_TRUE(tile->charaIcon);
    // A handle of the test's own: the tile clears its field, so that field alone could not show
    // that the icon object itself was destroyed.
    const engine::Ref<engine::GameObject> icon = tile->charaIcon;
    ASSERT_EQ(icon->transform()->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Both parts share anchor, pivot and offset, which is what lays one over the other.
        engine::RectTransform* part = Rect(icon->transform()->GetChild(i)->gameObject());
        EXPECT_VEC2_EQ(part->anchorMin(), Vector2(1, 0));
        EXPECT_VEC2_EQ(part->pivot(), Vector2(1, 0));
        EXPECT_VEC2_EQ(part->anchoredPosition(), Vector2(-10, 10));
        EXPECT_NEAR(std::max(part->sizeDelta().x, part->sizeDelta().y), 75.0f, 1e-3f);
    }

    // Emptying the room in the save does not redraw the tile here; SetCharaIcon is called to read
    // the room again.
    Save()->SetRoomChara(1, nullptr, false);
    tile->SetCharaIcon();
    Frame();
    EXPECT_FALSE(icon);
    EXPECT_FALSE(tile->charaIcon);
}

}  // namespace
}  // namespace LocalApplication::dialog_test
