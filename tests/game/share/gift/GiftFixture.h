/*
 * Builds the world in which gift links are written and read: small master tables, fixed cipher
 * blocks and ready-made records. GiftTest installs the tables and the cipher blocks for each test,
 * while Bloom and Gift make records that the checker accepts, so that a test can spoil one thing
 * at a time. TokenOf then turns a record into the text a receiver would get.
 */
#pragma once
// The store's headless world over a few tables of its own (kinds 0 and 5,
// one six-hole layout, variations 1 to 3, one mixed pattern's parts, a
// wrapping of each category) and a cipher key of the tests' own.
#include <memory>
#include <string>
#include <vector>

#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/data/master/MixPartsOds.h"
#include "game/share/gift/GiftFactory.h"
#include "game/share/gift/PresentChecker.h"
#include "game/share/gift/SecretConst.h"
#include "game/data/save/StoreFixture.h"

namespace LocalApplication::gift_test {

using engine::DateTime;
using testing_support::Utc;

// Wrapping ids are grouped by category in steps of 10000, and a gift lists one per category in
// that order. The checker refuses an id placed in another category's slot.
inline constexpr int kWrappingId = 0;
inline constexpr int kPartsId = 10000;
inline constexpr int kBackgroundId = 30000;

// Must stay a void function, because ASSERT_TRUE returns from it without a value.
inline void ServeGiftTables() {
    auto tables = testing_support::TestTables();
    tables["mixParts"] = nlohmann::json::array();
    // Each layer gets one part, number 1: ids 1, 101, 201 and so on. A pattern that names part 2
    // in any layer therefore has no row, which the forgery tests use.
    for (int type = 0; type < MixPartsOds::PartsLength; ++type)
        tables["mixParts"].push_back({{"id", type * 100 + 1}, {"group", -1}, {"weight", 1}});
    tables["wrappings"] = nlohmann::json::array();
    for (int id : {kWrappingId, kPartsId, 20000, kBackgroundId})
        tables["wrappings"].push_back({{"id", id}, {"silver", 0}, {"gold", 0}, {"anime", 0}, {"eventId", -1}, {"animeName", ""}});
    std::vector<std::string> errors;
    const auto assets = GameDataCompiler::Compile(tables, errors, false);
    ASSERT_TRUE(assets.has_value()) << (errors.empty() ? "" : errors.front());
    std::map<std::string, std::vector<std::uint8_t>> files{{"data", assets->data},
                                                           {"MatchingTable", assets->matchingTable},
                                                           {"FlowerRarity", assets->flowerRarity},
                                                           {"HolesData", assets->holesData}};
    // The lambda holds its own copy of the files, since it is called long after this function has
    // returned. Other names yield nothing.
    MasterAssetSource::SetAssetSource([files](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        const auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    // The layouts are loaded anew once the source is in place, or those read from an earlier
    // source would stay.
    HolesData::Reload();
}

// Counts upwards from the first byte, so Block(0x10) starts 0x10, 0x11, 0x12. Different starts
// give blocks that differ in each byte.
inline SecretConst::Block Block(std::uint8_t first) {
    SecretConst::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(first + i);
    return block;
}

// The pattern of part 1 in every layer, whose rows the tables hold.
inline int KnownPattern() { return MixPartsOds::PatternId({1, 1, 1, 1, 1}); }

// The creation day 3 is a marker: tests look for it to see whether a flower was left alone or
// given a new date.
inline std::shared_ptr<Save::FlowerDataCore> Bloom(int variation, StemLength length = StemLength(2)) {
    auto flower = std::make_shared<Save::FlowerDataCore>();
    flower->FlowerId = variation;
    flower->Length = length;
    flower->GrowthedType = Save::GrowthType::Planted;
    flower->CreatedDate = 3;
    return flower;
}

// A gift as a sender's game makes it: kind 5 with one flower, sent unwrapped
// a day before `sent`.
inline std::shared_ptr<Save::ShareDataCore> Gift(DateTime shareTime, std::string name = "Momo") {
    auto chara = std::make_shared<Save::PresentDataCore>();
    // A new id for each gift keeps one test gift from being taken for another that was already
    // received.
    chara->presentId = engine::Guid::NewGuid();
    chara->CharaId = 5;
    chara->Name = std::move(name);
    chara->HolesId = 0;
    chara->Flowers.TryAdd(0, Bloom(1));
    auto gift = std::make_shared<Save::ShareDataCore>();
    gift->Version = GiftFactory::CurrentVersion;
    gift->Chara = std::move(chara);
    // -1 leaves a slot empty; only the background is set.
    gift->Wrapping = {-1, -1, -1, kBackgroundId};
    gift->ShareTime = shareTime;
    return gift;
}

// The token part of the gift's link.
inline std::string TokenOf(const std::shared_ptr<Save::ShareData>& gift) {
    // An empty link, as when no key can be had, yields an empty token and not an error, so callers
    // must check for it.
    const std::string url = PresentChecker::GetShareUrl(gift);
    const std::string prefix = GameConst::DeepLinkUrl();
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : std::string();
}

class GiftTest : public testing_support::StoreTest {
protected:
    // The base class comes first because it sets up the store's own world, whose tables are then
    // replaced.
    void SetUp() override {
        StoreTest::SetUp();
        ServeGiftTables();
        SecretConst::Use(Block(0x10), Block(0x80));
    }
    void TearDown() override {
        SecretConst::Reset();
        StoreTest::TearDown();
    }
    // Tests compare this for equality with times stamped by the game, so they rely on the clock
    // standing still during a test.
    static DateTime Now() { return TimeUtil::GetCurrentTime(false); }
    // Shares its name with the Save namespace. Inside the tests Save:: still means the namespace,
    // because a name before :: is not looked up among functions.
    static SaveDataManager* Save() { return SaveDataManager::Instance(); }
};

}  // namespace LocalApplication::gift_test
