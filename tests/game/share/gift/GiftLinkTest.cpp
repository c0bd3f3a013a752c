/*
 * Follows a gift from the sender's creature to the receiver's: GiftFactory makes the record,
 * PresentChecker encodes it into a link, decodes it and judges it, and GiftFactory prepares what
 * was received. Most tests start from an acceptable gift, change one thing and compare the
 * verdict, which pins down the order of the checks as well as their limits. The serialised bytes
 * are fixed too, since sender and receiver are different installs. The last test covers where the
 * cipher key and IV come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <fstream>
#include <vector>

#include "engine/codec/Base64.h"
#include "game/data/save/EventShareData.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/PersonalDataCore.h"
#include "game/core/GameSettings.h"
#include "game/core/Localizer.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveCodec.h"
#include "GiftFixture.h"

namespace LocalApplication::gift_test {
namespace {

using Result = PresentChecker::CheckResult;

TEST_F(GiftTest, ALinkReadsBackAsTheSameGiftInTheUrlSafeAlphabetWithoutPadding) {
    auto gift = Gift(Now().AddDays(-1));
    // Set to true because a record starts out with false, and a lost flag would otherwise go
    // unseen.
    gift->IsReverse = true;
    const std::string url = PresentChecker::GetShareUrl(gift);
    ASSERT_EQ(url.rfind(GameConst::DeepLinkUrl(), 0), 0u);
    const std::string token = TokenOf(gift);
    ASSERT_FALSE(token.empty());
    // These characters have special meanings in a URL or are Base64 padding, so a token must
    // travel without them.
    EXPECT_EQ(token.find_first_of("+/="), std::string::npos);

    const auto read = PresentChecker::DecodeToken(token);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Chara->presentId, gift->Chara->presentId);
    EXPECT_EQ(read->Chara->Name, gift->Chara->Name);
    EXPECT_EQ(read->Wrapping, gift->Wrapping);
    EXPECT_EQ(read->ShareTime, gift->ShareTime);
    EXPECT_TRUE(read->IsReverse);

    // Another key reads nothing.
    SecretConst::Use(Block(0x11), Block(0x80));
    // A wrong key ends in null and not in a garbled gift, so callers need only the null check.
    EXPECT_EQ(PresentChecker::DecodeToken(token), nullptr);
}

TEST_F(GiftTest, TokensDecodeWithEitherAlphabetAndKeptPaddingButNotOtherwise) {
    const std::string token = TokenOf(Gift(Now().AddDays(-1)));
    // The same encrypted bytes written in the standard alphabet, so that only the spelling of the
    // token differs.
    const std::string standard = [&] {
        auto bytes = engine::Base64::DecodeUrlSafe(token);
        return engine::Base64::Encode(*bytes);
    }();
    ASSERT_EQ(standard.size() % 4, 0u);
    struct Case {
        const char* what;
        std::string token;
        bool reads;
    };
    // Padding is the distance to the next multiple of four: a remainder of 2 takes two signs, 3
    // takes one and 0 none. A remainder of 1 cannot occur, as one character carries six bits and
    // not a whole byte. Cutting eight characters removes six bytes, less than a cipher block. The
    // last row is longer than the limit whatever the token's own length is.
    const Case cases[] = {
        {"as written", token, true},
        {"standard alphabet, padded", standard, true},
        {"padding kept", token + std::string((4 - token.size() % 4) % 4, '='), true},
        {"one more character (4n+1)", token.size() % 4 == 0 ? token + "A" : token.substr(0, token.size() - token.size() % 4 + 1), false},
        {"an asterisk", "*" + token.substr(1), false},
        {"cut short", token.substr(0, token.size() - 8), false},
        {"empty", "", false},
        {"over 4 KiB", token + std::string(PresentChecker::MaxTokenBytes, 'A'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentChecker::DecodeToken(c.token) != nullptr, c.reads) << c.what;
}

// The record's bytes, which every install must read alike.
TEST_F(GiftTest, AGiftSerialisesToItsFixedLayoutWithAOneByteTravellingReceiveTime) {
    auto gift = Gift(Utc(2024, 1, 31, 23, 30), "A");
    // A fixed id replaces the random one, or the expected bytes would change from run to run.
    std::vector<std::uint8_t> id(16);
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(i);
    gift->Chara->presentId = *engine::Guid::FromBytes(id);

    // MessagePack arrays: a pair of type number and body for the gift, whose five fields start
    // with version 24 (0x18), then another such pair for the creature. Its six fields start with
    // the id as a 16-byte binary.
    std::vector<std::uint8_t> expected{0x92, 0x00, 0x95, 0x18, 0x92, 0x00, 0x96, 0xc4, 0x10};
    expected.insert(expected.end(), id.begin(), id.end());
    // kind 5, "A", {0: [1, [1, 2, 2, 3, 0]]}, layout 0, receive time 0
    for (int b : {0x05, 0xa1, 0x41, 0x81, 0x00, 0x92, 0x01, 0x95, 0x01, 0x02, 0x02, 0x03, 0x00, 0x00, 0x00})
        expected.push_back(static_cast<std::uint8_t>(b));
    // Four wrapping ids: three times -1 in a single byte each, then 0x7530, which is 30000, as a
    // 16-bit number.
    for (int b : {0x94, 0xff, 0xff, 0xff, 0xcd, 0x75, 0x30}) expected.push_back(static_cast<std::uint8_t>(b));
    // The share time travels as its tick count with bit 62 set to mark it as UTC, written as a
    // 64-bit number with the highest byte first. Without the mark another install could take the
    // time for local time.
    const std::uint64_t utc = static_cast<std::uint64_t>(gift->ShareTime.Ticks()) | (1ull << 62);
    expected.push_back(0xcf);
    for (int shift = 56; shift >= 0; shift -= 8) expected.push_back(static_cast<std::uint8_t>(utc >> shift));
    // The closing false is the reverse flag.
    expected.push_back(0xc2);

    // Serialised through the interface type, which is what puts the type number in front of the
    // body. The reader needs it to choose the record class.
    EXPECT_EQ(Save::SaveCodec::SerializePayload<Save::IShareData>(gift), expected);
    // Framed in the save's envelope, which the reader takes back.
    const auto read = PresentChecker::Deserialise(PresentChecker::Serialize(gift));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Chara->presentId, gift->Chara->presentId);
    EXPECT_EQ(PresentChecker::Deserialise(expected)->Chara->Name, "A");  // plain MessagePack too
}

TEST_F(GiftTest, ReceiveDeadlinesFollowTheRecordTypeAtTheirEdges) {
    // Made at 23:30 UTC on the month's last day: ten days, to the tick.
    const auto gift = Gift(Utc(2024, 1, 31, 23, 30));
    EXPECT_EQ(gift->LimitTime(), Utc(2024, 2, 10, 23, 30));

    // An event gift lasts to the end of its day in UTC+9.
    Save::EventShareData event;
    // The date is a decimal yyyymmdd. The day ends at 23:59:59.999 in UTC+9, which is nine hours
    // earlier in UTC: 14:59:59.999. A tick is 100 nanoseconds, so 9,990,000 of them are the 999
    // milliseconds.
    event.LimitDate = 20240415;
    EXPECT_EQ(event.LimitTime(), Utc(2024, 4, 15, 14, 59, 59).AddTicks(9'990'000));
    // 31 February does not exist. Such a date yields the earliest possible time, so the gift
    // counts as long expired instead of lasting for ever.
    event.LimitDate = 20240231;
    EXPECT_EQ(event.LimitTime(), DateTime::MinValue());
}

// Each case is a gift that would be accepted but for what it changes.
TEST_F(GiftTest, TheChecksRunInTheirOrder) {
    // Read once, so that the edge cases below are measured from the same tick.
    const DateTime now = Now();
    struct Case {
        const char* what;
        std::function<void(Save::ShareDataCore&)> change;
        Result expected;
    };
    // Rows with two faults show which check wins. A share time that is not in the past comes
    // before the version, the version before the record's content, and the content before the
    // deadline. Version 25 is one above the current 24 and asks for an update even when the rest
    // is forged, since an old game cannot judge a newer record. The deadline itself is still
    // accepted and one tick later is not.
    const Case cases[] = {
        {"sent a day ago", [](auto&) {}, Result::Accepted},
        {"sent just now", [&](auto& g) { g.ShareTime = now; }, Result::LoadFailed},
        {"sent in the future, newer", [&](auto& g) { g.ShareTime = now.AddDays(1); g.Version = 25; }, Result::LoadFailed},
        {"newer and forged", [](auto& g) { g.Version = 25; g.Chara->CharaId = 999; }, Result::NeedUpdate},
        {"newer and expired", [&](auto& g) { g.Version = 25; g.ShareTime = now.AddDays(-20); }, Result::NeedUpdate},
        {"forged and expired", [&](auto& g) { g.Chara->HolesId = 7; g.ShareTime = now.AddDays(-20); }, Result::LoadFailed},
        {"deadline now", [&](auto& g) { g.ShareTime = now.AddDays(-10); }, Result::Accepted},
        {"deadline a tick ago", [&](auto& g) { g.ShareTime = now.AddDays(-10).AddTicks(-1); }, Result::Expired},
        {"an older record version", [](auto& g) { g.Version = 23; }, Result::Accepted},
    };
    for (const Case& c : cases) {
        // A new gift for each row, so that changes do not add up.
        auto gift = Gift(now.AddDays(-1));
        c.change(*gift);
        std::shared_ptr<Save::ShareData> read;
        EXPECT_EQ(PresentChecker::Check(TokenOf(gift), read), c.expected) << c.what;
    }
    std::shared_ptr<Save::ShareData> read;
    // The dash belongs to the URL-safe alphabet, but ten characters hold at most seven bytes, too
    // few for a cipher block.
    EXPECT_EQ(PresentChecker::Check("not-a-gift", read), Result::LoadFailed);
}

TEST_F(GiftTest, AGiftInTheBoxOrAmongTheCreaturesIsAlreadyReceivedEvenWhenExpired) {
    const DateTime now = Now();
    auto boxed = Gift(now.AddDays(-1));
    const std::string boxedToken = TokenOf(boxed);
    // Thirty days is well past the ten-day limit, so this gift tells the received check from the
    // deadline check.
    auto kept = Gift(now.AddDays(-30));
    const std::string keptToken = TokenOf(kept);
    std::shared_ptr<Save::ShareData> read;
    // Before anything is stored the two tokens give their plain verdicts, so the later answers can
    // come only from the save.
    ASSERT_EQ(PresentChecker::Check(boxedToken, read), Result::Accepted);
    ASSERT_EQ(PresentChecker::Check(keptToken, read), Result::Expired);

    // One gift goes into the box and the other among the creatures, as both places must be
    // searched. The tokens were made earlier, so the match is found on decoded copies and not on
    // shared pointers.
    Save()->AddInBoxPresent(boxed, false);
    Save()->SetPresentChara(kept->Chara, false);
    EXPECT_EQ(PresentChecker::Check(boxedToken, read), Result::AlreadyReceived);
    EXPECT_EQ(PresentChecker::Check(keptToken, read), Result::AlreadyReceived);
}

// Sorts acceptable variations from forged ones by calling IsValidRecord directly, then sends the
// forged ones through a token to see that Check refuses them as well.
TEST_F(GiftTest, AForgedRecordIsRefusedFieldByField) {
    struct Case {
        const char* what;
        std::function<void(Save::ShareDataCore&)> change;
        bool valid;
    };
    // Ten characters but thirty bytes in UTF-8, so a limit counted in bytes would refuse it. One
    // more letter makes the eleven that are too many.
    const std::string tenLetters = "ぽめりんぽめりんぽめ";
    // The flower places are the holes 0 to 5, the group 6 and the whole back, -1. Hole 0 is
    // already filled by Gift, so rows that alter its flower use Set, while TryAdd adds another
    // beside it.
    const Case cases[] = {
        {"as made", [](auto&) {}, true},
        {"the mixed pattern", [](auto& g) { g.Chara->CharaId = KnownPattern(); }, true},
        {"no name", [](auto& g) { g.Chara->Name.reset(); }, true},
        {"ten letters", [&](auto& g) { g.Chara->Name = tenLetters; }, true},
        {"markup in the name", [](auto& g) { g.Chara->Name = "<b>x</b>"; }, true},
        {"no wrapping at all", [](auto& g) { g.Wrapping.clear(); }, true},
        {"wrapped", [](auto& g) { g.Wrapping = {kWrappingId, kPartsId, -1, kBackgroundId}; }, true},
        {"a flower on the whole back", [](auto& g) { g.Chara->Flowers.clear(); g.Chara->Flowers.TryAdd(-1, Bloom(2)); }, true},
        {"a flower over a hole group", [](auto& g) { g.Chara->Flowers.TryAdd(6, Bloom(3, StemLength(3))); }, true},
        {"no creature", [](auto& g) { g.Chara.reset(); }, false},
        {"the sender's own kind -1", [](auto& g) { g.Chara->CharaId = -1; }, false},
        {"a kind not in the tables", [](auto& g) { g.Chara->CharaId = 4; }, false},
        {"a pattern of missing parts", [](auto& g) { g.Chara->CharaId = MixPartsOds::PatternId({2, 1, 1, 1, 1}); }, false},
        {"an unknown layout", [](auto& g) { g.Chara->HolesId = 1; }, false},
        {"a hole the layout lacks", [](auto& g) { g.Chara->Flowers.TryAdd(7, Bloom(1)); }, false},
        {"more flowers than holes",
         [](auto& g) {
             // Each of these places is valid by itself. Together with hole 0 they make seven
             // flowers on a layout of six holes, so only the count can refuse them.
             for (int hole = 1; hole <= 6; ++hole) g.Chara->Flowers.TryAdd(hole, Bloom(1));
         },
         false},
        {"an unknown variation", [](auto& g) { g.Chara->Flowers.Set(0, Bloom(9)); }, false},
        {"stem length 0", [](auto& g) { g.Chara->Flowers.Set(0, Bloom(1, StemLength(0))); }, false},
        {"stem length 4", [](auto& g) { g.Chara->Flowers.Set(0, Bloom(1, StemLength(4))); }, false},
        {"a growing plant", [](auto& g) { g.Chara->Flowers.Set(0, Save::GrowthData::Create(1, DateTime(), 0)); }, false},
        {"eleven letters", [&](auto& g) { g.Chara->Name = tenLetters + "a"; }, false},
        {"a line break", [](auto& g) { g.Chara->Name = "Mo\nmo"; }, false},
        {"a delete character", [](auto& g) { g.Chara->Name = "Mo\x7fmo"; }, false},
        {"broken UTF-8", [](auto& g) { g.Chara->Name = "Mo\xff"; }, false},
        {"three wrapping ids", [](auto& g) { g.Wrapping = {-1, -1, kBackgroundId}; }, false},
        {"a wrapping in another slot", [](auto& g) { g.Wrapping = {kPartsId, -1, -1, kBackgroundId}; }, false},
        {"an unknown wrapping", [](auto& g) { g.Wrapping = {5, -1, -1, kBackgroundId}; }, false},
    };
    for (const Case& c : cases) {
        auto gift = Gift(Now().AddDays(-1));
        c.change(*gift);
        EXPECT_EQ(PresentChecker::IsValidRecord(*gift), c.valid) << c.what;
        // Valid rows stop here; their way through a token is covered by the tests above.
        if (c.valid) continue;
        std::shared_ptr<Save::ShareData> read;
        const std::string token = TokenOf(gift);
        // A record that cannot be written at all has no token, and then IsValidRecord above is the
        // whole check.
        if (!token.empty()) EXPECT_EQ(PresentChecker::Check(token, read), Result::LoadFailed) << c.what;
    }
}

TEST_F(GiftTest, AGiftCopiesTheCreaturesFlowersAsPlantedAndTheSendersBloomsCountAsPlantedToo) {
    auto own = Save::PersonalData::Create(5, 0);
    auto bloom = Bloom(1);
    // Starts as something other than planted, so that the change made by Create can be seen both
    // in the gift and in the sender's own flower.
    bloom->GrowthedType = Save::GrowthType::FromSeed;
    own->Flowers.TryAdd(0, bloom);
    // A plant that is still growing would be refused by the receiver, so Create has to turn it
    // into a finished flower. Its variation 3 and watering day 42 are markers that must survive
    // this.
    auto growing = Save::GrowthData::Create(3, DateTime(), 0);
    growing->WateredDate = 42;
    own->Flowers.TryAdd(2, growing);

    const auto first = GiftFactory::Create(own, {-1, -1, -1, kBackgroundId}, true);
    const auto second = GiftFactory::Create(own, {}, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Version, 24);
    EXPECT_EQ(first->ShareTime, Now());
    EXPECT_TRUE(first->IsReverse);
    // Two gifts of the same creature need different ids, or receiving the first would make the
    // second count as already received.
    EXPECT_NE(first->Chara->presentId, second->Chara->presentId);
    EXPECT_EQ(first->Chara->CharaId, 5);
    // A creature without a name of its own travels under the localised name of its kind.
    EXPECT_EQ(first->Chara->Name, Localizer::Get(HedgehogOds::GetData(5)->Name()));
    // The earliest time stands for not yet received; it is the value that is written as a single
    // zero byte.
    EXPECT_EQ(first->Chara->RecieveTime, DateTime::MinValue());
    EXPECT_TRUE(PresentChecker::IsValidRecord(*first));

    std::shared_ptr<Save::FlowerData> given, grown;
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(*first->Chara->Flowers.Find(0), given));
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(*first->Chara->Flowers.Find(2), grown));
    // The gift holds a copy, although the sender's flower is changed as well.
    EXPECT_NE(given.get(), bloom.get());
    EXPECT_EQ(given->GrowthedType, Save::GrowthType::Planted);
    EXPECT_EQ(bloom->GrowthedType, Save::GrowthType::Planted);
    EXPECT_EQ(grown->FlowerId, 3);
    EXPECT_EQ(grown->GrowthedType, Save::GrowthType::Planted);
    EXPECT_EQ(grown->WateredDate, 42);
    EXPECT_EQ(grown->CreatedDate, TimeUtil::GetDateCount(5, true));
    // The gift's flowers are its own: changing them leaves the sender's.
    given->FlowerId = 2;
    EXPECT_EQ(bloom->FlowerId, 1);
}

TEST_F(GiftTest, TheReCollouredCreatureTravelsAsThePlayersPattern) {
    // Kind -1 means something only together with the player's own pattern, and the checker refuses
    // it in a gift. Create puts the pattern id in its place, and the parts of this pattern have
    // rows in the tables.
    Save()->ChangeMixPattern(KnownPattern(), false);
    const auto gift = GiftFactory::Create(Save::PersonalData::Create(-1, 0), {}, false);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Chara->CharaId, KnownPattern());
    EXPECT_TRUE(gift->Chara->IsMix());
    EXPECT_TRUE(PresentChecker::IsValidRecord(*gift));
}

TEST_F(GiftTest, AReceivedCreaturesBloomsStartTodayAndItsReceiveTimeIsNow) {
    auto gift = Gift(Now().AddDays(-1));
    auto growing = Save::GrowthData::Create(1, DateTime(), 0);
    gift->Chara->Flowers.TryAdd(1, growing);
    // Holds on to the flower as it was sent, since the slot in the creature points elsewhere after
    // Recieve.
    const auto sent = *gift->Chara->Flowers.Find(0);
    GiftFactory::Recieve(*gift->Chara);
    std::shared_ptr<Save::FlowerData> flower;
    ASSERT_TRUE(Save::FlowerData::IsFlowerData(*gift->Chara->Flowers.Find(0), flower));
    EXPECT_EQ(flower->CreatedDate, TimeUtil::GetDateCount(true));
    EXPECT_EQ(flower->FlowerId, 1);
    // A plant that is still growing stays the very same object with its own dates.
    EXPECT_EQ(*gift->Chara->Flowers.Find(1), growing);
    // The old flower keeps day 3, so Recieve has put a copy in its place and left alone a record
    // that others may still share.
    EXPECT_EQ(std::dynamic_pointer_cast<Save::FlowerData>(sent)->CreatedDate, 3);
    EXPECT_EQ(gift->Chara->RecieveTime, Now());
}

TEST_F(GiftTest, KeysComeFromTheAssetAndSettingsMayReplaceThemButNotWithTheWrongSize) {
    SecretConst::Reset();
    // An array of two 16-byte binaries, the IV first and the key second. The values count up from
    // 0 and from 0x20, so swapped fields would show.
    const std::vector<std::uint8_t> asset = [] {
        std::vector<std::uint8_t> bytes{0x92, 0xc4, 0x10};
        for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
        bytes.insert(bytes.end(), {0xc4, 0x10});
        for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<std::uint8_t>(0x20 + i));
        return bytes;
    }();
    const auto values = SecretConst::Read(asset);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->iv, Block(0x00));
    EXPECT_EQ(values->key, Block(0x20));
    std::vector<std::uint8_t> shortKey(asset.begin(), asset.end() - 1);
    // Byte 20 is the length of the second binary: one byte for the array, two for the first
    // header, sixteen of IV and one more for the type. With 15 there and one byte cut off the data
    // is still well formed, so it is the size of the key that is refused and not a broken end.
    shortKey[20] = 0x0f;
    EXPECT_FALSE(SecretConst::Read(shortKey).has_value());
    EXPECT_FALSE(SecretConst::Read(std::vector<std::uint8_t>{0xc0}).has_value());

    auto previous = MasterAssetSource::GetAsset("data");
    // From here on the source knows only the key asset.
    MasterAssetSource::SetAssetSource([asset](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        if (name == SecretConst::AssetName) return asset;
        return std::nullopt;
    });
    // The steps depend on each other: the temporary stream closes at the end of its statement, so
    // the text is on disk before the settings reload, and SecretConst then forgets its values and
    // reads them again.
    auto writeSettings = [&](const std::string& text) {
        std::ofstream(folder / "settings.json") << text;
        GameSettings::Reload();
        SecretConst::Reset();
    };
    writeSettings("{}");
    ASSERT_NE(SecretConst::InitialAesKey(), nullptr);
    EXPECT_EQ(*SecretConst::InitialAesKey(), Block(0x20));
    const std::string key = engine::Base64::Encode(Block(0x40));
    // Only the key is replaced, and the IV still comes from the asset, so the two settings work
    // independently.
    writeSettings(R"({"secret.giftAesKey": ")" + key + R"("})");
    EXPECT_EQ(*SecretConst::InitialAesKey(), Block(0x40));
    EXPECT_EQ(*SecretConst::InitialAesIV(), Block(0x00));
    // Four Base64 characters hold three bytes where sixteen are needed. A setting of the wrong
    // size does not fall back to the asset: it takes the key away too, and no link can be made.
    writeSettings(R"({"secret.giftAesIv": "AAEC"})");
    EXPECT_EQ(SecretConst::InitialAesKey(), nullptr);
    EXPECT_TRUE(PresentChecker::GetShareUrl(Gift(Now().AddDays(-1))).empty());
    // Clears the loaded settings, which would otherwise still hold the bad IV after this test.
    writeSettings("{}");
}

}  // namespace
}  // namespace LocalApplication::gift_test
