/*
 * Keeps the one decoded copy of the master tables and hands out views of it by row type. Get loads
 * on demand, and Load fetches the bytes, has OdsReader decode them and stores the result with the
 * generation of the asset source. When that generation moves on, the held tables count as not
 * loaded and the next Get replaces them, so spans and row pointers taken earlier must not be kept
 * across a reload.
 */
#include "game/data/master/OdsScriptableObject.h"

#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/OdsReader.h"
#include "game/data/master/OdsTables.h"

namespace LocalApplication {
namespace {

// A missing asset leaves tables null; a damaged one leaves an empty set, which still counts as
// loaded.
struct Loaded {
    std::unique_ptr<OdsTables> tables;
    unsigned generation = 0;
    std::string error;
};

Loaded& State() {
    static Loaded state;
    return state;
}

}  // namespace

bool OdsScriptableObject::isLoaded() {
    const auto& state = State();
    return state.tables != nullptr && state.generation == MasterAssetSource::Generation();
}

void OdsScriptableObject::Load(bool forceLoad) {
    if (isLoaded() && !forceLoad) return;
    auto& state = State();
    // The old tables go before the fetch, so a forced load that finds no asset ends with nothing
    // held.
    state.tables.reset();
    state.error.clear();
    auto bytes = MasterAssetSource::GetAsset(fileName);
    if (!bytes) {
        state.error = "asset \"data\" not found";
        return;
    }
    auto tables = std::make_unique<OdsTables>();
    std::vector<std::string> errors;
    if (!OdsReader::ReadData(*bytes, *tables, errors)) {
        // A damaged asset must not leave half-read tables behind.
        tables = std::make_unique<OdsTables>();
        // Only the first message is kept, even when several rows failed.
        state.error = errors.empty() ? "asset \"data\" could not be read" : errors.front();
    }
    state.tables = std::move(tables);
    // Also stamped after a failed decode, so damaged bytes are not decoded again on each access,
    // only after a new generation or a forced load.
    state.generation = MasterAssetSource::Generation();
}

template <typename T>
std::span<const T> OdsScriptableObject::Get() {
    if (!isLoaded()) Load(false);
    const auto* tables = data();
    // With the asset missing, callers see an empty table, and each further access tries the fetch
    // again.
    if (tables == nullptr) return {};
    return std::span<const T>(tables->Of<T>());
}

// Empty before the first load and after a good one; the reference shows the text of whichever load
// ran last.
const std::string& OdsScriptableObject::LoadError() { return State().error; }

const OdsTables* OdsScriptableObject::data() { return isLoaded() ? State().tables.get() : nullptr; }

// The body of Get is visible only in this source file, so each row type needs its line here; a new
// table without one would fail to link.
template std::span<const HedgehogOds> OdsScriptableObject::Get<HedgehogOds>();
template std::span<const FlowerKindOds> OdsScriptableObject::Get<FlowerKindOds>();
template std::span<const SeedOds> OdsScriptableObject::Get<SeedOds>();
template std::span<const ItemOds> OdsScriptableObject::Get<ItemOds>();
template std::span<const GoodsOds> OdsScriptableObject::Get<GoodsOds>();
template std::span<const BackgroundOds> OdsScriptableObject::Get<BackgroundOds>();
template std::span<const GardenPartsOds> OdsScriptableObject::Get<GardenPartsOds>();
template std::span<const HelpOds> OdsScriptableObject::Get<HelpOds>();
template std::span<const FlowerVariationOds> OdsScriptableObject::Get<FlowerVariationOds>();
template std::span<const RoomPartsOds> OdsScriptableObject::Get<RoomPartsOds>();
template std::span<const WrappingOds> OdsScriptableObject::Get<WrappingOds>();
template std::span<const MixPartsOds> OdsScriptableObject::Get<MixPartsOds>();
template std::span<const TutorialOds> OdsScriptableObject::Get<TutorialOds>();
template std::span<const SpecialColorOds> OdsScriptableObject::Get<SpecialColorOds>();
template std::span<const TreeMatchingOds> OdsScriptableObject::Get<TreeMatchingOds>();
template std::span<const EventDateOds> OdsScriptableObject::Get<EventDateOds>();
template std::span<const EventCharaOds> OdsScriptableObject::Get<EventCharaOds>();
template std::span<const EventGoodsOds> OdsScriptableObject::Get<EventGoodsOds>();
template std::span<const LoginBonusOds> OdsScriptableObject::Get<LoginBonusOds>();
template std::span<const CompensatingOds> OdsScriptableObject::Get<CompensatingOds>();
template std::span<const EventLoginBonusOds> OdsScriptableObject::Get<EventLoginBonusOds>();
template std::span<const ArrangementThemeOds> OdsScriptableObject::Get<ArrangementThemeOds>();

}  // namespace LocalApplication
