/*
 * Keeps one shared table of hole layouts, filled from the asset on the first Instance() call and
 * rebuilt when the asset source's generation changes or after Reload(). Asset layouts become
 * HolePositions, each placed at its own index. The lookups then work on that finished vector.
 */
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

// Needs two values in xy; ToPositions checks the size before each call.
engine::Vector2 Point(const std::vector<float>& xy) { return {xy[0], xy[1]}; }

// A layout whose points are not pairs stays empty: it offers no hole rather
// than a hole at a made-up place.
HolePositions ToPositions(const HoleLayoutTable::Layout& layout) {
    std::vector<engine::Vector2> poses;
    for (const auto& xy : layout.poses) {
        if (xy.size() != 2) return {};
        poses.push_back(Point(xy));
    }
    std::vector<HolePositions::Multi> multis;
    for (const auto& group : layout.multis) {
        if (group.center.size() != 2) return {};
        multis.push_back({group.holes, Point(group.center)});
    }
    return HolePositions(std::move(poses), std::move(multis));
}

}  // namespace

const HolesData& HolesData::Instance() {
    Loaded& slot = loaded();
    if (slot.table && slot.generation == MasterAssetSource::Generation()) return *slot.table;
    // The old table is destroyed here, so references and layout pointers taken from it end with
    // it.
    slot.table = std::make_unique<HolesData>();
    // Recorded before the read, so a missing or broken asset leaves an empty table that is not
    // read again on every call.
    slot.generation = MasterAssetSource::Generation();
    const auto bytes = MasterAssetSource::GetAsset(AssetName);
    if (!bytes) return *slot.table;
    // Layouts are listed by index; a broken asset gives an empty table.
    HoleLayoutTable asset;
    std::vector<std::string> errors;
    if (!OdsReader::ReadHolesData(*bytes, asset, errors)) return *slot.table;
    auto& layouts = slot.table->layouts_;
    for (auto& layout : asset.layouts) {
        if (layout.index < 0 || layout.index > HoleLayoutTable::maxIndex) continue;
        // Indices may leave gaps: with 2 layouts held, index 5 grows the vector to 6 and leaves 2
        // to 4 empty. A repeated index overwrites the earlier layout.
        if (static_cast<int>(layouts.size()) <= layout.index) layouts.resize(static_cast<std::size_t>(layout.index) + 1);
        layouts[static_cast<std::size_t>(layout.index)] = ToPositions(layout);
    }
    return *slot.table;
}

const HolePositions* HolesData::operator[](int index) const {
    if (index < 0 || index >= size()) return nullptr;
    return &layouts_[static_cast<std::size_t>(index)];
}

int HolesData::IndexOf(const HolePositions& layout) const {
    for (int i = 0; i < Count(); ++i) {
        if (layouts_[static_cast<std::size_t>(i)] == layout) return i;
    }
    return -1;
}

std::vector<int> HolesData::GetIndices(int holeCount) const {
    std::vector<int> ids;
    for (int i = 0; i < Count(); ++i) {
        // Gaps and rejected layouts have no holes, so a holeCount of 0 lists them.
        if (layouts_[static_cast<std::size_t>(i)].Count() == holeCount) ids.push_back(i);
    }
    return ids;
}

// Drops the table at once; the next Instance() call builds a new one.
void HolesData::Reload() { loaded().table.reset(); }

}  // namespace LocalApplication
