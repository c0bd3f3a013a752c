#include "game/data/master/OdsReader.h"

#include <nlohmann/json.hpp>

#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

using nlohmann::json;

struct ColumnError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool Decode(std::span<const std::uint8_t> bytes, json& out, const char* asset, std::vector<std::string>& errors) {
    try {
        out = json::from_msgpack(bytes.begin(), bytes.end(), true, true);
    } catch (const std::exception& e) {
        errors.push_back(std::string(asset) + ": not readable: " + e.what());
        return false;
    }
    if (!out.is_object()) {
        errors.push_back(std::string(asset) + ": not a map of fields");
        return false;
    }
    return true;
}

template <typename V>
void Col(const json& row, const char* key, V& out) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    try {
        it->get_to(out);
    } catch (const std::exception& e) {
        throw ColumnError(std::string("column \"") + key + "\": " + e.what());
    }
}

LocalizationHash ToHash(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer()) {
        throw std::runtime_error("a text hash is a pair of integers");
    }
    return LocalizationHash(value[0].get<std::int64_t>(), value[1].get<std::int32_t>());
}

void HashCol(const json& row, const char* key, LocalizationHash& out) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    try {
        out = ToHash(*it);
    } catch (const std::exception& e) {
        throw ColumnError(std::string("column \"") + key + "\": " + e.what());
    }
}

FlowerColor ToColor(const json& value) {
    const int code = value.get<int>();
    if (code < 0 || code > 0x1FF) throw std::runtime_error("not a colour code");
    return FlowerColor::FromCode(static_cast<std::uint16_t>(code));
}

void ColorCol(const json& row, const char* key, FlowerColor& out) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    try {
        out = ToColor(*it);
    } catch (const std::exception& e) {
        throw ColumnError(std::string("column \"") + key + "\": " + e.what());
    }
}

template <typename Element, typename Read>
void ListCol(const json& row, const char* key, std::vector<Element>& out, Read read) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    try {
        if (!it->is_array()) throw std::runtime_error("not a list");
        for (const auto& element : *it) out.push_back(read(element));
    } catch (const ColumnError&) {
        throw;
    } catch (const std::exception& e) {
        throw ColumnError(std::string("column \"") + key + "\": " + e.what());
    }
}

int Int(const json& object, const char* key, int fallback = 0) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    return it->get<int>();
}

std::string Str(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

GoodsPlaceAnime ToPlaceAnime(const json& v) {
    return GoodsPlaceAnime{PlaceType(static_cast<std::uint8_t>(Int(v, "placeType"))), Str(v, "anime")};
}

}  // namespace

