// The title's art assets and its falling petals.
#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/render/Texture2D.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/FlowerFaller.h"
#include "game/core/scenes/TitleScene.h"
#include "game/core/scenes/TitleSeason.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication::scenetest {
namespace {

// Loads the real bundles once a test, so that the art is read from the game's own content, and
// offers plain white petals where only the size matters.
class TitleArtTest : public FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        GameInit::BeforeSceneLoad();
        // The art can be looked up only after loading has ended, and a failure here keeps the test
        // body from running.
        ASSERT_TRUE(FramesUntilLoaded());
    }
    static std::shared_ptr<engine::Sprite> Petal(float size) {
        // The rectangle sets the sprite's size, from which the petal test works out its start and
        // end heights.
        auto sprite = engine::Sprite::Create(engine::Texture2D::whiteTexture(), {0, 0, size, size});
        sprite->SetName("petal");
        return sprite;
    }
};

// The content itself: every season shows a full title in both lettering sets.
TEST_F(TitleArtTest, EverySeasonHasItsBackgroundFramesPetalsAndLogos) {
    for (const Season season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}) {
        SCOPED_TRACE(season.ToEnglish());
        const auto art = TitleSeason::GetTitle(season);
        ASSERT_NE(art, nullptr);
        ASSERT_NE(art->BackSprite(), nullptr);
        // The background sprite carries the season's English name, which shows that the art
        // belongs to this season and was not filled in from another.
        EXPECT_EQ(art->BackSprite()->name(), season.ToEnglish());
        EXPECT_NE(art->TopFrame(), nullptr);
        EXPECT_NE(art->BottomFrame(), nullptr);
        EXPECT_GE(art->Flowers().size(), 6u);
        EXPECT_NE(art->GetLogoSprite(LanguageCode::ja), nullptr);
        EXPECT_NE(art->GetLogoSprite(LanguageCode::en_us), nullptr);
    }
}

TEST_F(TitleArtTest, ALanguageWithoutItsOwnLogoShowsTheEnglishOne) {
    // The same logo name is used for both languages, so only the atlas of the sprite found can
    // tell which entry was chosen.
    const auto both = TitleSeason::Parse(R"({"logos": {"ja": "logo_summer", "en_us": "logo_summer"}})");
    const auto englishOnly = TitleSeason::Parse(R"({"logos": {"en_us": "logo_summer"}})");
    const auto japaneseOnly = TitleSeason::Parse(R"({"logos": {"ja": "logo_summer", "ko": "no_such_sprite"}})");
    ASSERT_TRUE(both && englishOnly && japaneseOnly);
    // The page of the language atlas a logo was drawn from ("ja_0", "en_0").
    auto atlasOf = [](const std::shared_ptr<engine::Sprite>& sprite) {
        // Page names start with the two letters of the language, so "ja_0" gives "ja". A missing
        // sprite gives "none" instead of a null access.
        return sprite ? sprite->texture()->name().substr(0, 2) : std::string("none");
    };
    EXPECT_EQ(atlasOf(both->GetLogoSprite(LanguageCode::ja)), "ja");
    EXPECT_EQ(atlasOf(both->GetLogoSprite(LanguageCode::ko)), "en");
    EXPECT_EQ(atlasOf(englishOnly->GetLogoSprite(LanguageCode::ja)), "en");
    // An entry whose sprite does not exist counts as no entry. The search then goes on to en_us
    // only and never to the Japanese logo, although that one is there.
    EXPECT_EQ(japaneseOnly->GetLogoSprite(LanguageCode::ko), nullptr) << "a missing sprite, then no en_us logo";
    EXPECT_EQ(japaneseOnly->GetLogoSprite(LanguageCode::en_us), nullptr);
}

TEST_F(TitleArtTest, MissingPicturesComeFromSpringAndBrokenAssetsReadAsNone) {
    EXPECT_EQ(TitleSeason::Parse("not json"), nullptr);
    EXPECT_EQ(TitleSeason::Parse("[1, 2]"), nullptr);
    // Each field has a different flaw: a number for a name, an unknown atlas, and a number in a
    // list. A bad entry is dropped by itself, so the asset is still made and keeps the one valid
    // petal.
    const auto odd = TitleSeason::Parse(R"({"back": 7, "topFrame": "NoAtlas/x", "flowers": ["hana1_spring", 3]})");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->BackSprite(), nullptr);
    EXPECT_EQ(odd->TopFrame(), nullptr);
    EXPECT_EQ(odd->Flowers().size(), 1u);

    const auto spring = TitleSeason::GetTitle(Season::Spring);
    ASSERT_NE(spring, nullptr);
    auto partial = TitleSeason::Parse(R"({"back": "Summer"})");
    // Filling only touches what is absent, so the summer background stays while frames, petals and
    // logos come from spring.
    partial->FillMissingFrom(*spring);
    EXPECT_EQ(partial->BackSprite()->name(), "Summer") << "its own picture stays";
    EXPECT_EQ(partial->TopFrame(), spring->TopFrame());
    EXPECT_EQ(partial->Flowers().size(), spring->Flowers().size());
    EXPECT_NE(partial->GetLogoSprite(LanguageCode::ja), nullptr);

    // No asset for all year: the title falls back on spring's.
    const auto allYear = TitleScene::SeasonArt(Season::AllYear);
    ASSERT_NE(allYear, nullptr);
    EXPECT_EQ(allYear->BackSprite()->name(), "Spring");
}

