// The master tables arrive in the game-data bundle: any bytes in place of
// one of its table assets must load as tables or as empty tables, and the
// lookups the game makes must work on whatever loaded. The first byte picks
// the asset; the others come from nowhere (absent).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/OdsScriptableObject.h"
#include "game/data/master/OdsTables.h"
#include "game/data/save/HolesData.h"

using namespace LocalApplication;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const assets[] = {OdsScriptableObject::fileName, MatchingTable::fileName,
                                         FlowerRarity::fileName, HolesData::AssetName};
    const auto choice = fuzz::Choose(std::span<const std::uint8_t>(data, size), std::size(assets));
    const std::string_view chosen = assets[choice.index];
    const std::vector<std::uint8_t> bytes(choice.rest.begin(), choice.rest.end());
    MasterAssetSource::SetAssetSource([chosen, bytes](std::string_view name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != chosen) return std::nullopt;
        return bytes;
    });

    OdsScriptableObject::Load(true);
    if (const OdsTables* tables = OdsScriptableObject::data()) {
        tables->ForEachTable([](const char*, const auto& rows) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            for (const auto& row : rows) OdsBase<Row>::GetData(row.Id());
            OdsBase<Row>::GetDataIds();
        });
    }
    for (std::uint8_t a = 0; a <= 8; ++a)
        for (std::uint8_t b = 0; b <= 8; ++b) MatchingTable::GetPairs(FlowerColor::FromCode(a), FlowerColor::FromCode(b));
    for (int holes = -1; holes <= FlowerRarity::arrayCount + 1; ++holes) FlowerRarity::GetRarityWeights(holes);
    const HolesData& layouts = HolesData::Instance();
    for (int i = -1; i <= layouts.size(); ++i) layouts[i];
    HolesData::Reload();
    return 0;
}
