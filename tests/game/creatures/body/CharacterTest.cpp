/*
 * Starts creatures from save records and checks what they build and how they keep it in step with
 * the figure's animation. StartChara takes a save key; the creature reads its record, builds body
 * and flower holder, and looks for a skin. What depends on the pose, such as the holder's place,
 * the touch box and the hiding of flowers, is settled while frames run, so those tests call Frames
 * between an action and its check.
 */
#include "game/creatures/body/Character.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture2D.h"
#include "game/creatures/body/BodyWorld.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication::body_test {
namespace {

// A kind other than 0, which is the kind PlantedChara gives, so a gift that slipped into the field
// list could not be mistaken for the player's own creature.
constexpr int kKind = 2;
constexpr int kVariation = 25;

class CharacterTest : public BodyWorld {};

TEST_F(CharacterTest, BodyComesFirstThenTheHolderAndTheStateIsCopiedFromTheSave) {
    auto key = PlantedChara();
    TestChara* chara = StartChara(key);
    ASSERT_TRUE(chara->charaId);
    EXPECT_EQ(chara->transform()->GetChild(0)->gameObject(), chara->body());
    EXPECT_EQ(chara->transform()->GetChild(1)->name(), "Flowers");
    EXPECT_EQ(chara->odsData, HedgehogOds::GetData(0));
    ASSERT_TRUE(chara->positions);
    EXPECT_EQ(*chara->positions, *Save()->GetHolePositions(key));
    EXPECT_EQ(chara->gameObject()->name(), chara->CharaName());
    EXPECT_FALSE(chara->CharaName().empty());
    EXPECT_EQ(chara->AlbumId(), 0);
    EXPECT_EQ(chara->transform()->Find("Ribbon"), nullptr);
    EXPECT_EQ(chara->mover->speed(), HedgehogOds::GetData(0)->Speed());
    // The idle cycle runs from the start.
    EXPECT_TRUE(chara->IsWaitAnimation());
}

TEST_F(CharacterTest, AKeyWithoutARecordDestroysTheCreature) {
    auto key = PlantedChara();
    Save()->RemoveCharaData(key, false);
    TestChara* chara = StartChara(key);
    engine::Ref<engine::GameObject> object(chara->gameObject());
    EXPECT_FALSE(chara->charaId);
    EXPECT_EQ(chara->body(), nullptr);
    // The refusal shows at once as an empty charaId and a missing body; the object itself stays
    // until the frame has run.
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(CharacterTest, OwnKindsAreListedWhileTheirCreatureLivesAndGiftsNever) {
    auto own = PlantedChara();
    auto gift = GiftChara(kKind);
    TestChara* mine = StartChara(own);
    TestChara* received = StartChara(gift);
    ASSERT_NE(Character::FieldCharacters(), nullptr);
    EXPECT_TRUE(Character::FieldCharacters()->contains(0));
    EXPECT_FALSE(Character::FieldCharacters()->contains(kKind));

    EXPECT_FALSE(received->isMyHedgehog());
    EXPECT_EQ(received->AlbumId(), IPhotoTarget::FreeAlbumId);
    EXPECT_NE(received->transform()->Find("Ribbon"), nullptr);

    engine::Object::Destroy(mine->gameObject());
    Frames(1);
    EXPECT_FALSE(Character::FieldCharacters()->contains(0));
}

TEST_F(CharacterTest, FlowerObjectsFollowTheRecordsInSaveOrderAndSkipHolesTheLayoutLacks) {
    auto key = PlantedChara();
    const HolePositions* layout = Save()->GetHolePositions(key);
    ASSERT_NE(layout, nullptr);
    // Hole ids count the single holes first and then the slots of several holes, so this sum is
    // the first id the layout lacks. Of the records 3, pastLast, 0, -2 and 1, the flowers for 3, 0
    // and 1 are made, in that order and not sorted.
    const int pastLast = layout->Count() + static_cast<int>(layout->Multis().size());
    const auto* variation = Variation(kVariation);
    for (int hole : {3, pastLast, 0, -2, 1}) Save()->SetCharaFlower(key, hole, Growing(variation), false);

    TestChara* chara = StartChara(key);
    ASSERT_EQ(chara->flowers.size(), 3u);
    EXPECT_EQ(chara->flowers[0]->holeId, 3);
    EXPECT_EQ(chara->flowers[1]->holeId, 0);
    EXPECT_EQ(chara->flowers[2]->holeId, 1);
    // The records the objects skip stay in the save.
    EXPECT_EQ(Save()->GetCharaFlowers(key).size(), 5u);
    EXPECT_TRUE(chara->AnyPlant());

    // A second call replaces the flowers instead of adding to them. The holder's child count is
    // read without a frame between, so the old children must leave it at once.
    chara->SetFlowers();
    EXPECT_EQ(chara->flowers.size(), 3u);
    EXPECT_EQ(chara->flowerHolder()->childCount(), 3);
}

TEST_F(CharacterTest, TheHolderShowsOnTheBackAtTheEndOfTheNextFrame) {
    auto key = PlantedChara();
    Save()->SetCharaFlower(key, 0, Growing(Variation(kVariation)), false);
    TestChara* chara = StartChara(key);
    engine::Transform* holder = chara->flowerHolder();
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_EQ(holder->localPosition(), engine::Vector3(0.0f, 1.2f, 0.0f));
}

TEST_F(CharacterTest, TheHolderTurnsWithTheBack) {
    auto key = PlantedChara();
    Save()->SetCharaFlower(key, 0, Growing(Variation(kVariation)), false);
    TestChara* chara = StartChara(key);
    Frames(2);
    chara->anime->ChangeAnim("tilt");
    Frames(6);
    const engine::Transform* back = chara->body()->transform()->GetChild(CharacterBase::BackPart);
    // Without this the equality below would also hold for two parts that never turned.
    EXPECT_GT(std::abs(back->localEulerAngles().z), 1.0f) << "the back has turned";
    EXPECT_EQ(chara->flowerHolder()->localRotation(), back->localRotation());
}

TEST_F(CharacterTest, ABackAtTheOriginHidesTheFlowersAndTheRibbonUntilItMovesAway) {
    auto key = GiftChara(kKind);
    Save()->SetCharaFlower(key, 0, Growing(Variation(kVariation)), false);
    TestChara* chara = StartChara(key);
    Frames(2);
    // Flower and ribbon are fetched once and looked at again after the hiding, so both must be
    // switched off and on, not destroyed and rebuilt.
    CharaFlower* flower = chara->flowers.at(0).get();
    engine::GameObject* ribbon = chara->transform()->Find("Ribbon")->gameObject();
    ASSERT_TRUE(flower->enabled());
    ASSERT_TRUE(ribbon->activeSelf());
    // Clears the sounds of the start, so that a hide sound found later comes from the animation.
    Silence();

    chara->anime->ChangeAnim("hide");
    Frames(12);  // the back steps to the origin at frame 10
    EXPECT_FALSE(flower->enabled());
    EXPECT_FALSE(ribbon->activeSelf());
    EXPECT_NE(Playing(CharacterBase::HideSound), nullptr);
    Silence();
    // 12 + 5 = 17 frames lie before the step back out at 20. The sound belongs to the moment of
    // hiding, not to each frame spent hidden.
    Frames(5);  // still hidden: no second sound
    EXPECT_EQ(Playing(CharacterBase::HideSound), nullptr);

    Frames(5);  // back out at frame 20
    EXPECT_TRUE(flower->enabled());
    EXPECT_TRUE(ribbon->activeSelf());
    EXPECT_EQ(chara->flowerHolder()->localPosition(), engine::Vector3(0.0f, 1.3f, 0.0f));
}

TEST_F(CharacterTest, FacingRightMirrorsScaleAndTouchBoxAndResortsTheFlowers) {
    auto key = PlantedChara();
    Save()->SetCharaFlower(key, 1, Growing(Variation(kVariation)), false);
    TestChara* chara = StartChara(key, {2.0f, 3.0f, 4.0f});
    Frames(2);  // the first frame's random turn is over and the flower has started
    chara->SetDirection(false);
    ASSERT_FALSE(chara->isRight);
    const engine::Vector3 box = chara->collider->size();
    EXPECT_GT(box.x, 0.0f);
    EXPECT_FLOAT_EQ(box.z, Character::ColliderDepth);
    CharaFlower* flower = chara->flowers.at(0).get();
    const int leftOrder = flower->spriteRenderer()->sortingOrder();

    chara->SetDirection(true);
    // Facing right negates x and z, which amounts to a half turn about the y axis. The box is
    // negated on the same axes, so scale times size stays positive: -2 times -box.x is 2 times
    // box.x.
    EXPECT_EQ(chara->transform()->localScale(), engine::Vector3(-2.0f, 3.0f, -4.0f));
    EXPECT_EQ(chara->collider->size(), engine::Vector3(-box.x, box.y, -box.z));
    EXPECT_EQ(flower->spriteRenderer()->sortingOrder(), -leftOrder);

    // The same facing again changes nothing, the flowers' order included.
    flower->spriteRenderer()->SetSortingOrder(77);
    // The 77 is a mark that a fresh sort would overwrite.
    chara->SetDirection(true);
    EXPECT_EQ(flower->spriteRenderer()->sortingOrder(), 77);
    chara->SetDirection(false);
    EXPECT_EQ(chara->transform()->localScale(), engine::Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(chara->collider->size(), box);
}

TEST_F(CharacterTest, TheTouchBoxFitsTheBodyAtTheEndOfTheFirstFrame) {
    TestChara* chara = StartChara(PlantedChara());
    Frames(1);
    const engine::Bounds b = chara->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 1.5f, 1e-4f);
    const engine::Vector3 size = chara->collider->size();
    // The first frame may have turned the creature right, which makes x negative; colliderSize
    // keeps the unmirrored width either way.
    EXPECT_NEAR(std::abs(size.x), 2.0f, 1e-4f);
    EXPECT_NEAR(size.y, 1.5f, 1e-4f);
    EXPECT_EQ(chara->collider->center(), b.center);
    EXPECT_EQ(chara->colliderSize, engine::Vector3(b.size().x, b.size().y, Character::ColliderDepth));
    chara->SetColliderEnabled(false);
    EXPECT_FALSE(chara->colliderEnabled());
}

TEST_F(CharacterTest, IdleNamesMatchByTheirBeginningAndRightFacingUsesTheTwin) {
    // A name that goes on after an idle's beginning matches, as ひくひく_R does. ひく is just a part of
    // an idle name and does not match, nor does the empty name.
    const struct {
        const char* name;
        bool idle;
    } cases[] = {{"ひくひく", true}, {"ひくひく_R", true}, {"寝る", true}, {"歩く", false}, {"", false}, {"ひく", false}};
    for (const auto& c : cases) EXPECT_EQ(CharacterBase::IsWaitAnimation(c.name), c.idle) << c.name;

    TestChara* chara = StartChara(PlantedChara());
    Frames(1);
    chara->SetDirection(true);
    // The idle may differ from call to call, so sixty draws give the choices ample chance to come
    // up.
    for (int i = 0; i < 60; ++i) {
        const std::string name = chara->GetWaitAnimation();
        EXPECT_TRUE(CharacterBase::IsWaitAnimation(name)) << name;
        // Only "ひくひく" has a right-facing twin in the figure.
        EXPECT_NE(name, "ひくひく") << "facing right takes the twin";
    }
}

TEST_F(CharacterTest, TheIdleCycleClearsTheReactionAndGoesOn) {
    TestChara* chara = StartChara(PlantedChara());
    chara->isReaction = true;
    chara->ChangeWait();
    EXPECT_FALSE(chara->isReaction);
    // Two plays of 10 frames each, then the next idle: always an idle.
    for (int i = 0; i < 50; ++i) {
        // Fifty frames cross the change of idle at about frames 20 and 40, so a gap between two
        // idles would show as a name that is none.
        Frames(1);
        EXPECT_TRUE(chara->IsWaitAnimation()) << "frame " << i << ": " << chara->anime->currentAnimName();
    }
}

TEST_F(CharacterTest, AWitheredBloomCountsAsAFlowerButNotAsFullBloom) {
    FinishTutorial();
    auto key = PlantedChara();
    const HolePositions* layout = Save()->GetHolePositions(key);
    // Blooms in the holes below Count() are enough for full bloom; no record is made for an id
    // beyond it.
    for (int hole = 0; hole < layout->Count(); ++hole) Save()->SetCharaFlower(key, hole, Bloomed(Variation(kVariation)), false);
    TestChara* chara = StartChara(key);
    Frames(1);
    EXPECT_TRUE(chara->AnyFlower());
    EXPECT_TRUE(chara->fullBllom());

    // Three calendar days later the blooms have withered.
    Pass(TimeSpan::FromDays(3));
    // The creature is not started again, so both answers must follow the clock and not a state
    // kept from its start.
    EXPECT_TRUE(chara->AnyFlower());
    EXPECT_FALSE(chara->fullBllom());
}

TEST_F(CharacterTest, AnEmptyHoleIsNoFullBloom) {
    auto key = PlantedChara();
    Save()->SetCharaFlower(key, 0, Bloomed(Variation(kVariation)), false);
    TestChara* chara = StartChara(key);
    EXPECT_TRUE(chara->AnyFlower());
    // The one flower there is stands in bloom, so the emptiness of the other holes alone must deny
    // full bloom.
    EXPECT_FALSE(chara->fullBllom());
}

// Skins: the kind's texture from the bundle; a re-coloured creature's
// composed skin from the hook, which the creature owns; anything missing
// keeps the body's own skin.
TEST_F(CharacterTest, SkinsComeFromTheKindOrThePatternAndNothingMissingIsInstalled) {
    auto plain = PlantedChara();
    TestChara* chara = StartChara(plain);
    EXPECT_EQ(Player(chara)->cellMapTexture(0), ResourceManager::GetTexture(AssetBundleId::CharaTexture, "anime00"));
    // Two failed lookups would make the equality above hold as null against null.
    EXPECT_NE(Player(chara)->cellMapTexture(0), nullptr);
    EXPECT_EQ(chara->ownedSkin(), nullptr);

    Save()->AddField(2, false);
    auto mixed = Save()->EntryChara(HedgehogOds::MixCharaId, 0, false);
    ASSERT_NE(mixed, nullptr);
    Save()->SetChara(2, mixed, false);

    // No hook, or a hook without a texture: the body's own skin stays.
    TestChara* unhooked = StartChara(mixed);
    EXPECT_EQ(Player(unhooked)->cellMapTexture(0), nullptr);
    int asked = -2;
    CareHooks::mixTexture = [&asked](int pattern) {
        asked = pattern;
        return std::shared_ptr<engine::Texture2D>();
    };
    TestChara* refused = StartChara(mixed);
    EXPECT_EQ(asked, Save()->GetMixPattern());
    EXPECT_EQ(Player(refused)->cellMapTexture(0), nullptr);

    // A weak pointer does not keep the texture alive, and the hook's own reference ends when it
    // returns, so expiry after the destruction proves that the creature held the last one.
    std::weak_ptr<engine::Texture2D> composed;
    CareHooks::mixTexture = [&composed](int) {
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        composed = texture;
        return texture;
    };
    TestChara* dressed = StartChara(mixed);
    EXPECT_EQ(Player(dressed)->cellMapTexture(0), composed.lock());
    EXPECT_EQ(dressed->ownedSkin(), composed.lock());
    engine::Object::Destroy(dressed->gameObject());
    Frames(1);
    EXPECT_TRUE(composed.expired()) << "the composed skin goes with its creature";
}

TEST_F(CharacterTest, AReceivedRecolouredCreatureAsksForItsOwnPattern) {
    // The hook gets the whole number, base included, and not the player's own GetMixPattern(). The
    // creature's row is still that of MixCharaId, so the number serves both as the pattern and as
    // the mark of a re-coloured creature.
    constexpr int kPattern = GameConst::MixCharaNumber + 0x123;
    auto gift = GiftChara(kPattern);
    int asked = 0;
    CareHooks::mixTexture = [&asked](int pattern) {
        asked = pattern;
        return std::make_shared<engine::Texture2D>(4, 4);
    };
    TestChara* chara = StartChara(gift);
    EXPECT_EQ(asked, kPattern);
    EXPECT_NE(chara->ownedSkin(), nullptr);
    EXPECT_EQ(chara->odsData, HedgehogOds::GetData(HedgehogOds::MixCharaId));
}

}  // namespace
}  // namespace LocalApplication::body_test
