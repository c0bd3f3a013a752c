/*
 * Holds one vector for each row type and offers two ways to reach them: by type through Of, or by
 * name and order through ForEachTable. Both go through Fields, which ties the members into a tuple
 * of references, so no rows are copied. The members, both Fields lists, dataTypes and fieldNames
 * describe the same sequence and have to be changed together when a table is added, moved or
 * removed.
 */
#pragma once
// The tables of the asset "data", in the asset's field order.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/CompensatingOds.h"
#include "game/data/master/EventCharaOds.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/EventLoginBonusOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/HelpOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/LoginBonusOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/master/SpecialColorOds.h"
#include "game/data/master/TreeMatchingOds.h"
#include "game/data/master/TutorialOds.h"
#include "game/data/master/WrappingOds.h"

namespace LocalApplication {

struct OdsTables {
    // The row types of the fields, in order; Get finds a table by its type.
    using dataTypes = std::tuple<HedgehogOds, FlowerKindOds, SeedOds, ItemOds, GoodsOds, BackgroundOds,
                                 GardenPartsOds, HelpOds, FlowerVariationOds, RoomPartsOds, WrappingOds,
                                 MixPartsOds, TutorialOds, SpecialColorOds, TreeMatchingOds, EventDateOds,
                                 EventCharaOds, EventGoodsOds, LoginBonusOds, CompensatingOds, EventLoginBonusOds,
                                 ArrangementThemeOds>;

    // The row lookups return pointers into these vectors, so a vector must not grow or be
    // reassigned while such pointers are in use. Id lookups also expect the rows in ascending id
    // order, which nothing here sorts or checks.
    std::vector<HedgehogOds> hedgehog;
    std::vector<FlowerKindOds> kind;
    std::vector<SeedOds> seed;
    std::vector<ItemOds> item;
    std::vector<GoodsOds> goods;
    std::vector<BackgroundOds> backgrounds;
    std::vector<GardenPartsOds> gardenParts;
    std::vector<HelpOds> help;
    std::vector<FlowerVariationOds> variation;
    std::vector<RoomPartsOds> roomParts;
    std::vector<WrappingOds> wrappings;
    std::vector<MixPartsOds> mixParts;
    std::vector<TutorialOds> tutorials;
    std::vector<SpecialColorOds> specialColors;
    std::vector<TreeMatchingOds> treeMatchings;
    std::vector<EventDateOds> eventDates;
    std::vector<EventCharaOds> eventCharas;
    std::vector<EventGoodsOds> eventGoods;
    std::vector<LoginBonusOds> loginBonus;
    std::vector<CompensatingOds> compensatings;
    std::vector<EventLoginBonusOds> eventLoginBonus;
    std::vector<ArrangementThemeOds> arrangementThemes;

    // The fields as (name, table) pairs in order, for code that walks every
    // table (the reader, the validator).
    auto Fields() {
        // The tuple refers to the members themselves, which is how the reader fills them through
        // ForEachTable; it must not outlive this object.
        return std::tie(hedgehog, kind, seed, item, goods, backgrounds, gardenParts, help, variation, roomParts,
                        wrappings, mixParts, tutorials, specialColors, treeMatchings, eventDates, eventCharas,
                        eventGoods, loginBonus, compensatings, eventLoginBonus, arrangementThemes);
    }
    auto Fields() const {
        return std::tie(hedgehog, kind, seed, item, goods, backgrounds, gardenParts, help, variation, roomParts,
                        wrappings, mixParts, tutorials, specialColors, treeMatchings, eventDates, eventCharas,
                        eventGoods, loginBonus, compensatings, eventLoginBonus, arrangementThemes);
    }
    // These are the keys looked for in the asset, letter for letter. They are paired with the
    // tables by position alone: two swapped names would still compile, but each table would then
    // receive the other's rows.
    static constexpr const char* fieldNames[] = {
        "hedgehog",      "kind",          "seed",       "item",         "goods",           "backgrounds",
        "gardenParts",   "help",          "variation",  "roomParts",    "wrappings",       "mixParts",
        "tutorials",     "specialColors", "treeMatchings", "eventDates", "eventCharas",    "eventGoods",
        "loginBonus",    "compensatings", "eventLoginBonus", "arrangementThemes"};

    // Calls f(name, rows) for every table, in field order.
    template <typename F>
    void ForEachTable(F&& f) {
        std::size_t index = 0;
        // The comma fold runs from left to right, so the index keeps step with the tuple: the
        // first call gets "hedgehog" and the twelfth, at index 11, "mixParts". As each table has
        // its own element type, f must be generic.
        std::apply([&](auto&... table) { (f(fieldNames[index++], table), ...); }, Fields());
    }
    template <typename F>
    void ForEachTable(F&& f) const {
        std::size_t index = 0;
        // Here the tuple holds const references, so f can read the rows but not change them.
        std::apply([&](const auto&... table) { (f(fieldNames[index++], table), ...); }, Fields());
    }

    template <typename T>
    const std::vector<T>& Of() const {
        // The lookup is by exact type, const included, and compiles only if that type occurs once
        // in the tuple; two tables therefore cannot share a row type. The tuple is temporary, but
        // the reference returned is to the member and stays valid with this object.
        return std::get<const std::vector<T>&>(Fields());
    }
};

}  // namespace LocalApplication
