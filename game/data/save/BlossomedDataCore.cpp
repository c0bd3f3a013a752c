/*
 * Translates between the colour codes held in memory and the colour records in the save. Writing
 * builds a temporary map or list of records and hands it to the general Format; reading fills such
 * a temporary first and replaces the caller's container only after the conversion, so an exception
 * before that leaves the old contents. The MessagePack and JSON paths share the same conversions
 * and so apply the same rules.
 */
#include "game/data/save/BlossomedDataCore.h"

#include <algorithm>

#include "game/data/save/SaveFormats.h"

namespace LocalApplication::Save {

namespace {

using ColorPtr = std::shared_ptr<FlowerColorData>;

// Hash and equality go by colour code and not by pointer. Two separately read records of one
// colour are therefore the same key, and the map format rejects the second as a duplicate.
struct ColorHash {
    std::size_t operator()(const ColorPtr& color) const { return FlowerColorData::CodeOf(color.get()); }
};
struct ColorEqual {
    bool operator()(const ColorPtr& a, const ColorPtr& b) const {
        return FlowerColorData::CodeOf(a.get()) == FlowerColorData::CodeOf(b.get());
    }
};
using StoredCounts = OrderedMap<ColorPtr, int, ColorHash, ColorEqual>;
using StoredLocks = std::optional<std::vector<std::shared_ptr<IFlowerColorData>>>;

StoredCounts ToStored(const BlossomedDataCore::CountFormat::Map& counts) {
    StoredCounts stored;
    for (const auto& [code, count] : counts) stored.TryAdd(FlowerColorData::Convert(code), count);
    return stored;
}

BlossomedDataCore::CountFormat::Map FromStored(const StoredCounts& stored) {
    BlossomedDataCore::CountFormat::Map counts;
    // The key can be used without a null test because the map format has already thrown on a null
    // one.
    for (const auto& [color, count] : stored) counts.TryAdd(color->Code(), count);
    return counts;
}

StoredLocks ToStored(const std::vector<std::uint16_t>& colors) {
    std::vector<std::shared_ptr<IFlowerColorData>> stored;
    for (const auto code : colors) stored.push_back(FlowerColorData::Convert(code));
    return stored;
}

std::vector<std::uint16_t> FromStored(const StoredLocks& stored) {
    std::vector<std::uint16_t> colors;
    // The optional keeps a nil list apart from an empty one up to this call.
    for (const auto& element : VersionCheck::Required(stored)) {
        const auto code = BlossomedDataCore::ConvertData(element).ToCode();
        // Repeats are looked for after conversion, so different stored records that give one code
        // merge too; codes 5, 0, 5 become 5, 0.
        if (std::find(colors.begin(), colors.end(), code) == colors.end()) colors.push_back(code);
    }
    return colors;
}

}  // namespace

FlowerColor BlossomedDataCore::ConvertData(const std::shared_ptr<IFlowerColorData>& color) {
    return FlowerColorData::ToFlowerColor(VersionCheck::CheckDataVersion<FlowerColorData>(color).get());
}

void BlossomedDataCore::CountFormat::Write(engine::MsgPackWriter& w, const Map& counts) {
    Format<StoredCounts>::Write(w, ToStored(counts));
}

void BlossomedDataCore::CountFormat::Read(engine::MsgPackReader& r, Map& counts) {
    StoredCounts stored;
    Format<StoredCounts>::Read(r, stored);
    counts = FromStored(stored);
}

Json BlossomedDataCore::CountFormat::ToJson(const Map& counts) { return Format<StoredCounts>::ToJson(ToStored(counts)); }

void BlossomedDataCore::CountFormat::FromJson(const Json& j, Map& counts) {
    StoredCounts stored;
    Format<StoredCounts>::FromJson(j, stored);
    counts = FromStored(stored);
}

void BlossomedDataCore::LockFormat::Write(engine::MsgPackWriter& w, const std::vector<std::uint16_t>& colors) {
    Format<StoredLocks>::Write(w, ToStored(colors));
}

void BlossomedDataCore::LockFormat::Read(engine::MsgPackReader& r, std::vector<std::uint16_t>& colors) {
    StoredLocks stored;
    Format<StoredLocks>::Read(r, stored);
    colors = FromStored(stored);
}

Json BlossomedDataCore::LockFormat::ToJson(const std::vector<std::uint16_t>& colors) {
    return Format<StoredLocks>::ToJson(ToStored(colors));
}

void BlossomedDataCore::LockFormat::FromJson(const Json& j, std::vector<std::uint16_t>& colors) {
    StoredLocks stored;
    Format<StoredLocks>::FromJson(j, stored);
    colors = FromStored(stored);
}

}  // namespace LocalApplication::Save
