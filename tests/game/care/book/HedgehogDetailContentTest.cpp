// The creature card: its picture (favourite photo, the kind's icon, or the
// re-coloured creature's part icons with missing parts skipped), renaming
// the kind within the name limit, the ranked flowers opening their card,
// and the new mark cleared once the card is on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DetailContentWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/care/book/HedgehogDetailContent.h"
#include "game/core/Localizable.h"
#include "game/core/NonLocalizable.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/CollectionData.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::book_test {
namespace {

// The photo hook below answers only for this kind, and "icon01" is the sprite its card falls back
// to.
constexpr int kKind = 1;

// A favourite photo that records whether the card holds it.
class FakePhoto : public BookPhotoHooks::Photo {
public:
    explicit FakePhoto(std::shared_ptr<engine::Sprite> thumb) : thumb_(std::move(thumb)) {}
    std::shared_ptr<engine::Sprite> Thumbnail() const override { return thumb_; }
    // Keeps the last value only: true when the card takes the photo, false when it lets go.
    // Repeated calls with the same value go unnoticed.
    void IsDisplaying(bool displaying) override { displaying_ = displaying; }
    bool displaying() const { return displaying_; }

private:
    std::shared_ptr<engine::Sprite> thumb_;
    bool displaying_ = false;
};

// The tests reach the card's members directly and change its surroundings through the save,
// BookPhotoHooks and CareServices. A bound card does not follow such a change by itself here, so
// the tests call Refresh() after replacing a hook's answer.
class HedgehogDetailContentTest : public DetailContentWorld {
protected:
    static const HedgehogOds* Kind(int id) {
        const HedgehogOds* kind = HedgehogOds::GetData(id);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. A missing row marks the test failed and null is still returned.
        EXPECT_NE(kind, nullptr) << id;
        return kind;
    }
    static HedgehogDetailContent* Bound(int id) {
        HedgehogDetailContent* card = Make<HedgehogDetailContent>(&HedgehogDetailContentPrefab::Create);
        // Binds at the position the template gives. A test that needs the card out of view makes
        // it by hand and moves it before Init().
        card->Init(Kind(id));
        return card;
    }
    // Sprite names of the shown images, in order.
    static std::vector<std::string> ShownSprites(const std::vector<engine::Ref<engine::Image>>& images) {
        std::vector<std::string> names;
        // Hidden images are left out, so an empty result means no image is active. An active image
        // without a sprite still counts, as "none".
        for (const auto& image : images)
            if (image->gameObject()->activeSelf()) names.push_back(image->sprite() ? image->sprite()->name() : "none");
        return names;
    }
    static std::string DefaultName(int id) { return Localizable::SetLocalize(Kind(id)->Name())->text(); }
    static std::optional<std::string> StoredName(int id) { return Save()->GetCollectionData(id)->Name; }
};

TEST_F(HedgehogDetailContentTest, AFavouritePhotoReplacesTheIconUntilItIsGone) {
    auto photo = std::make_shared<FakePhoto>(ResourceManager::GetSprite("icon_albam"));
    // A second pointer, captured by reference: changing it changes what the hook answers next,
    // while `photo` keeps the object alive so that displaying() can still be read.
    std::shared_ptr<BookPhotoHooks::Photo> favourite = photo;
    BookPhotoHooks::getBestShotData = [&favourite](int albumId) {
        return albumId == kKind ? favourite : nullptr;
    };
    HedgehogDetailContent* card = Bound(kKind);
    EXPECT_TRUE(card->photoImage->gameObject()->activeSelf());
    EXPECT_EQ(card->photoImage->sprite(), photo->Thumbnail());
    EXPECT_TRUE(ShownSprites(card->iconImages).empty());
    EXPECT_TRUE(photo->displaying());

    favourite = nullptr;
    card->Refresh();
    EXPECT_FALSE(photo->displaying());
    EXPECT_FALSE(card->photoImage->gameObject()->activeSelf());
    EXPECT_EQ(ShownSprites(card->iconImages), std::vector<std::string>{"icon01"});
    // Fitted inside the picture's box, keeping its aspect.
    const engine::Vector2 size = RectOf(card->iconImages[0].get())->sizeDelta();
    EXPECT_LE(size.x, HedgehogDetailContent::charaIconSize.x + 1e-3f);
    EXPECT_LE(size.y, HedgehogDetailContent::charaIconSize.y + 1e-3f);
    // A fit that keeps the aspect makes one side touch the box. A picture twice as wide as it is
    // high would come out at 150 by 75, so either side may be the one at 150.
    EXPECT_TRUE(std::abs(size.x - 150.0f) < 1e-3f || std::abs(size.y - 150.0f) < 1e-3f);

    // A destroyed card lets go of the photo it shows.
    favourite = photo;
    card->Refresh();
    ASSERT_TRUE(photo->displaying());
    engine::Object::Destroy(card->gameObject());
    // The release is checked after a frame, so it may happen while the frame clears destroyed
    // objects and need not happen inside Destroy().
    Frame();
    EXPECT_FALSE(photo->displaying());
}

TEST_F(HedgehogDetailContentTest, TheOwnCreatureShowsThePartsItHasInPartOrder) {
    CareServices::mixPatternIcons = [] {
        // Five slots with gaps at 1 and 4. The gap in the middle tells skipping a missing part
        // from stopping at it: stopping would show "icon01" alone.
        return std::vector<std::shared_ptr<engine::Sprite>>{ResourceManager::GetSprite("icon01"), nullptr,
                                                            ResourceManager::GetSprite("icon02"),
                                                            ResourceManager::GetSprite("icon03"), nullptr};
    };
    HedgehogDetailContent* card = Bound(HedgehogOds::MixCharaId);
    EXPECT_EQ(ShownSprites(card->iconImages), (std::vector<std::string>{"icon01", "icon02", "icon03"}));
    EXPECT_FALSE(card->photoImage->gameObject()->activeSelf());

    // A vector of five null pointers, so every part is missing. The three icons of the first
    // binding have to be hidden again by Refresh().
    CareServices::mixPatternIcons = [] { return std::vector<std::shared_ptr<engine::Sprite>>(5); };
    card->Refresh();
    EXPECT_TRUE(ShownSprites(card->iconImages).empty());
}

// `stored` without a value means the save keeps no name of its own and the plate shows the kind's
// default.
struct NameCase {
    const char* what;
    std::string entered;
    std::optional<std::string> stored;
};

TEST_F(HedgehogDetailContentTest, RenamingStoresANameWithinTheLimitOrNone) {
    const std::string defaultName = DefaultName(kKind);
    // The limit works out at ten UTF-16 units, not bytes or characters. Eleven kana lose the last
    // one. In the last case 9 + 2 = 11 units, and a cut at ten would split the pair, so nine
    // remain.
    const NameCase cases[] = {
        {"a name", "もちもち", "もちもち"},
        {"empty", "", std::nullopt},
        {"the default name", defaultName, std::nullopt},
        {"eleven units", "あいうえおかきくけこさ", "あいうえおかきくけこ"},
        // Nine units and a pair that would end at the eleventh: the pair goes whole.
        {"a pair at the cut", "123456789\xF0\x9F\x8C\xB8", "123456789"},
    };
    HedgehogDetailContent* card = Bound(kKind);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from another stored name, so a missing one afterwards proves that
        // ApplyName() cleared it, and a result cannot be left over from the case before.
        Save()->ChangeCharaName(kKind, "まえ", false);
        card->ApplyName(c.entered);
        EXPECT_EQ(StoredName(kKind), c.stored);
        EXPECT_EQ(Shown(card->namePlate), c.stored.value_or(defaultName));
        // A cleared name follows the language; a stored one stands as typed.
        EXPECT_EQ(dynamic_cast<NonLocalizable*>(card->namePlate->formatString().get()) != nullptr, c.stored.has_value());
    }
}

