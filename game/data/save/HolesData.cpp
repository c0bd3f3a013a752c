#include "game/data/save/HolesData.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "game/data/master/MasterAssetSource.h"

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
    const auto asset = nlohmann::json::from_msgpack(*bytes, true, false);
    if (!asset.is_object() || !asset.contains("layouts") || !asset["layouts"].is_array()) return *slot.table;
    for (const auto& layout : asset["layouts"]) {
        if (!layout.is_object()) continue;
        const int index = layout.value("index", -1);
        const int holes = layout.value("holes", 0);
        if (index < 0 || index > 4096 || holes < 0) continue;
        std::vector<std::vector<int>> multi;
        if (layout.contains("multiHoles") && layout["multiHoles"].is_array()) {
            for (const auto& slotHoles : layout["multiHoles"]) {
                std::vector<int> covered;
                if (slotHoles.is_array())
                    for (const auto& hole : slotHoles)
                        if (hole.is_number_integer()) covered.push_back(hole.get<int>());
                multi.push_back(std::move(covered));
            }
        }
        auto& layouts = slot.table->layouts_;
        if (static_cast<int>(layouts.size()) <= index) layouts.resize(static_cast<std::size_t>(index) + 1);
        layouts[static_cast<std::size_t>(index)] = HolePositions(holes, std::move(multi));
    }
    return *slot.table;
}

const HolePositions* HolesData::operator[](int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &layouts_[static_cast<std::size_t>(index)];
}

void HolesData::Reload() { loaded().table.reset(); }

}  // namespace LocalApplication
