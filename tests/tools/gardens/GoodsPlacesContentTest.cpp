// The goods of our tables against the places of our garden layouts: every
// goods can stand somewhere, and every garden takes wide floor goods and
// planters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
const fs::path kContent = fs::path(POMELIN_SOURCE_DIR) / "content";

// A file that cannot be opened gives an empty text, which json::parse answers with an exception,
// so the calling test fails instead of going on without data.
json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Keeps just the files whose name starts with Garden_, paired with their list of places. The name
// travels along so that a failure can say which garden it means.
std::vector<std::pair<std::string, json>> Layouts() {
    std::vector<std::pair<std::string, json>> layouts;
    for (const auto& item : fs::directory_iterator(kContent / "gardens")) {
        const std::string name = item.path().stem().string();
        if (name.starts_with("Garden_")) layouts.emplace_back(name, ReadJson(item.path())["placeDataList"]);
    }
    return layouts;
}

// Turns the place type into a bit so that it can be tested against a goods' location mask:
// location 6 (2 + 4) accepts floor and table places. An unknown type gives 0, which matches no
// mask.
int PlaceBit(const json& place) {
    const std::string type = place["placeType"].get<std::string>();
    return type == "wall" ? 1 : type == "floor" ? 2 : type == "table" ? 4 : 0;
}

// Whether a goods of that size, location and kind has a place in the layout,
// its partners included.
bool Fits(const json& places, int size, int location, bool planter) {
    for (const auto& place : places) {
        if ((PlaceBit(place) & location) == 0) continue;
        if (planter && !place["canPlacePlanter"].get<bool>()) continue;
        // Size is a pair of bits: 1 needs a partner place to the right, 2 one underneath, and 3
        // needs both on the same place. A negative index means there is no such partner.
        if ((size & 1) && place["rightIndex"].get<int>() < 0) continue;
        if ((size & 2) && place["underIndex"].get<int>() < 0) continue;
        return true;
    }
    return false;
}

TEST(GoodsPlacesContentTest, EveryGoodsFitsSomeGarden) {
    const auto layouts = Layouts();
    // Without layouts every row below would fail, so the test stops here with one clear failure.
    ASSERT_FALSE(layouts.empty());
    struct Table {
        const char* file;
        bool floorOnly;
    };
    for (const Table table : {Table{"goods.json", false}, Table{"eventGoods.json", true}}) {
        for (const auto& row : ReadJson(kContent / "gamedata" / table.file)) {
            const int size = row["size"].get<int>();
            // Rows of a floor-only table are tested with the floor bit, and their location is not
            // read.
            const int location = table.floorOnly ? 2 : row["location"].get<int>();
            const bool planter = row.value("type", 0) != 0;
            bool fits = false;
            // One garden is enough: once fits is true, the remaining layouts are not searched.
            for (const auto& [name, places] : layouts) fits = fits || Fits(places, size, location, planter);
            EXPECT_TRUE(fits) << table.file << " row " << row["id"] << " has no place in any garden";
        }
    }
}

TEST(GoodsPlacesContentTest, EveryGardenTakesWideFloorGoodsAndPlanters) {
    for (const auto& [name, places] : Layouts()) {
        // Unlike the test above, each garden must pass on its own: first size 1 on the floor (a
        // place with a right partner), then size 0 on a floor place that allows planters.
        EXPECT_TRUE(Fits(places, 1, 2, false)) << name;
        EXPECT_TRUE(Fits(places, 0, 2, true)) << name;
    }
}

}  // namespace
}  // namespace LocalApplication