TEST_F(HedgehogDetailContentTest, ARankedFlowerOpensItsCardAndAnEmptyRankNothing) {
    // 1010 arrives first but once, 1000 later but twice, so the ranking below cannot be the order
    // of arrival.
    Save()->AddCharaFlower(kKind, 1010, false);
    Save()->AddCharaFlower(kKind, 1000, false);
    Save()->AddCharaFlower(kKind, 1000, false);
    HedgehogDetailContent* card = Bound(kKind);
    ASSERT_EQ(card->flowerRanking.size(), 2u);
    EXPECT_EQ(card->flowerRanking[0]->Id(), 1000);
    EXPECT_EQ(card->flowerRanking[1]->Id(), 1010);
    EXPECT_FALSE(card->flowerIcons[2]->gameObject()->activeSelf());

    // The ranking has two entries, so index 2 is one past its end. The call must return without
    // reading it or opening a panel.
    card->OpenRankingFlower(2);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);

    // Ranks count from zero: 1 is the second flower, 1010.
    card->OpenRankingFlower(1);
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    const auto flowers = panel->GetComponentsInChildren<FlowerDetailContent>();
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0]->key->Id(), 1010);
}

TEST_F(HedgehogDetailContentTest, TheNewMarkGoesOnceTheCardIsOnScreen) {
    Save()->AddComeCount(kKind, false);
    ASSERT_TRUE(Save()->IsNewCollection(Kind(kKind)));
    HedgehogDetailContent* card = Make<HedgehogDetailContent>(&HedgehogDetailContentPrefab::Create);
    // Moved away before Init(), as a card bound in view could clear the mark at once and leave
    // nothing to observe.
    RectOf(card)->SetAnchoredPosition({0.0f, -3000.0f});
    card->Init(Kind(kKind));
    Frames(3);
    EXPECT_TRUE(Save()->IsNewCollection(Kind(kKind)));
    // The card is bound and shows its data while the mark is still there, so it is coming into
    // view that clears it, not the binding.
    EXPECT_EQ(Shown(card->comeCountText), "1");
    RectOf(card)->SetAnchoredPosition({0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(Save()->IsNewCollection(Kind(kKind)));
}

}  // namespace
}  // namespace LocalApplication::book_test
