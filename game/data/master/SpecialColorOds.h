#pragma once
// One way to a special colour: the parent pair that can give it, its chance
// and its display colour. Rows of one special colour share its number as id.
#include <cstdint>
#include <vector>

#include "game/data/master/DisplayColor.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class SpecialColorOds : public OdsBase<SpecialColorOds> {
public:
    using OdsBase::GetData;
    using OdsBase::GetDataList;
    using OdsBase::IsContainsData;

    LocalizationHash ColorName() const { return nameHash; }
    std::uint8_t Combination() const { return combination; }
    int Permyriad() const { return permyriad; }
    DisplayColor Color() const { return color; }

    // Rows sharing an id are told apart by their parent pair.
    bool Equals(const SpecialColorOds* other) const override {
        return other != nullptr && other->Id() == Id() && other->combination == combination;
    }
    // Both parents normal, their pair code this row's, and a chance above 0.
    bool IsMatch(FlowerColor a, FlowerColor b) const;

    static const SpecialColorOds* GetData(FlowerColor color);
    static std::vector<const SpecialColorOds*> GetDataList(FlowerColor color);
    static bool IsContainsData(FlowerColor color);

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("combination", self.combination);
        v("permyriad", self.permyriad);
        v("color", self.color);
    }

private:
    LocalizationHash nameHash;
    std::uint8_t combination = 0;
    int permyriad = 0;
    DisplayColor color;
};

}  // namespace LocalApplication
