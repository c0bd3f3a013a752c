/*
 * Builds the save from constants and loop indices alone, with no clock or random source, so each
 * call fills in the same contents. Creatures come first, then the collection, the flower book and
 * the items. The caller gets a new object each time and may change it freely.
 */
#pragma once
// The save of a long-played game the benchmarks measure: 60 creatures with
// full backs (bloomed and growing flowers), a full picture book and 200 items.
#include <memory>
#include <string>

#include "engine/device/DateTime.h"
#include "game/data/save/BlossomedDataCore.h"
#include "game/data/save/CharaHashCore.h"
#include "game/data/save/CollectionDataCore.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/ItemDataCore.h"
#include "game/data/save/PersonalDataCore.h"
#include "game/data/save/SaveDataCore.h"

namespace bench {

inline constexpr int Creatures = 60;
// Half the holes get a flower and half a growing one: 60 creatures with 12 holes make 360 of each.
inline constexpr int HolesPerCreature = 12;
inline constexpr int CreatureKinds = 80;
inline constexpr int FlowerKinds = 120;
inline constexpr int Colours = 9;

inline std::shared_ptr<LocalApplication::Save::SaveDataCore> FullSave() {
    using namespace LocalApplication::Save;
    const engine::DateTime now(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    auto save = SaveData::Create(now, 1234567890);
    for (int c = 0; c < Creatures; ++c) {
        // With 60 creatures and 80 kinds the remainder is c itself, so no kind repeats; it wraps
        // only if Creatures is raised above CreatureKinds.
        auto creature = PersonalData::Create(c % CreatureKinds, 7);
        for (int h = 0; h < HolesPerCreature; ++h) {
            // Even holes take flower ids 2000 to 2010, odd holes growth ids 3001 to 3011. The
            // growth times are staggered by hole, from 13:00 for hole 1 to 23:00 for hole 11.
            if (h % 2 == 0) {
                auto flower = std::make_shared<FlowerDataCore>();
                flower->FlowerId = 2000 + h;
                flower->Length = LocalApplication::StemLength::Medium;
                flower->CreatedDate = 738900;
                creature->Flowers.TryAdd(h, flower);
            } else {
                creature->Flowers.TryAdd(h, GrowthData::Create(3000 + h, now.AddHours(h), 1003));
            }
        }
        save->CharaData.TryAdd(std::make_shared<CharaHashCore>(c), creature);
    }
    for (int k = 0; k < CreatureKinds; ++k) {
        auto kind = CollectionData::Create();
        kind->Name = "ぽめりん" + std::to_string(k);
        // Counts run 0, 3, up to 27, so the first entry is present with a count of zero.
        for (int f = 0; f < 10; ++f) kind->FlowerCount.TryAdd(f, f * 3);
        for (int g = 0; g < 5; ++g) kind->GoodsCount.TryAdd(5000 + g, g);
        save->CollectionData.TryAdd(k, kind);
    }
    for (int f = 0; f < FlowerKinds; ++f) {
        auto book = BlossomedData::Create();
        // Colour codes start at 1, hence the inclusive bound: 1 to 9, with counts 2 to 18.
        for (int colour = 1; colour <= Colours; ++colour) book->BlossomedCount.TryAdd(colour, colour * 2);
        book->SelectingColor(1);
        // Leaves out colour 1, which is the selected one.
        book->LockingColors = {2, 3};
        save->BlossomedData.TryAdd(f, book);
    }
    // Ids 1000 to 1199 are paired with 0 to 199.
    for (int i = 0; i < 200; ++i) save->Item.push_back(ItemData::Create(1000 + i, i));
    return save;
}

}  // namespace bench
