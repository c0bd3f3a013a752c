/*
 * Puts save records through both of their forms, the binary file and JSON, and checks that nothing
 * changes on the way. A JSON fixture becomes a record, the record becomes bytes, and the decoded
 * bytes must give the same bytes and the same JSON again. The other tests pin down what such a
 * round trip can't show by itself: which class a decoded union member gets, the order of map
 * entries, what JSON input is refused, and how text that is not UTF-8 is written.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"

using namespace SaveTest;

namespace {

// Compares bytes with bytes and JSON with JSON, so the record classes need no comparison of their
// own. ASSERT_TRUE returns from this helper only, so after a null record the calling test still
// goes on to its next fixture.
template <class IBase>
void ExpectRoundTrip(const std::string& fixture) {
    const auto json = Fixture(fixture);
    const auto record = SaveJson::FromJson<IBase>(json);
    ASSERT_TRUE(record) << fixture;
    const auto file = SaveCodec::Serialize(record);
    const auto read = Decode<IBase>(file);
    EXPECT_EQ(SaveCodec::Serialize(read), file) << fixture;
    EXPECT_EQ(SaveJson::ToJson(read), json) << fixture;
}

}  // namespace

TEST(SaveRoundTrip, EveryRecordClassAndUnionMemberSurvives) {
    ExpectRoundTrip<ISaveData>("full_save.json");
    ExpectRoundTrip<IAlbumData>("album.json");
    ExpectRoundTrip<ISaveData>("old_save.json");
}

TEST(SaveRoundTrip, MapsKeepFileOrderAndHoleRecordsKeepTheirVersion) {
    const auto save = std::dynamic_pointer_cast<SaveDataCore>(
        Decode<ISaveData>(SaveCodec::Serialize(SaveJson::FromJson<ISaveData>(Fixture("full_save.json")))));
    ASSERT_TRUE(save);
    std::vector<std::uint32_t> keys;
    for (const auto& [key, _] : save->CharaData) keys.push_back(key->dataId);
    // The order 0, 5, 2, 9 is not ascending, so a map that sorted its keys while reading or
    // writing would fail here.
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{0, 5, 2, 9}));
    // The key is a new object, so the lookup succeeds only if keys are compared by their content
    // and not by pointer.
    EXPECT_TRUE(save->CharaData.Find(std::make_shared<CharaHashCore>(2)));

    const auto own = std::dynamic_pointer_cast<PersonalDataCore>(*save->CharaData.Find(std::make_shared<CharaHashCore>(0)));
    ASSERT_TRUE(own);
    EXPECT_TRUE(std::dynamic_pointer_cast<FlowerDataCore>(*own->Flowers.Find(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<GrowthDataCore>(*own->Flowers.Find(1)));
    // Records of an older version stay instances of their OldData class; decoding does not turn
    // them into the current one.
    EXPECT_TRUE(std::dynamic_pointer_cast<OldData::FlowerData0>(*own->Flowers.Find(2)));
    EXPECT_TRUE(std::dynamic_pointer_cast<OldData::GrowthData0>(*own->Flowers.Find(-1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<PresentDataCore>(*save->CharaData.Find(std::make_shared<CharaHashCore>(5))));
    EXPECT_TRUE(std::dynamic_pointer_cast<RareCharaDataCore>(*save->CharaData.Find(std::make_shared<CharaHashCore>(2))));

    EXPECT_EQ(save->PlayingData.Find(10)->size(), 3u);
    // The null entry at index 1 keeps its place and counts towards the three, so the entry behind
    // it does not move up.
    EXPECT_EQ(save->PlayingData.Find(10)->at(1), nullptr);
    EXPECT_EQ(save->BlossomedData.Find(21)->get()->BlossomedCount.Keys(), (std::vector<std::uint16_t>{0x001, 0x102}));
    EXPECT_EQ(save->DailyData->adTicketData->intervalTime, GameConst::AdTicketIntervalTime());
    EXPECT_TRUE(std::dynamic_pointer_cast<EventShareData>(save->ShareHistories.at(0)));
}

TEST(SaveRoundTrip, GiftKeyDecidesBetweenGiftAndEventGift) {
    auto event = std::make_shared<EventShareData>();
    event->Version = 2;
    event->LimitDate = 20240131;
    const auto payload = SaveCodec::SerializePayload<IShareData>(event);
    // 0x64 is the one-byte MessagePack form of 100, and 0x00 that of 0. Overwriting this byte
    // therefore changes the key without shifting the bytes after it.
    ASSERT_EQ(payload[1], 0x64);
    const auto read = std::dynamic_pointer_cast<EventShareData>(SaveCodec::DeserializePayload<IShareData>(payload));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LimitDate, 20240131);

    auto asGift = payload;
    asGift[1] = 0x00;
    const auto gift = std::dynamic_pointer_cast<ShareDataCore>(SaveCodec::DeserializePayload<IShareData>(asGift));
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Version, 2);
    // 20240131 does not fit in 16 bits, so MessagePack stores it as a type byte and four value
    // bytes. Those are the five bytes missing once the record has been read as a plain gift.
    EXPECT_EQ(SaveCodec::SerializePayload<IShareData>(gift).size(), payload.size() - 5);  // no sixth element
}

TEST(SaveRoundTrip, JsonNamesUnknownRecordsAndMembers) {
    // Here the record name is refused because it does not belong under ISaveData; in the next call
    // the name fits, and the member Photos is refused instead of being skipped.
    EXPECT_THROW(SaveJson::FromJson<ISaveData>(Json::parse(R"({"$type": "AlbumDataCore"})")), engine::CodecError);
    EXPECT_THROW(SaveJson::FromJson<IAlbumData>(Json::parse(R"({"$type": "AlbumDataCore", "Photos": {}})")),
                 engine::CodecError);
}

TEST(SaveRoundTrip, TextsThatAreNotUtf8AreEscapedAndReadBackToTheSameBytes) {
    struct Case {
        std::string bytes;
        Json json;
    };
    // One invalid sequence switches the whole text to the escaped form. Valid characters stay
    // readable there, but "%" itself has to become %25, or reading back would take it for the
    // start of an escape.
    const Case cases[] = {
        {"ポメ 100%", Json("ポメ 100%")},  // UTF-8 stays as it is, "%" too
        {"\xef\xbf\xbd", Json("\xef\xbf\xbd")},  // a real U+FFFD is UTF-8
        {std::string("a\xff", 2), Json::parse(R"({"$escaped": "a%FF"})")},
        {std::string("%\xc0\x80", 3), Json::parse(R"({"$escaped": "%25%C0%80"})")},     // overlong NUL
        {std::string("\xed\xa0\x80z", 4), Json::parse(R"({"$escaped": "%ED%A0%80z"})")},  // a surrogate
        {std::string("\xe3\x83", 2), Json::parse(R"({"$escaped": "%E3%83"})")},          // cut short
        {std::string("ポ\xf4\x90\x80\x80", 7), Json::parse(R"({"$escaped": "ポ%F4%90%80%80"})")},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.dump());
        const Json json = Format<std::optional<std::string>>::ToJson(c.bytes);
        EXPECT_EQ(json, c.json);
        // The JSON library throws when it dumps a string that is not valid UTF-8, so this shows
        // that the escaped value can be written to a file.
        EXPECT_NO_THROW(json.dump());
        std::optional<std::string> back;
        Format<std::optional<std::string>>::FromJson(json, back);
        EXPECT_EQ(back, c.bytes);
    }
    // In order: a character that is no hex digit, an escape cut off after one digit, a value that
    // is not text, and a second member beside $escaped.
    for (const char* bad : {R"({"$escaped": "%G0"})", R"({"$escaped": "%F"})", R"({"$escaped": 1})",
                            R"({"$escaped": "a", "b": 1})"}) {
        std::optional<std::string> value;
        EXPECT_THROW(Format<std::optional<std::string>>::FromJson(Json::parse(bad), value), engine::CodecError) << bad;
    }
}
