// The goods' layer figures of content/anim against the goods tables: each row
// finds its two layers, played from its own texture of the goods-texture
// bundle, with an animation for every place kind, variant and creature
// animation it can choose, a one-shot touch variant of each, and its seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimDataReader.h"

namespace LocalApplication {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
const fs::path kContent = POMELIN_CONTENT_DIR;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error here,
// so the failure shows up in the parser that gets the text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty or broken text makes json::parse throw, which ends the running test at once, unlike
// Figure, which records a failure and lets the loop go on.
json ReadJson(const fs::path& file) { return json::parse(ReadText(file)); }

// Loads content/anim/<name>.json. A figure that does not load is recorded as a failure with the
// reader's message and comes back null, so callers skip that layer and still check the remaining
// ones.
std::shared_ptr<const engine::AnimData> Figure(const std::string& name) {
    const auto result = engine::AnimDataReader::Read(ReadText(kContent / "anim" / (name + ".json")));
    EXPECT_TRUE(result.data) << name << ": " << result.error;
    return result.data;
}

// One row of either goods table, as the layers see it.
struct GoodsRow {
    // Leads the failure messages, to tell a goods row from an event goods row with the same id.
    std::string who;
    // The name the row must have in the texture bundle's list and in the first cell map of both
    // its layers.
    std::string texture;
    // Picks the figure files. It is a separate number from the row's id, which picks the texture.
    int animeId = 0;
    // A bit mask over the place types of kPlaces: bit n is set when the goods may stand at place
    // type n.
    int location = 0;
    // How many creatures sit on the goods. Zero means no creature animations are asked for.
    int seats = 0;
    // The whole row is kept because Variant, CharaAnimes and the touch test look up optional keys
    // in it.
    json row;
    std::vector<std::string> extraCharaAnimes;  // what visiting groups ask the goods to play
};

// Puts both tables into one list, so the tests treat goods and event goods alike. The visiting
// groups are read before the event goods, because each event row needs the largest group size and
// the full list of group animations.
std::vector<GoodsRow> Rows() {
    std::vector<GoodsRow> rows;
    for (const auto& row : ReadJson(kContent / "gamedata" / "goods.json")) {
        const int id = row["id"].get<int>();
        rows.push_back({"goods " + std::to_string(id), "goods_" + std::to_string(id), row["animeId"].get<int>(),
                        row["location"].get<int>(), row["charaNum"].get<int>(), row, {}});
    }
    // Event goods stand on floors and seat a whole visiting group.
    std::vector<std::string> groupAnimes;
    int largestGroup = 0;
    for (const auto& group : ReadJson(kContent / "gamedata" / "eventCharas.json")) {
        // Any group may come to any event goods as far as these checks go, so each must have seats
        // for the biggest one: groups of 2 and 3 ask for 3 seats.
        largestGroup = std::max(largestGroup, static_cast<int>(group["charas"].size()));
        const std::string anime = group.value("goodsAnime", "");
        if (!anime.empty()) groupAnimes.push_back(anime);
    }
    for (const auto& row : ReadJson(kContent / "gamedata" / "eventGoods.json")) {
        const int id = row["id"].get<int>();
        // Location 2 is 1 << 1, the bit of place type 1 (床), so the floor is the one place checked
        // for event goods.
        rows.push_back({"event goods " + std::to_string(id), "event_goods_" + std::to_string(id),
                        row["animeId"].get<int>(), 2, largestGroup, row, groupAnimes});
    }
    return rows;
}

// The number is both the placeType in the tables and the bit position in GoodsRow::location; the
// text is the part of the animation name that stands for the place.
constexpr std::pair<int, const char*> kPlaces[] = {{0, "壁"}, {1, "床"}, {2, "棚"}};

// The first entry for this place with a non-empty name wins; otherwise the row's general
// goodsAnime is used. An empty result means the plain animation without a variant suffix.
std::string Variant(const json& row, int placeType) {
    for (const auto& entry : row.value("placeGoodsAnimes", json::array())) {
        if (entry["placeType"].get<int>() == placeType && !entry["anime"].get<std::string>().empty()) {
            return entry["anime"].get<std::string>();
        }
    }
    return row.value("goodsAnime", "");
}

// Collects the group animations, those the row gives for every place, and those for this place
// alone. Duplicates stay in, which costs no more than a repeated lookup.
std::vector<std::string> CharaAnimes(const GoodsRow& goods, int placeType) {
    std::vector<std::string> names = goods.extraCharaAnimes;
    for (const auto& anime : goods.row.value("charaAnimes", json::array())) names.push_back(anime.get<std::string>());
    for (const auto& entry : goods.row.value("placeCharaAnimes", json::array())) {
        if (entry["placeType"].get<int>() == placeType) names.push_back(entry["anime"].get<std::string>());
    }
    return names;
}

// Built from animeId: 12 with "back" gives goods_12_back, to which Figure adds the folder and the
// extension.
std::string Layer(const GoodsRow& goods, const char* layer) {
    return "goods_" + std::to_string(goods.animeId) + "_" + layer;
}

TEST(GoodsFigureContentTest, EveryRowHasBothLayersOnItsOwnBuiltTexture) {
    std::set<std::string> built;
    const json list = ReadJson(kContent / "textures" / "goodstexture.json");
    for (const auto& item : list["textures"]) {
        const std::string name = item["name"].get<std::string>();
        built.insert(name);
        // A listed texture needs either its own drawing in the folder or a "source" entry in the
        // list.
        EXPECT_TRUE(fs::exists(kContent / "textures" / "goodstexture" / (name + ".svg")) || item.contains("source"))
            << name << " has no picture";
    }
    // A figure is drawn for one row's picture sheet: two rows on one figure
    // would show one of them cut from the other's cells.
    std::map<int, std::string> figureOwner;
    for (const auto& goods : Rows()) {
        EXPECT_TRUE(built.count(goods.texture)) << goods.who << ": texture " << goods.texture << " is not built";
        // emplace leaves an existing entry alone, so for a repeated animeId owner still points at
        // the first row, and the message can name both.
        const auto [owner, fresh] = figureOwner.emplace(goods.animeId, goods.who);
        EXPECT_TRUE(fresh) << goods.who << " shares figure " << goods.animeId << " with " << owner->second;
        for (const char* layer : {"back", "front"}) {
            const auto data = Figure(Layer(goods, layer));
            if (!data) continue;
            // Guards the index below; an ASSERT here ends the whole test, not just this row.
            ASSERT_FALSE(data->cellMaps.empty()) << Layer(goods, layer);
            EXPECT_EQ(data->cellMaps[0].texture, goods.texture) << Layer(goods, layer);
        }
    }
}

TEST(GoodsFigureContentTest, LayersPlayEveryNameTheGoodsCanChooseAndItsTouch) {
    for (const auto& goods : Rows()) {
        const std::string touch = goods.row.value("touchAnime", "");
        for (const char* layer : {"back", "front"}) {
            const auto data = Figure(Layer(goods, layer));
            if (!data) continue;
            const std::string figure = goods.who + " " + Layer(goods, layer);
            for (const auto& [placeType, place] : kPlaces) {
                // Location 5 is binary 101, so wall and shelf are checked and the floor is
                // skipped.
                if ((goods.location & (1 << placeType)) == 0) continue;
                const std::string variant = Variant(goods.row, placeType);
                // On the floor with variant "x" the tail is "_床_x", which makes "0_静止_床_x" and
                // "1_通常_床_x"; without a variant it is just "_床".
                const std::string tail = std::string("_") + place + (variant.empty() ? "" : "_" + variant);
                EXPECT_GE(data->FindAnimation("0_静止" + tail), 0) << figure << " lacks 0_静止" << tail;
                EXPECT_GE(data->FindAnimation("1_通常" + tail), 0) << figure << " lacks 1_通常" << tail;
                if (goods.seats == 0) continue;
                for (const auto& chara : CharaAnimes(goods, placeType)) {
                    // A creature animation hangs on the 1_通常 name after a "#", as in "1_通常_床#sit".
                    // The 0_静止 name needs none.
                    EXPECT_GE(data->FindAnimation("1_通常" + tail + "#" + chara), 0) << figure << " lacks #" << chara;
                }
            }
            if (touch.empty()) continue;
            // Every looping name (at most one "#") has its one-shot touch variant.
            for (const auto& clip : data->animations) {
                // Two hashes mean a creature animation that already carries a further suffix, such
                // as "1_通常_床#sit#touch", so no touch variant of it is wanted.
                if (std::count(clip.name.begin(), clip.name.end(), '#') > 1) continue;
                // A one-hash name may itself be the touch variant. Without this skip
                // "1_通常_床#touch" would demand "1_通常_床#touch#touch".
                if (clip.name.size() > touch.size() && clip.name.ends_with("#" + touch)) continue;
                EXPECT_GE(data->FindAnimation(clip.name + "#" + touch), 0) << figure << " lacks " << clip.name << "#" << touch;
            }
        }
    }
}

TEST(GoodsFigureContentTest, SeatsAreLocatorsRightAfterTheFigureAndNeverHidden) {
    for (const auto& goods : Rows()) {
        const auto data = Figure(Layer(goods, "back"));
        if (!data) continue;
        const std::string figure = goods.who + " " + Layer(goods, "back");
        // Strictly greater, because part 0 is the picture and the seats are parts 1 to seats: two
        // seats need at least three parts. It also keeps the index in the loop in range.
        ASSERT_GT(data->parts.size(), static_cast<std::size_t>(goods.seats)) << figure << " has too few seats";
        EXPECT_GE(data->parts[0].cell, 0) << figure << ": part 0 is the picture";
        for (int seat = 1; seat <= goods.seats; ++seat) {
            const auto& part = data->parts[static_cast<std::size_t>(seat)];
            // Cell -1 marks a part that draws nothing and only gives a position.
            EXPECT_EQ(part.cell, -1) << figure << " seat " << seat << " draws";
            // The exact origin counts as a hidden seat, so neither the resting position nor a
            // position key may be (0, 0).
            EXPECT_NE(part.position, engine::Vector2(0, 0)) << figure << " seat " << seat;
            for (const auto& clip : data->animations) {
                for (const auto& track : clip.tracks) {
                    // Tracks name their part by its index, which for a seat is the seat number
                    // itself.
                    if (track.part != seat) continue;
                    for (const auto& key : track.position) {
                        EXPECT_NE(key.value, engine::Vector2(0, 0)) << figure << " " << clip.name << " hides seat " << seat;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace LocalApplication