// One function per row type; as a member of OdsReader it may fill the rows'
// private columns.
struct OdsReader::RowReaders {
    static void Read(const json& r, HedgehogOds& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        Col(r, "englishName", o.englishName);
        HashCol(r, "personalityHash", o.personalityHash);
        Col(r, "sortId", o.sortId);
        Col(r, "speed", o.speed);
        ListCol(r, "likeColors", o.likeColors, ToColor);
        Col(r, "holeWeights", o.holeWeights);
    }
    static void Read(const json& r, FlowerKindOds& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        ListCol(r, "lineNameHashes", o.lineNameHashes, ToHash);
        Col(r, "sortId", o.sortId);
        Col(r, "rarity", o.rarity);
        Col(r, "type", o.type.type);
        ReadSeason(r, o.season);
        Col(r, "size", o.size);
        Col(r, "ticks", o.ticks);
        int stem = static_cast<int>(o.stemLength);
        Col(r, "stemLength", stem);
        o.stemLength = static_cast<StemLength>(stem);
        Col(r, "selling", o.selling);
        Col(r, "eventId", o.eventId);
        ListCol(r, "lotteryData", o.lotteryData,
                [](const json& v) { return LotteryData{Int(v, "seedId"), Int(v, "weight")}; });
        Col(r, "isBloom", o.isBloom);
        Col(r, "luckyFlowerReward", o.luckyFlowerReward);
        Col(r, "luckyFlowerLimit", o.luckyFlowerLimit);
    }
    static void Read(const json& r, SeedOds& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        Col(r, "sortId", o.sortId);
        HashCol(r, "detailHash", o.detailHash);
        Col(r, "size", o.size);
        ReadSeason(r, o.season);
        Col(r, "onlyExpanded", o.onlyExpanded);
        Col(r, "gold", o.gold);
        Col(r, "silver", o.silver);
        ListCol(r, "weights", o.weights,
                [](const json& v) { return CharaWeight{Int(v, "charaId"), Int(v, "weight")}; });
        Col(r, "eventId", o.eventId);
    }
    static void Read(const json& r, ItemOds& o) {
        Col(r, "id", o.id);
        Col(r, "itemType", o.itemType);
        Col(r, "data", o.data);
        HashCol(r, "nameHash", o.nameHash);
        HashCol(r, "detailHash", o.detailHash);
        Col(r, "itemId", o.itemId);
        Col(r, "gold", o.gold);
        Col(r, "silver", o.silver);
        Col(r, "max", o.max);
        Col(r, "grade", o.grade);
        Col(r, "onlyExpanded", o.onlyExpanded);
    }
    template <typename T>
    static void ReadGoodsBase(const json& r, GoodsOdsBase<T>& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        ReadSeason(r, o.season);
        Col(r, "sortId", o.sortId);
        Col(r, "size", o.size.flags);
        Col(r, "releaseTiming", o.releaseTiming);
        HashCol(r, "detailHash", o.detailHash);
        Col(r, "gold", o.gold);
        Col(r, "silver", o.silver);
        Col(r, "animeId", o.animeId);
        Col(r, "goodsAnime", o.goodsAnime);
        ListCol(r, "placeGoodsAnimes", o.placeGoodsAnimes, ToPlaceAnime);
        Col(r, "charaAnimes", o.charaAnimes);
        ListCol(r, "placeCharaAnimes", o.placeCharaAnimes, ToPlaceAnime);
        Col(r, "eventId", o.eventId);
        Col(r, "maxValue", o.maxValue);
        Col(r, "touchAnime", o.touchAnime);
        Col(r, "touchSe", o.touchSe);
    }
    static void Read(const json& r, GoodsOds& o) {
        ReadGoodsBase(r, o);
        int type = 0;
        Col(r, "type", type);
        o.type = static_cast<GoodsType>(type);
        Col(r, "charaNum", o.charaNum);
        int location = 0;
        Col(r, "location", location);
        o.location = static_cast<GoodsLocation>(location);
    }
    static void Read(const json& r, EventGoodsOds& o) {
        ReadGoodsBase(r, o);
        Col(r, "rank", o.rank);
        Col(r, "ticks", o.ticks);
    }
    template <typename T, int Offset>
    static void ReadScenery(const json& r, SceneryOdsBase<T, Offset>& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        Col(r, "gold", o.gold);
        Col(r, "silver", o.silver);
        ReadSeason(r, o.season);
        Col(r, "eventId", o.eventId);
    }
    static void Read(const json& r, BackgroundOds& o) {
        ReadScenery(r, o);
        Col(r, "partsKind", o.partsKind);
    }
    static void Read(const json& r, GardenPartsOds& o) {
        ReadScenery(r, o);
        Col(r, "isPartsSet", o.isPartsSet);
        Col(r, "partsType", o.partsType);
        Col(r, "group", o.group);
    }
    static void Read(const json& r, RoomPartsOds& o) {
        ReadScenery(r, o);
        Col(r, "order", o.order);
        Col(r, "partsType", o.partsType);
    }
    static void Read(const json& r, HelpOds& o) {
        Col(r, "id", o.id);
        HashCol(r, "textHash", o.textHash);
        Col(r, "group", o.group);
        Col(r, "imageNumber", o.imageNumber);
    }
    static void Read(const json& r, FlowerVariationOds& o) {
        Col(r, "id", o.id);
        Col(r, "flowerId", o.flowerId);
        ColorCol(r, "color", o.color);
        Col(r, "probability", o.probability);
        HashCol(r, "languageHash", o.languageHash);
        ListCol(r, "arrangementPoints", o.arrangementPoints,
                [](const json& v) { return ArrangementPoint{Int(v, "id"), Int(v, "point")}; });
    }
    static void Read(const json& r, SpecialColorOds& o) {
        Col(r, "id", o.id);
        HashCol(r, "nameHash", o.nameHash);
        Col(r, "combination", o.combination);
        Col(r, "permyriad", o.permyriad);
        std::vector<float> rgba;
        Col(r, "color", rgba);
        if (!rgba.empty() && rgba.size() != 4) throw ColumnError("column \"color\": four fractions r, g, b, a");
        if (rgba.size() == 4) o.color = DisplayColor{rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    static void Read(const json& r, TreeMatchingOds& o) {
        Col(r, "id", o.id);
        Col(r, "bigTreeId", o.bigTreeId);
        Col(r, "permyriad", o.permyriad);
    }
    static void Read(const json& r, EventDateOds& o) {
        Col(r, "id", o.id);
        Col(r, "start", o.start);
        Col(r, "end", o.end);
        HashCol(r, "messageHash", o.messageHash);
        Col(r, "eventGoodsId", o.eventGoodsId);
        Col(r, "amount", o.amount);
        Col(r, "lineCount", o.lineCount);
    }
    static void Read(const json& r, EventCharaOds& o) {
        Col(r, "id", o.id);
        Col(r, "goodsRanks", o.goodsRanks);
        ListCol(r, "charas", o.charas, [](const json& v) {
            CharaData member;
            member.charaId = Int(v, "charaId");
            member.animeId = Int(v, "animeId");
            Col(v, "normalAnimes", member.normalAnimes);
            member.tapAnime = Str(v, "tapAnime");
            member.soundId = Str(v, "soundId");
            return member;
        });
        Col(r, "size", o.size.flags);
        ListCol(r, "rewards", o.rewards, [](const json& v) {
            RewardData reward;
            reward.type = static_cast<RewardType>(Int(v, "type", -1));
            Col(v, "ids", reward.ids);
            reward.min = Int(v, "min");
            reward.max = Int(v, "max");
            reward.silver = Int(v, "silver");
            return reward;
        });
        Col(r, "specialGoodsIds", o.specialGoodsIds);
        Col(r, "eventId", o.eventId);
        Col(r, "permyriad", o.permyriad);
        Col(r, "ticks", o.ticks);
        Col(r, "goodsAnime", o.goodsAnime);
        Col(r, "effect", o.effect);
    }
    static void Read(const json& r, CompensatingOds& o) {
        Col(r, "id", o.id);
        Col(r, "end", o.end);
        Col(r, "amount", o.amount);
        HashCol(r, "messageHash", o.messageHash);
        Col(r, "lineCount", o.lineCount);
    }
    template <typename T>
    static void Read(const json& r, T& o) {
        Col(r, "id", o.id);
    }

    static void ReadSeason(const json& r, Season& out) {
        std::uint8_t season = 0;
        Col(r, "season", season);
        out = Season(season);
    }

    template <typename T>
    static void ReadTable(const json& asset, const char* name, std::vector<T>& rows,
                          std::vector<std::string>& errors) {
        const auto it = asset.find(name);
        if (it == asset.end() || it->is_null()) return;
        if (!it->is_array()) {
            errors.push_back(std::string(name) + ": not a list of rows");
            return;
        }
        rows.reserve(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& row = (*it)[i];
            T value;
            try {
                if (!row.is_object()) throw ColumnError("not a row of named columns");
                Read(row, value);
            } catch (const std::exception& e) {
                std::string where = std::string(name) + " row " + std::to_string(i);
                if (row.is_object() && row.contains("id") && row["id"].is_number_integer()) {
                    where += " (id " + std::to_string(row["id"].get<long long>()) + ")";
                }
                errors.push_back(where + ": " + e.what());
                continue;
            }
            rows.push_back(std::move(value));
        }
    }
};

bool OdsReader::ReadData(std::span<const std::uint8_t> bytes, OdsTables& tables, std::vector<std::string>& errors) {
    json asset;
    if (!Decode(bytes, asset, "data", errors)) return false;
    const std::size_t before = errors.size();
    std::size_t index = 0;
    std::apply(
        [&](auto&... table) { (OdsReader::RowReaders::ReadTable(asset, OdsTables::fieldNames[index++], table, errors), ...); },
        tables.Fields());
    return errors.size() == before;
}

bool OdsReader::ReadMatchingTable(std::span<const std::uint8_t> bytes, MatchingTable& table,
                                  std::vector<std::string>& errors) {
    json asset;
    if (!Decode(bytes, asset, "MatchingTable", errors)) return false;
    const auto it = asset.find("pairs");
    if (it == asset.end() || !it->is_array()) {
        errors.push_back("MatchingTable: no list \"pairs\"");
        return false;
    }
    const std::size_t before = errors.size();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        try {
            MatchingPair pair;
            Col(entry, "combination", pair.combination);
            ColorCol(entry, "color", pair.color);
            Col(entry, "probability", pair.probability);
            table.pairs.push_back(pair);
        } catch (const std::exception& e) {
            errors.push_back("MatchingTable pair " + std::to_string(i) + ": " + e.what());
        }
    }
    return errors.size() == before;
}

bool OdsReader::ReadFlowerRarity(std::span<const std::uint8_t> bytes, FlowerRarity& rarity,
                                 std::vector<std::string>& errors) {
    json asset;
    if (!Decode(bytes, asset, "FlowerRarity", errors)) return false;
    const std::size_t before = errors.size();
    for (std::size_t i = 0; i < FlowerRarity::fieldNames.size(); ++i) {
        const char* name = FlowerRarity::fieldNames[i];
        if (!asset.contains(name)) {
            errors.push_back(std::string("FlowerRarity: no array \"") + name + "\"");
            continue;
        }
        try {
            Col(asset, name, rarity.weights[i]);
        } catch (const std::exception& e) {
            errors.push_back(std::string("FlowerRarity ") + e.what());
        }
    }
    return errors.size() == before;
}

}  // namespace LocalApplication
