/*
 * Drives the care preview through the static previewChara key and checks what it builds as frames
 * pass, how it mirrors itself and how it drops a flower. The fixture tests set the key, create the
 * preview under a holder and run frames before they touch the body, since building happens during
 * those frames. The drag rule is a static function and is tested without a world.
 */
#include "game/care/CarePreview.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/care/CharacterCareWorld.h"
#include "game/creatures/anim/AnimeController.h"

namespace LocalApplication::caretest {
namespace {

class CarePreviewTest : public CharacterCareWorld {};

TEST_F(CarePreviewTest, WaitsForItsKeyThenBuildsTheBodyAndOneFlowerPerRecordOnce) {
    // The key is static and could still hold a value from an earlier test, so it is emptied before
    // the preview is created.
    CarePreview::previewChara = nullptr;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    CarePreview* preview = CarePreview::Create(holder->transform());
    Frames(5);
    EXPECT_EQ(preview->body(), nullptr);
    EXPECT_TRUE(preview->flowers.empty());

    CarePreview::previewChara = key;
    Frames(3);
    ASSERT_NE(preview->body(), nullptr);
    EXPECT_EQ(preview->flowers.size(), Save().GetCharaFlowers(key).size());
    Frames(5);
    EXPECT_EQ(preview->flowers.size(), Save().GetCharaFlowers(key).size()) << "built once";
}

TEST_F(CarePreviewTest, TurningTwiceGivesTheFirstFacingAndScaleBack) {
    CarePreview::previewChara = key;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    CarePreview* preview = CarePreview::Create(holder->transform());
    Frames(3);
    ASSERT_NE(preview->body(), nullptr);
    const engine::Vector3 scale = preview->transform()->localScale();
    const std::string anim = preview->anime->currentAnimName();

    preview->Reverse();
    EXPECT_TRUE(preview->isRight);
    EXPECT_FLOAT_EQ(preview->transform()->localScale().x, -scale.x);
    preview->Reverse();
    EXPECT_FALSE(preview->isRight);
    EXPECT_FLOAT_EQ(preview->transform()->localScale().x, scale.x);
    EXPECT_EQ(preview->anime->currentAnimName(), anim);
}

TEST_F(CarePreviewTest, ARemovedHoleFadesAwayAndAMissingOneIsIgnored) {
    CarePreview::previewChara = key;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    CarePreview* preview = CarePreview::Create(holder->transform());
    Frames(3);
    // The list must not start empty: from 0 the unsigned before - 1 would wrap round and the
    // comparison below would fail.
    const std::size_t before = preview->flowers.size();
    preview->CheckFlower(kBloomHole, nullptr);
    EXPECT_EQ(preview->flowers.size(), before - 1) << "it leaves the list at once";
    preview->CheckFlower(kBloomHole, nullptr);
    EXPECT_EQ(preview->flowers.size(), before - 1);
}

TEST(CarePreviewDrag, OnlyAWideSidewaysDragTurnsTheCreature) {
    struct Case {
        engine::Vector2 end;
        bool turns;
    };
    // A sideways travel of 60 turns either way and 20 does not. {50, 80} goes further up than
    // across and is refused.
    const Case cases[] = {{{60.0f, 0.0f}, true}, {{-60.0f, 10.0f}, true}, {{20.0f, 0.0f}, false},
                          {{50.0f, 80.0f}, false}, {{0.0f, -90.0f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CarePreview::IsReverseDrag({0.0f, 0.0f}, c.end), c.turns) << c.end.x << "," << c.end.y;
}

}  // namespace
}  // namespace LocalApplication::caretest