// A canvas 1000 high: petals from 600 + 10..30 + half their height, every
// 50 down to -550, and ending below -600 - 0.6 of their height.
TEST_F(TitleArtTest, PetalsFillTheScreenThenFallAndAreReused) {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    // The tag marks this as the main canvas, and its height of 1000 is the one the petal heights
    // are based on.
    canvas->SetTag(Util::kMainCanvasTag);
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({750.0f, 1000.0f});
    auto* scene = engine::GameObject::Create("Title")->AddComponent<TitleScene>();
    scene->flowersParent = UiPrefabParts::Placed("Flowers", canvas->transform(), {0.5f, 0.5f}, {0.0f, 0.0f});
    scene->fallFlowers = {Petal(100.0f)};
    engine::CancellationTokenSource stop;
    // The first petals are created inside this call, before any frame runs, so they can be checked
    // right after it.
    scene->FallFlowers(stop.Token()).Forget();

    // From 600 down to -550 in steps of 50 is 1150 / 50 + 1 = 24 petals.
    ASSERT_EQ(scene->fallers.size(), 24u);
    EXPECT_FLOAT_EQ(FlowerFaller::endLine(), -600.0f);
    float side = -1.0f;
    for (std::size_t i = 0; i < scene->fallers.size(); ++i) {
        const engine::Vector2 at = scene->fallers[i].rt()->anchoredPosition();
        // The last 50 is half the petal's height of 100. Petal 0 has the base 650 and starts
        // between 660 and 680, and petal 23 has the base -500.
        const float base = 600.0f - 50.0f * static_cast<float>(i) + 50.0f;
        EXPECT_GE(at.y, base + 10.0f) << i;
        EXPECT_LE(at.y, base + 30.0f) << i;
        // Multiplying by the side makes x positive on both halves, so one range serves for left
        // and right. The first petal is on the left.
        EXPECT_GE(at.x * side, 20.0f - 12.0f) << "alternate sides, " << i;
        EXPECT_LE(at.x * side, 260.0f + 12.0f) << i;
        EXPECT_FALSE(scene->fallers[i].target->raycastTarget());
        side = -side;
    }

    FlowerFaller& lowest = scene->fallers.back();
    // The end for this petal is -600 - 0.6 * 100 = -660. Fall compares the position before it
    // moves, so from -659.5 the petal takes one more step and is not finished yet.
    lowest.rt()->SetAnchoredPosition({0.0f, -660.0f + 0.5f});
    lowest.Fall();
    EXPECT_FALSE(lowest.IsFinished()) << "just above the end";
    lowest.rt()->SetAnchoredPosition({0.0f, -660.0f});
    lowest.Fall();
    EXPECT_TRUE(lowest.IsFinished());
    lowest.Fall();  // a finished petal stays put
    EXPECT_EQ(lowest.rt()->anchoredPosition().y, -660.0f);

    // A finished petal is put back at the top instead of a new one being made, so the count stays
    // at 24 and the reference still points to the petal in use.
    scene->CreateFlower(600.0f);
    EXPECT_EQ(scene->fallers.size(), 24u) << "the finished petal comes back";
    EXPECT_FALSE(lowest.IsFinished());
    EXPECT_GT(lowest.rt()->anchoredPosition().y, 600.0f);
    // The list grows here, which could move its elements, so the reference taken above is not used
    // from this point on.
    scene->CreateFlower(600.0f);
    EXPECT_EQ(scene->fallers.size(), 25u) << "none finished: a new one";
    // Cancelling ends the falling task, which would otherwise keep running for as long as the
    // world has frames.
    stop.Cancel();
}

TEST(FlowerFaller, FallsOneToOneAndAHalfAndTurnsOneToOneAndAHalfAFrame) {
    // This test has no fixture, so the guard provides the world in which the objects are created.
    testsupport::HeadlessWorldGuard world;
    auto* image = engine::GameObject::Create<engine::RectTransform>("Petal")->AddComponent<engine::Image>();
    // The end line is static and shared by all petals. It is set far below so that none of them
    // finishes in the single step checked here.
    FlowerFaller::SetEndLine(-1000.0f);
    // Speed and rotation are drawn at random for each petal, so the ranges are checked on 50 of
    // them.
    for (int i = 0; i < 50; ++i) {
        FlowerFaller faller(image);
        faller.rt()->SetAnchoredPosition({0.0f, 0.0f});
        EXPECT_GE(faller.speed.y, 1.0f);
        EXPECT_LE(faller.speed.y, 1.5f);
        EXPECT_EQ(faller.speed.x, 0.0f);
        // The rotation may go either way, so its size is checked without the sign.
        EXPECT_GE(std::abs(faller.rotate), 1.0f);
        EXPECT_LE(std::abs(faller.rotate), 1.5f);
        faller.Fall();
        const engine::Vector2 at = faller.rt()->anchoredPosition();
        EXPECT_FLOAT_EQ(at.y, -faller.speed.y);
        // The horizontal speed is 0, yet a step may still shift the petal sideways by this small
        // amount.
        EXPECT_LE(std::abs(at.x), 0.015f);
    }
}

}  // namespace
}  // namespace LocalApplication::scenetest
