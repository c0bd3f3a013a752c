// Carrying a creature under a scripted finger: it hangs below the finger,
// never below the lowest tenth, and where the finger lifts decides whether
// it lands on the ground or sits on its own place again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/creatures/Holding.h"
#include "OperateWorld.h"

namespace LocalApplication::operatetest {
namespace {

class CarryTest : public OperateWorld {
protected:
    // The carrying mode over a creature standing at the point, picked up.
    NormalChara* PickUp(Vector3 at) {
        NormalChara* chara = MakeCreature(1);
        if (!chara) return nullptr;
        Grow(0);
        Start(chara, at);
        Holding::Create(chara, nullptr);
        Frames(2);
        pointers->Down(On(chara));
        return chara;
    }
    static Holding* Mode() { return dynamic_cast<Holding*>(CharaOperate::operating()); }
};

TEST_F(CarryTest, ACarriedCreatureFollowsTheFingerAndLandsOnTheGroundWhereItIsLetGo) {
    NormalChara* chara = PickUp({0.0f, 0.0f, 0.0f});
    ASSERT_NE(chara, nullptr);
    ASSERT_NE(Mode(), nullptr);
    EXPECT_EQ(Mode()->holdingChara(), chara);
    EXPECT_FALSE(chara->colliderEnabled());
    const std::set<std::string> carried{"つままれ", "わたわた"};
    EXPECT_TRUE(carried.contains(chara->anim()->currentAnimName()));

    // Dragged to the bottom edge it stays at the height of the lowest tenth.
    pointers->Move({250.0f, 66.7f});
    const Vector3 atLimit = chara->transform()->position();
    pointers->Move({250.0f, 5.0f});
    EXPECT_NEAR(chara->transform()->position().z, atLimit.z, 1e-3f);
    EXPECT_NEAR(chara->transform()->position().x, atLimit.x, 1e-3f);
    // It hangs a quarter of its height below the ground while carried.
    EXPECT_LT(chara->transform()->position().y, 0.0f);

    pointers->Move({250.0f, 300.0f});
    const Vector3 dropped = chara->transform()->position();
    pointers->Up({250.0f, 300.0f});
    Frame();
    EXPECT_EQ(Mode()->holdingChara(), nullptr);
    EXPECT_TRUE(chara->colliderEnabled());
    EXPECT_NEAR(chara->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(chara->transform()->position().x, dropped.x, 1e-3f);
    EXPECT_NEAR(chara->transform()->position().z, dropped.z, 1e-3f);
    EXPECT_TRUE(NormalChara::IsWaitAnimation(chara->anim()->currentAnimName()));
    // The mode goes on: the next touch picks up again.
    EXPECT_NE(CharaOperate::operating(), nullptr);
}

TEST_F(CarryTest, DroppedOnItsOwnPlaceItSitsThereAgainWithoutAnyCheck) {
    Save()->AddField(3, false);
    TestField* field = AddField(3, {1.0f, 0.0f, 0.0f});
    // The place's touch box, on the fields' layer, under where the finger lets go.
    field->gameObject()->SetLayer(9);
    auto* box = field->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize({8.0f, 0.1f, 8.0f});
    Frame();
    NormalChara* chara = MakeCreature(2);
    ASSERT_NE(chara, nullptr);
    Save()->SetChara(3, key, false);
    chara->Init(key, field, false);
    Frames(3);
    ASSERT_EQ(chara->fieldBase(), field);
    Holding::Create(chara, nullptr);
    Frames(2);
    auto* sort = chara->gameObject()->GetComponent<engine::SortingGroup>();
    const int order = sort ? sort->sortingOrder() : 0;
    const Vector2 at = On(chara);
    pointers->Down(at);
    EXPECT_EQ(Mode()->holdingChara(), chara);
    EXPECT_EQ(chara->transform()->parent(), nullptr);
    if (sort) EXPECT_EQ(sort->sortingOrder(), 32767);
    pointers->Move(at + Vector2(10.0f, 0.0f));
    // The place under the carried creature is found on the fields' layer.
    FieldBase* under = nullptr;
    EXPECT_TRUE(chara->GetHitField(under));
    EXPECT_EQ(under, field);
    pointers->Up(at + Vector2(10.0f, 0.0f));
    // Seated at once, not walked back.
    EXPECT_TRUE(NormalChara::IsWaitAnimation(chara->anim()->currentAnimName())) << chara->anim()->currentAnimName();
    EXPECT_TRUE(chara->colliderEnabled());
    Frame();
    EXPECT_EQ(chara->fieldBase(), field);
    EXPECT_NEAR(chara->transform()->position().x, field->fieldPosition().x, 1e-4f);
    EXPECT_NEAR(chara->transform()->position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(chara->colliderEnabled());
    if (sort) EXPECT_EQ(sort->sortingOrder(), order);
    EXPECT_EQ(Save()->GetFieldChara(3), key);
}

}  // namespace
}  // namespace LocalApplication::operatetest
