#include "game/data/save/HolesData.h"

#include <memory>
#include <string>
#include <vector>

#include "game/data/master/HoleLayoutTable.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/OdsReader.h"

namespace LocalApplication {

namespace {

struct Loaded {
    std::unique_ptr<HolesData> table;
    unsigned generation = 0;
};

Loaded& loaded() {
    static Loaded value;
    return value;
}

}  // namespace

const HolesData& HolesData::Instance() {
    Loaded& slot = loaded();
    if (slot.table && slot.generation == MasterAssetSource::Generation()) return *slot.table;
    slot.table = std::make_unique<HolesData>();
    slot.generation = MasterAssetSource::Generation();
    const auto bytes = MasterAssetSource::GetAsset(AssetName);
    if (!bytes) return *slot.table;
    // Layouts are listed by index; a broken asset gives an empty table.
    HoleLayoutTable asset;
    std::vector<std::string> errors;
    if (!OdsReader::ReadHolesData(*bytes, asset, errors)) return *slot.table;
    auto& layouts = slot.table->layouts_;
    for (auto& layout : asset.layouts) {
        if (layout.index < 0 || layout.index > HoleLayoutTable::maxIndex || layout.holes < 0) continue;
        if (static_cast<int>(layouts.size()) <= layout.index) layouts.resize(static_cast<std::size_t>(layout.index) + 1);
        layouts[static_cast<std::size_t>(layout.index)] = HolePositions(layout.holes, std::move(layout.multiHoles));
    }
    return *slot.table;
}

const HolePositions* HolesData::operator[](int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &layouts_[static_cast<std::size_t>(index)];
}

void HolesData::Reload() { loaded().table.reset(); }

}  // namespace LocalApplication
