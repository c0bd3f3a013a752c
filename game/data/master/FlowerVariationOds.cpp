/*
 * Fills in what a variation row does not store itself by asking its kind row, and finds variations
 * by kind and colour. The instance getters go through Kind(), which looks the row up and remembers
 * it, and each has a default for a missing kind. The static lookups run the other way, from a kind
 * id to its First() colour and on to the matching row.
 */
#include "game/data/master/FlowerVariationOds.h"

#include <array>

#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication {

const FlowerKindOds* FlowerVariationOds::Kind() const {
    // Only a found row is remembered; while the kind is missing, each call looks it up again.
    if (kind == nullptr) kind = FlowerKindOds::GetData(flowerId);
    return kind;
}

LocalizationHash FlowerVariationOds::Name() const { return Kind() ? Kind()->Name() : LocalizationHash::Empty(); }
int FlowerVariationOds::Size() const { return Kind() ? Kind()->Size() : 0; }
LocalApplication::Season FlowerVariationOds::Season() const {
    return Kind() ? Kind()->Season() : LocalApplication::Season();
}
FlowerType FlowerVariationOds::Type() const { return Kind() ? Kind()->Type() : FlowerType(); }
int FlowerVariationOds::Rarity() const { return Kind() ? Kind()->Rarity() : 0; }
int FlowerVariationOds::SellingPrice() const { return Kind() ? Kind()->SellingPrice() : 0; }
engine::TimeSpan FlowerVariationOds::Time() const { return Kind() ? Kind()->Time() : engine::TimeSpan(); }

std::optional<SpriteName> FlowerVariationOds::ItemIcon() const {
    return Kind() ? Kind()->GetIcon(color) : std::nullopt;
}

std::optional<SpriteName> FlowerVariationOds::GetFlowerSprite(int stemLength) const {
    return Kind() ? Kind()->GetFlowerSprite(color, stemLength) : std::nullopt;
}

int FlowerVariationOds::GetArrangementPoint(int theme) const {
    // Needs arrangementPoints in ascending id order. A theme without an entry scores 0.
    const int index = Util::BinarySearch(arrangementPoints, theme, [](const ArrangementPoint& p) { return p.id; });
    return index < 0 ? 0 : arrangementPoints[static_cast<std::size_t>(index)].point;
}

bool FlowerVariationOds::IllustrationEquals(const IIllustrationOds* other) const {
    if (const auto* v = dynamic_cast<const FlowerVariationOds*>(other)) return v->Id() == id;
    if (const auto* k = dynamic_cast<const FlowerKindOds*>(other)) return k->Id() == flowerId;
    return false;
}

const FlowerVariationOds* FlowerVariationOds::GetData(int flowerId, FlowerColor color) {
    return GetData(Predicate([&](const FlowerVariationOds& v) { return v.flowerId == flowerId && v.color == color; }));
}

bool FlowerVariationOds::IsContainsData(int flowerId, FlowerColor color) { return GetData(flowerId, color) != nullptr; }

const FlowerVariationOds* FlowerVariationOds::GetFirstData(int flowerId) {
    const auto* kindRow = FlowerKindOds::GetData(flowerId);
    if (kindRow == nullptr) return nullptr;
    // First() builds the kind's variation list if needed; a kind without variations yields None,
    // which is then looked up like another colour.
    return GetData(flowerId, kindRow->First());
}

const FlowerVariationOds* FlowerVariationOds::Weed() { return GetFirstData(FlowerKindOds::WeedId); }

const FlowerVariationOds* FlowerVariationOds::ThreeLeafClover() {
    return GetFirstData(FlowerKindOds::ThreeLeafCloverId);
}

const IFeedOds* FlowerVariationOds::GetFeedData(int itemId) {
    // Both tables are gathered anew on each call, seeds in slot 0 and variations in slot 1, as
    // pointers to the table rows. A caller with many ids pays for this every time.
    std::array<std::vector<const IFeedOds*>, 2> lists;
    for (const auto& seed : SeedOds::Table()) lists[0].push_back(&seed);
    for (const auto& v : Table()) lists[1].push_back(&v);
    return ItemOds::GetItemData<IFeedOds>(itemId, std::span<const std::vector<const IFeedOds*>>(lists));
}

int FlowerVariationOds::VariationComparer(const FlowerVariationOds* a, const FlowerVariationOds* b) {
    if (a == b) return 0;
    // Null rows sort to the end.
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    // Kinds are compared by sort id, not by row id, so the colour decides within one kind and also
    // between kinds whose sort ids tie.
    const int byKind = FlowerKindOds::KindComparer(a->Kind(), b->Kind());
    if (byKind != 0) return byKind;
    return a->color.CompareTo(b->color);
}

}  // namespace LocalApplication
