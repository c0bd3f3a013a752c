// The layout and room-settings assets as the game reads them: what the
// compiler writes reads back field for field, damaged bytes are refused, and
// the built assets of our own content load.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/data/master/MasterAssetSource.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/layouts/RoomSettings.h"
#include "tools/gardens/GardenSources.h"
#include "tools/gardens/LayoutJson.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

// The valid source that the tests start from. It is parsed anew on each call, so a test can change
// its own copy freely.
json SmallLayout() {
    return json::parse(R"({
      "dataList": [{"spriteId": 3, "speed": [0.5, 0], "defaultPos": [1, 2], "order": -200}],
      "navMesh": {"areaMask": 8, "polygons": [{"vertices": [[0, 0, 0], [2, 0, 0], [2, 0, 2]]}]},
      "placeDataList": [{"position": [1, 0, 0.5], "placeType": "table", "rightIndex": -1, "underIndex": 0,
                         "canPlacePlanter": true, "sortingOrder": 95}],
      "backAtlas": "GardenBack", "partsAtlas": "GardenParts",
      "fieldsPos": [0, 0, 1], "entryPos": [1.5, 0, 0.2], "fencePos": [0, 0, 2], "edgePos": [0, 0, -1],
      "spaceCharaPos": [-1, 0, 0.5],
      "cameraBounds": {"center": [0, 0, 1], "size": [4, 0, 4]},
      "adTicketPositions": [[1, 0, 1]],
      "miviPositions": [{"position": [1, 0, 0.4], "animeId": 2, "sortingOrder": 96}],
      "garunoPositions": [],
      "fieldOffsets": [[-1, 0, 0]]
    })");
}

