/*
 * Checks the marker shown on a goods place while something is carried: which picture stands for a
 * place kind, size and outcome, and when it lights up. The first test needs no scene: it goes from
 * the three inputs to an index, from the index to a sprite name and from that name to its
 * highlight. The others build the real prefab and follow the sprite on its renderer. The marker
 * keeps its base sprite apart from the one being rendered, so the highlight can be taken off
 * again.
 */
#include "game/garden/goods/PlaceMarker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/core/PrefabId.h"
#include "game/core/UtilScene.h"
#include "game/garden/goods/PlaceMarkerPrefab.h"
#include "game/prefabs/BuiltBundlesFixture.h"

namespace LocalApplication::goodstest {
namespace {

constexpr GoodsSize kSmall{0}, kWide{1}, kTall{2}, kLarge{3};
const PlaceType kWall(PlaceType::Wall), kFloor(PlaceType::Floor), kTable(PlaceType::Table);

// The three steps are checked as one chain, so reordering the picture list without the index
// calculation fails here. In these rows a refused outcome has no highlight.
TEST(PlaceMarkerTableTest, EachPlaceKindSizeAndOutcomeHasItsPicture) {
    const struct {
        PlaceType place;
        GoodsSize size;
        bool can;
        const char* sprite;
        const char* highlight;  // empty: none
    } cases[] = {
        {kWall, kSmall, true, "goods_ok", "goods_set_kabe1"},
        {kWall, kWide, true, "goods_ok_yoko", "goods_set_kabe3"},
        {kWall, kTall, true, "goods_ok_tate", "goods_set_kabe2"},
        {kWall, kLarge, false, "goods_ng_yoko", ""},  // both ways counts as wide
        {kTable, kSmall, true, "goods_ok", "goods_set_kabe1"},
        {kTable, kSmall, false, "goods_ng", ""},
        {kFloor, kSmall, true, "goods_ok_yuka", "goods_set_yuka"},
        {kFloor, kWide, true, "goods_ok_yuka2", "goods_set_yuka2"},
        {kFloor, kWide, false, "goods_ng_yuka_2", ""},
        {kFloor, kLarge, true, "goods_ok_yuka2", "goods_set_yuka2"},
        // The floor has no tall picture: the small one stands in, in range.
        {kFloor, kTall, true, "goods_ok_yuka", "goods_set_yuka"},
        {kFloor, kTall, false, "goods_ng_yuka", ""},
    };
    for (const auto& c : cases) {
        const int index = PlaceMarker::MarkerIndex(c.place, c.size, c.can);
        // The bounds are asserted first because the index is used directly on the picture list
        // below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, PlaceMarker::kCount);
        EXPECT_STREQ(PlaceMarker::imageIds()[static_cast<std::size_t>(index)], c.sprite)
            << int(c.place.value) << " " << int(c.size.flags) << " " << c.can;
        EXPECT_EQ(PlaceMarker::setImages(c.sprite), c.highlight) << c.sprite;
    }
}

class PlaceMarkerTest : public testing_support::BuiltBundlesTest {
protected:
    void SetUp() override {
        BuiltBundlesTest::SetUp();
        PlaceMarkerPrefab::Register();
    }
    static PlaceMarker* Make() {
        engine::GameObject* go = Util::Instantiate(PrefabId::PlaceMarker, nullptr);
        return go ? go->GetComponent<PlaceMarker>() : nullptr;
    }
    // A base sprite of that name, copied as the engine names copies.
    static std::shared_ptr<engine::Sprite> Named(const std::string& name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4});
        sprite->SetName(name);
        return sprite;
    }
};

TEST_F(PlaceMarkerTest, OnlyAnEnabledMarkerWithAHighlightLightsUp) {
    PlaceMarker* marker = Make();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->renderer);
    marker->SetSprite("goods_ok");
    EXPECT_EQ(marker->renderer->sortingOrder(), PlaceMarker::kSortingOrder);

    // The suffix must not spoil the lookup: "goods_ok(Clone)" has to find the highlight of
    // "goods_ok".
    marker->sprite = Named("goods_ok(Clone)");
    marker->renderer->SetSprite(marker->sprite);
    marker->SetOverlap(true);
    ASSERT_TRUE(marker->renderer->sprite());
    EXPECT_EQ(marker->renderer->sprite()->name(), "goods_set_kabe1");
    marker->SetOverlap(false);
    // Compares the sprite object and not its name, so the very same base sprite must come back.
    EXPECT_EQ(marker->renderer->sprite(), marker->sprite);

    // A sprite without a highlight stays as it is.
    marker->sprite = Named("goods_ng_yoko");
    marker->SetOverlap(true);
    EXPECT_EQ(marker->renderer->sprite(), marker->sprite);

    // A refused drop keeps its picture however the finger moves.
    marker->sprite = Named("goods_ok");
    marker->renderer->SetSprite(marker->sprite);
    // "goods_ok" does have a highlight, so only the disabled state can keep it from lighting up
    // here.
    marker->SetEnabled(false);
    marker->SetOverlap(true);
    EXPECT_EQ(marker->renderer->sprite(), marker->sprite);
}

TEST_F(PlaceMarkerTest, ACarriedCreatureSeesTheSmallFloorPictures) {
    for (const bool allowed : {true, false}) {
        PlaceMarker* marker = Make();
        ASSERT_NE(marker, nullptr);
        // Starts disabled to show that SetCharaMarker enables the marker for both outcomes, even
        // for the refusing picture.
        marker->SetEnabled(false);
        marker->SetCharaMarker(allowed);
        EXPECT_TRUE(marker->enabled());
        ASSERT_TRUE(marker->sprite);
        EXPECT_EQ(marker->sprite->name(), allowed ? "goods_ok_yuka" : "goods_ng_yuka");
        EXPECT_EQ(marker->renderer->sprite(), marker->sprite);
        EXPECT_NE(marker->gameObject()->GetComponent<IPlaceMarker>(), nullptr) << "what the carrying mode finds";
    }
}

}  // namespace
}  // namespace LocalApplication::goodstest
