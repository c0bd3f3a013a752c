/*
 * Answers questions about one creature kind from its row and builds sprite names from a bare kind
 * id, which needs no row.
 */
#include "game/data/master/HedgehogOds.h"

#include <cstdio>

#include "game/core/UtilRandom.h"

namespace LocalApplication {

bool HedgehogOds::IsLikeColor(FlowerColor color) const {
    // The binary search relies on likeColors being in ascending order; a negative index means the
    // colour is absent.
    return Util::BinarySearch(likeColors, color, [](FlowerColor c) { return c; }) >= 0;
}

int HedgehogOds::ChoiceHoleId() const {
    return Util::WeightedChoice(std::span<const std::int32_t>(holeWeights));
}

int HedgehogOds::HedgehogComparer(const HedgehogOds* a, const HedgehogOds* b) {
    return OdsCompareBy(a, b, [](const HedgehogOds& row) { return row.sortId; });
}

namespace {

// The kind id with at least two digits, as the kind pictures are named.
std::string KindDigits(int kindId) {
    // Room for the longest 32-bit int, 11 characters, and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", kindId);
    return digits;
}

}  // namespace

std::string HedgehogOds::IconSpriteName(int kindId) { return "icon" + KindDigits(kindId); }

std::string HedgehogOds::PreviewSpriteName(int kindId) { return "preview_" + KindDigits(kindId); }

bool HedgehogOds::IllustrationEquals(const IIllustrationOds* other) const {
    // The cast gives null for a null entry or another entry type, so a flower with the same id is
    // not equal.
    const auto* kind = dynamic_cast<const HedgehogOds*>(other);
    return kind != nullptr && kind->Id() == Id();
}

}  // namespace LocalApplication
