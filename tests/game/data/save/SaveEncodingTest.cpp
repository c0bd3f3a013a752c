/*
 * Pins the bytes of a save and what the reader does with damaged or unusual ones. Pack and Unpack
 * deal with single records, SerializePayload with the bare MessagePack of a whole save, and
 * Serialize with the file form around it. Polymorphic records are two-element arrays of a key and
 * a body, written 92 in the hex strings. The reader forgives unlisted keys and records of another
 * length, but it must answer broken structure with CodecError.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/device/TimeZone.h"

using namespace SaveTest;
using engine::CodecError;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// The date and support number are fixed so that two calls give equal bytes, which the comparisons
// below rely on.
std::shared_ptr<SaveDataCore> NewGame() {
    return SaveData::Create(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), 4242);
}

std::vector<std::uint8_t> NewGameFile() { return SaveCodec::Serialize<ISaveData>(NewGame()); }

}  // namespace

TEST(SaveEncoding, RecordsAndUnionsTakeTheDocumentedBytes) {
    // 92 01 is the union with key 1, 93 the record of three fields: cd 03 e9 is 1001, 03 the count
    // and c3 the true of a new item.
    EXPECT_EQ(Pack<std::shared_ptr<IItemData>>(ItemData::Create(1001, 3)), HexBytes("92 01 93 cd 03 e9 03 c3"));
    EXPECT_EQ(Pack<std::shared_ptr<ICharaHash>>(std::make_shared<CharaHashCore>(5)), HexBytes("92 00 91 05"));
    const auto payload = SaveCodec::SerializePayload<ISaveData>(NewGame());
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin(), payload.begin() + 5), HexBytes("92 01 dc 00 18"));
    // A class outside the union is written as nil.
    struct OtherSave final : SaveData {};
    EXPECT_EQ(Pack<std::shared_ptr<ISaveData>>(std::make_shared<OtherSave>()), HexBytes("c0"));
}

TEST(SaveEncoding, DateTimesAreTheirBinaryForm) {
    EXPECT_EQ(Pack(DateTime()), HexBytes("00"));
    const DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The top two bits hold the kind and the rest the ticks; bit 62 marks UTC. The value is too
    // large for a shorter form, hence the cf of a 64-bit unsigned integer.
    const auto bits = static_cast<std::uint64_t>(utc.Ticks()) | (1ull << 62);
    engine::MsgPackWriter expected;
    expected.WriteUInt(bits);
    EXPECT_EQ(Pack(utc), expected.Bytes());
    EXPECT_EQ(Pack(utc)[0], 0xcf);

    // A local time keeps its instant when the zone changes.
    engine::TimeZone::SetLocal(engine::TimeZone::Find("Asia/Tokyo"));
    const auto written = Pack(DateTime(2024, 3, 1, 9, 0, 0, DateTimeKind::Local));
    // A local time sets the top bit, so it is negative as a signed number and is written as d3.
    EXPECT_EQ(written[0], 0xd3);
    engine::TimeZone::SetLocal(engine::TimeZone::Find("Europe/Berlin"));
    const auto read = Unpack<DateTime>(written);
    // The zone is global, so it has to be put back for the tests that follow.
    engine::TimeZone::SetLocal(nullptr);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    // 09:00 in Tokyo is 00:00 UTC, which is 01:00 in Berlin on 1 March.
    EXPECT_EQ(read, DateTime(2024, 3, 1, 1, 0, 0, DateTimeKind::Local));

    EXPECT_THROW(Unpack<DateTime>(HexBytes("a1 30")), CodecError);  // only the integer form
}

TEST(SaveEncoding, GuidsAreSixteenRawBytes) {
    const auto guid = *engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const auto bytes = Pack(guid);
    // c4 10 announces 16 bytes. The first three groups are stored in little-endian order, so
    // 00112233 becomes 33 22 11 00, and the last eight bytes stand as printed.
    EXPECT_EQ(bytes, HexBytes("c4 10 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff"));
    EXPECT_EQ(Unpack<engine::Guid>(bytes).ToString(), guid.ToString());
    // Nil, 15 bytes and 17 bytes: only the exact length is accepted.
    for (const auto* bad : {"c0", "c4 0f 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                            "c4 11 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"})
        EXPECT_THROW(Unpack<engine::Guid>(HexBytes(bad)), CodecError) << bad;
}

TEST(SaveEncoding, NewGameRereadsToTheSameBytes) {
    const auto first = NewGameFile();
    const auto read = Decode<ISaveData>(first);
    ASSERT_TRUE(std::dynamic_pointer_cast<SaveDataCore>(read));
    // Comparing bytes covers every field that is written, without naming them one by one.
    EXPECT_EQ(SaveCodec::Serialize(read), first);

    const auto game = std::dynamic_pointer_cast<SaveDataCore>(read);
    EXPECT_EQ(game->Silver, 40);
    EXPECT_EQ(game->Gold, 0);
    EXPECT_EQ(game->Rooms.size(), 1u);
    EXPECT_TRUE(game->FieldData.empty() && game->Item.empty() && game->CharaData.empty());
    EXPECT_EQ(game->DishCount, 1);
    EXPECT_EQ(game->FreeAlbumCapacity, 18);
    EXPECT_EQ(game->MixHedgehogPattern, -1);
    EXPECT_EQ(game->LuckyFlower->LuckyFlower, -1);
    EXPECT_EQ(game->LuckyFlower->State(), LuckyFlowerState::Unconfirmed);
    EXPECT_EQ(game->DailyData->date, -1);
    EXPECT_EQ(game->DailyData->adTicketData->intervalTime, GameConst::AdTicketIntervalTime());
    EXPECT_EQ(game->SupportNumber, 4242u);
}

TEST(SaveEncoding, PlainMessagePackIsReadLikeAnEnvelope) {
    const auto payload = SaveCodec::SerializePayload<ISaveData>(NewGame());
    // Decode takes the payload without its envelope, and writing it again puts the envelope back.
    EXPECT_EQ(SaveCodec::Serialize(Decode<ISaveData>(payload)), NewGameFile());
}

TEST(SaveEncoding, EveryTruncationOfAFileFailsCleanly) {
    const auto file = NewGameFile();
    // The loop starts with the empty file. The payload loop below starts at 1 because an empty
    // payload would be the same input.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Decode<ISaveData>(cut), CodecError) << n;
    }
    const auto payload = SaveCodec::SerializePayload<ISaveData>(NewGame());
    for (std::size_t n = 1; n < payload.size(); ++n) {
        const std::vector<std::uint8_t> cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Decode<ISaveData>(cut), CodecError) << n;
    }
}

TEST(SaveEncoding, UnionsOfAnotherSizeAreErrors) {
    // A union must have exactly two elements. One and three are tried, and the error names the
    // type that was expected.
    for (const auto* hex : {"91 04", "93 04 90 00"}) {
        try {
            Unpack<std::shared_ptr<IAdRemainingData>>(HexBytes(hex));
            // Reached only if nothing was thrown. The try block is used because the message is
            // checked too, not just the exception type.
            ADD_FAILURE() << hex;
        } catch (const CodecError& e) {
            EXPECT_STREQ(e.what(), "Invalid Union data was detected. Type:global::LocalApplication.Save.IAdRemainingData");
        }
    }
    try {
        Unpack<std::shared_ptr<LocalApplication::IFlowerData>>(HexBytes("91 01"));
        ADD_FAILURE();
    } catch (const CodecError& e) {
        EXPECT_STREQ(e.what(), "Invalid Union data was detected. Type:global::LocalApplication.IFlowerData");
    }
}

TEST(SaveEncoding, UnlistedUnionKeysReadAsNull) {
    // Key 7 is not listed for the root, so its body is skipped and the result is null, not an
    // error.
    EXPECT_EQ(Decode<ISaveData>(HexBytes("92 07 92 01 02")), nullptr);
    // An item list drops the unreadable item and keeps the others in order.
    const auto items = Unpack<std::vector<std::shared_ptr<ItemData>>>(
        HexBytes("93 92 01 93 01 01 c3 92 09 93 02 02 c3 92 01 93 03 03 c2"));
    // The middle item has the unlisted key 9. Its body must still be skipped in full, or the third
    // item would be read from the wrong place.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemId, 1);
    EXPECT_EQ(items[1]->ItemId, 3);
    // A play-slot list keeps an empty place instead.
    const auto slots = Unpack<std::vector<std::shared_ptr<PlayingData>>>(HexBytes("92 c0 92 05 92 c0 00"));
    // The first slot is nil and the second has the unlisted key 5; both keep their place, because
    // dropping them would shift later slots.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[1], nullptr);
}

TEST(SaveEncoding, RecordArraysMayBeShorterOrLonger) {
    // The record has one element, so the fields after the id keep their defaults.
    const auto shortItem = Unpack<std::shared_ptr<IItemData>>(HexBytes("92 01 91 05"));
    const auto item = std::dynamic_pointer_cast<ItemDataCore>(shortItem);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ItemId, 5);
    EXPECT_EQ(item->Count, 0);
    EXPECT_FALSE(item->IsNew);
    const auto longItem = Unpack<std::vector<std::shared_ptr<ItemData>>>(
        HexBytes("92 92 01 95 05 02 c3 92 81 01 02 c0 a1 78 92 01 93 06 01 c2"));
    // The first item has five elements: after its three fields come a nested array and a string.
    // Reading item 6 correctly shows that both extras were skipped whole.
    ASSERT_EQ(longItem.size(), 2u);
    EXPECT_EQ(longItem[0]->Count, 2);
    EXPECT_EQ(longItem[1]->ItemId, 6);
}

TEST(SaveEncoding, EmptyKeysAndMissingConvertedListsMakeTheFileUnreadable) {
    using Blossomed = std::shared_ptr<IBlossomedData>;
    // Each entry pairs the hex with the type to read it as, since the template argument differs
    // from case to case.
    const std::vector<std::pair<std::string, std::function<void(const std::vector<std::uint8_t>&)>>> cases = {
        // a creature map with a nil key, and with a key of an unlisted type
        {"81 c0 c0", [](const auto& b) { Unpack<CharaDataMap>(b); }},
        {"81 92 03 91 01 c0", [](const auto& b) { Unpack<CharaDataMap>(b); }},
        // the same key twice
        {"82 01 02 01 03", [](const auto& b) { Unpack<OrderedMap<int, int>>(b); }},
        // nil in place of a converted list, and of one goods place's slots
        {"c0", [](const auto& b) { Unpack<std::vector<std::shared_ptr<RoomData>>>(b); }},
        {"81 01 c0", [](const auto& b) { Unpack<OrderedMap<int, std::vector<std::shared_ptr<PlayingData>>>>(b); }},
        // a colour key that is nil; a nil locked-colour list
        {"92 00 94 81 c0 01 c0 90 c2", [](const auto& b) { Unpack<Blossomed>(b); }},
        {"92 00 94 80 c0 c0 c2", [](const auto& b) { Unpack<Blossomed>(b); }},
        // a daily record without its advert allowance
        {"92 04 99 00 04 c0 92 00 92 04 00 c2 c2 01 c2 c2", [](const auto& b) { Unpack<std::shared_ptr<DailyData>>(b); }},
    };
    for (const auto& [hex, read] : cases) EXPECT_THROW(read(HexBytes(hex)), CodecError) << hex;

    // A nil creature record or locked colour stays as an empty value.
    const auto creatures = Unpack<CharaDataMap>(HexBytes("81 92 00 91 01 c0"));
    ASSERT_EQ(creatures.size(), 1u);
    // A nil value under a valid key keeps its entry; a nil key, as in the first case above, is an
    // error.
    EXPECT_EQ(creatures.begin()->second, nullptr);
    const auto blossomed = std::dynamic_pointer_cast<BlossomedData>(
        Unpack<Blossomed>(HexBytes("92 00 94 80 c0 93 c0 92 00 92 01 c2 92 00 92 01 c2 c2")));
    ASSERT_TRUE(blossomed);
    // Three stored colours give two codes: nil becomes 0, and colour 1, stored twice, is kept
    // once.
    EXPECT_EQ(blossomed->LockingColors, (std::vector<std::uint16_t>{0, 1}));
}

TEST(SaveEncoding, AbsurdCountsAndDeepNestingAreRejected) {
    // dd and df open an array and a map claiming 2147483647 entries with no data behind them. The
    // reader has to fail with CodecError and must not trust the count.
    for (const auto* hex : {"92 01 dd 7f ff ff ff", "92 01 dc 00 18 00 00 00 00 df 7f ff ff ff"})
        EXPECT_THROW(Decode<ISaveData>(HexBytes(hex)), CodecError) << hex;

    // Deep nesting inside an element that the record skips.
    std::vector<std::uint8_t> deep = HexBytes("92 01 92 01 94 01 01 c3");
    deep.insert(deep.end(), 5000, 0x91);
    deep.push_back(0x00);
    EXPECT_THROW(Unpack<std::shared_ptr<IItemData>>(deep), CodecError);
}

TEST(SaveEncoding, GiftRecordsAreCappedAt64KiB) {
    auto gift = std::make_shared<ShareDataCore>();
    // Each value of 1000 takes three bytes, so the list alone needs 120000 bytes, well over 65536.
    // The same file passes under the save limit, so the limit given by the caller is what decides.
    gift->Wrapping.assign(40000, 1000);
    const auto file = SaveCodec::Serialize<IShareData>(gift);
    EXPECT_THROW(SaveCodec::Deserialize<IShareData>(file, SaveCodec::MaxGiftPayload), CodecError);
    EXPECT_TRUE(SaveCodec::Deserialize<IShareData>(file, SaveCodec::MaxSavePayload));
}