// Reads a source that is expected to be valid. The first error is looked up only when the check
// fails, so calling front on the empty list does not happen on success.
BackgroundItem Parsed(const json& source) {
    BackgroundItem item;
    std::vector<std::string> errors;
    LayoutJson::Read(source, item, "Garden_Test", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return item;
}

// Without the expansion the id plays no part. With it the name ends in two digits, padded with a
// zero, and 1003 gives 03 just as 3 would be written.
TEST(LayoutAssetTest, AssetNamesFollowTheExpansionAndTheBackgroundId) {
    const std::tuple<bool, int, const char*> cases[] = {
        {false, 7, "Garden_Init"}, {true, 0, "Garden_00"}, {true, 7, "Garden_07"}, {true, 12, "Garden_12"},
        {true, 1003, "Garden_03"}};
    for (const auto& [expanded, id, name] : cases) EXPECT_EQ(BackgroundItem::AssetName(expanded, id), name) << id;
}

TEST(LayoutAssetTest, CompiledLayoutReadsBackFieldForField) {
    // The whole way is taken here: JSON into an item, the item into bytes, and the bytes into a
    // second item, which alone is examined below.
    const auto bytes = LayoutJson::Pack(Parsed(SmallLayout()));
    std::string error;
    const auto item = BackgroundItem::Read(bytes, error);
    ASSERT_TRUE(item.has_value()) << error;
    ASSERT_EQ(item->ParallaxList().size(), 1u);
    // The source holds the number 3, while the item hands out a two-digit string.
    EXPECT_EQ(item->ParallaxList()[0].SpriteId(), "03");
    EXPECT_EQ(item->ParallaxList()[0].Speed(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(item->ParallaxList()[0].Order(), -200);
    EXPECT_EQ(item->NavMesh().areaMask, 8);
    EXPECT_EQ(item->NavMesh().polygons.at(0).vertices.at(2), engine::Vector3(2, 0, 2));
    const auto& place = item->PlaceDataList().at(0);
    EXPECT_EQ(place.placeType, PlaceType(PlaceType::Table));
    EXPECT_EQ(place.underIndex, 0);
    EXPECT_TRUE(place.canPlacePlanter);
    EXPECT_EQ(item->PartsAtlas(), "GardenParts");
    EXPECT_EQ(item->EntryPos(), engine::Vector3(1.5f, 0, 0.2f));
    // The source gives centre and size, so the lower corner is the centre less half the size: 0 -
    // 2 on x and 1 - 2 on z.
    EXPECT_EQ(item->CameraBounds().min(), engine::Vector3(-2, 0, -1));
    EXPECT_EQ(item->MiviPositions().at(0).animeId, 2);
    EXPECT_TRUE(item->GarunoPositions().empty());
    // In from the right end of the front edge: (4 / 2 - 1, 0, -1 + 0.5).
    EXPECT_EQ(item->FavoriteSpacePosition(item->CameraBounds().size().x), engine::Vector3(1, 0, -0.5f));
}

TEST(LayoutAssetTest, DamagedOrIncompleteAssetsAreRefused) {
    const auto bytes = LayoutJson::Pack(Parsed(SmallLayout()));
    std::string error;
    // Cuts at nothing, one byte, half and all but the last byte. Even a single missing byte must
    // give no item instead of a partly filled one.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_FALSE(BackgroundItem::Read(std::span(bytes).first(cut), error).has_value()) << cut;
    }
    auto longer = bytes;
    // A complete record followed by one more byte is refused as well, with an error of its own, so
    // a record has to end exactly where the bytes end.
    longer.push_back(0xC0);
    EXPECT_FALSE(BackgroundItem::Read(longer, error).has_value());
    EXPECT_EQ(error, "bytes after the record");

    json without = SmallLayout();
    without.erase("garunoPositions");
    // Well-formed bytes of the other asset type must not pass for a layout.
    EXPECT_FALSE(BackgroundItem::Read(LayoutJson::Pack(RoomSettings()), error).has_value());
    // A source may leave a column out, but the compiler always writes it.
    EXPECT_TRUE(BackgroundItem::Read(LayoutJson::Pack(Parsed(without)), error).has_value()) << error;
}

TEST(LayoutAssetTest, SourcesWithUnknownColumnsOrWrongFormsAreNamed) {
    // Each entry damages one thing in a valid source and gives the message expected for it. The
    // message carries the full path to the column, with the index inside lists, so the author of a
    // source can find the place. The third adds a misspelt column beside the correct one, which
    // shows that unknown names are reported and not skipped.
    const std::pair<std::function<void(json&)>, const char*> cases[] = {
        {[](json& s) { s["entryPos"] = json::array({1, 2}); }, "Garden_Test.entryPos: not a list of 3 coordinates"},
        {[](json& s) { s["placeDataList"][0]["placeType"] = "roof"; },
         "Garden_Test.placeDataList[0].placeType: not \"wall\", \"floor\" or \"table\""},
        {[](json& s) { s["navMesh"]["polygon"] = json::array(); }, "Garden_Test.navMesh: no column \"polygon\""},
        {[](json& s) { s["cameraBounds"].erase("size"); }, "Garden_Test.cameraBounds: not a box"},
    };
    for (const auto& [breakIt, message] : cases) {
        // A fresh copy for each case, so the damage from one does not show up in the next.
        json source = SmallLayout();
        breakIt(source);
        BackgroundItem item;
        std::vector<std::string> errors;
        LayoutJson::Read(source, item, "Garden_Test", errors);
        // Stops the test here when nothing was reported, because the next line reads the first
        // error.
        ASSERT_FALSE(errors.empty()) << message;
        EXPECT_NE(errors.front().find(message), std::string::npos) << errors.front();
    }
}

TEST(LayoutAssetTest, RoomSettingsGiveTheOriginOutsideTheirFamilies) {
    // One entry is written, so 0 is the sole valid index, and the settings pass through bytes
    // before they are queried.
    RoomSettings settings;
    std::vector<std::string> errors;
    LayoutJson::Read(json::parse(R"({"dataList": [{"dishPosition": [1, 0, 2], "charaPosition": [3, 0, 4]}]})"),
                     settings, "RoomSettings", errors);
    ASSERT_TRUE(errors.empty());
    std::string error;
    const auto read = RoomSettings::Read(LayoutJson::Pack(settings), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->GetDishPosition(0), engine::Vector3(1, 0, 2));
    EXPECT_EQ(read->GetCharaPosition(0), engine::Vector3(3, 0, 4));
    // The nines differ from both the stored entry and the origin, so any write by a failed
    // TryGetData would show. It has to return false and leave the caller's value alone, whereas
    // the direct getter answers the origin for an index outside the list.
    RoomSettings::RoomData data{{9, 9, 9}, {9, 9, 9}};
    EXPECT_FALSE(read->TryGetData(1, data));
    EXPECT_FALSE(read->TryGetData(-1, data));
    EXPECT_EQ(data.dishPosition, engine::Vector3(9, 9, 9));
    EXPECT_EQ(read->GetCharaPosition(5), engine::Vector3());
}

TEST(LayoutAssetTest, BuiltAssetsOfOurContentLoad) {
    // Drops any asset source set by an earlier test before the shared settings are first asked for
    // here.
    MasterAssetSource::ResetAssetSource();
    const auto& settings = RoomSettings::instance();
    EXPECT_GE(settings.DataList().size(), 3u);
    // The origin is also the answer for a missing entry, so a different position proves that entry
    // 2 was really read.
    EXPECT_NE(settings.GetCharaPosition(2), engine::Vector3());

    std::vector<std::string> errors;
    // The list of names comes from the source folder and the bytes come from the built assets, so
    // a layout that has a source but was not built fails at the open check below.
    const auto sources = GardenSources::ReadFolder(std::string(POMELIN_SOURCE_DIR) + "/content/gardens", errors);
    ASSERT_TRUE(sources.has_value());
    for (const auto& [name, source] : sources->items()) {
        // The room settings lie in the same folder but are a different record, which the layout
        // reader would refuse.
        if (name == RoomSettings::assetName) continue;
        // Opened as binary, since text mode may change line-end bytes on some platforms and so
        // damage the record.
        std::ifstream in(std::string(POMELIN_ASSETS_DIR) + "/navmesh/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        const auto item = BackgroundItem::Read(bytes, error);
        ASSERT_TRUE(item.has_value()) << name << ": " << error;
        // An empty floor would still load, but creatures would have nothing to walk on, so each
        // layout must bring at least one polygon.
        EXPECT_FALSE(item->NavMesh().polygons.empty()) << name;
    }
}

}  // namespace
}  // namespace LocalApplication
