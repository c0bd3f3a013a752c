#include "game/data/master/HedgehogOds.h"

#include "game/core/UtilRandom.h"

namespace LocalApplication {

bool HedgehogOds::IsLikeColor(FlowerColor color) const {
    return Util::BinarySearch(likeColors, color, [](FlowerColor c) { return c; }) >= 0;
}

int HedgehogOds::ChoiceHoleId() const {
    return Util::WeightedChoice(std::span<const std::int32_t>(holeWeights));
}

int HedgehogOds::HedgehogComparer(const HedgehogOds* a, const HedgehogOds* b) {
    return OdsCompareBy(a, b, [](const HedgehogOds& row) { return row.sortId; });
}

bool HedgehogOds::IllustrationEquals(const IIllustrationOds* other) const {
    const auto* kind = dynamic_cast<const HedgehogOds*>(other);
    return kind != nullptr && kind->Id() == Id();
}

}  // namespace LocalApplication
