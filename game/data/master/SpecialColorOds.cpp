/*
 * Tests whether two parents can give a special colour and finds the rows of one. The lookups use
 * the special colour's number as row id; a normal colour finds nothing.
 */
#include "game/data/master/SpecialColorOds.h"

namespace LocalApplication {

bool SpecialColorOds::IsMatch(FlowerColor a, FlowerColor b) const {
    if (a.IsSpecial() || b.IsSpecial()) return false;
    // A row with permyriad 0 never matches, even for the right pair.
    return (a & b) == combination && permyriad > 0;
}

const SpecialColorOds* SpecialColorOds::GetData(FlowerColor color) {
    return color.IsSpecial() ? GetData(static_cast<int>(color.ColorId())) : nullptr;
}

std::vector<const SpecialColorOds*> SpecialColorOds::GetDataList(FlowerColor color) {
    if (!color.IsSpecial()) return {};
    const int number = color.ColorId();
    // Collects every row with this number, as one colour can have several parent pairs.
    return GetDataList(Predicate([number](const SpecialColorOds& row) { return row.Id() == number; }));
}

bool SpecialColorOds::IsContainsData(FlowerColor color) { return GetData(color) != nullptr; }

}  // namespace LocalApplication
