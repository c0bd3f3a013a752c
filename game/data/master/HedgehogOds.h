#pragma once
// A creature kind: names, walking speed, liked flower colours and the
// weights of its hole layouts.
#include <string>
#include <vector>

#include "game/data/master/FlowerColor.h"
#include "game/data/master/IIllustrationOds.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class HedgehogOds : public OdsBase<HedgehogOds>, public IIllustrationOds {
public:
    static constexpr int MixCharaId = -1;
    static constexpr int SaltAndPepperId = 0;
    static constexpr int ManzokuId = 106;
    static constexpr int specialIdFrom = 100;

    using OdsBase::GetData;

    int Id() const override { return id; }
    LocalizationHash Name() const { return nameHash; }
    const std::string& EnglishName() const { return englishName; }
    LocalizationHash Personality() const { return personalityHash; }
    int SortId() const { return sortId; }
    float Speed() const { return speed; }
    const std::vector<FlowerColor>& LikeColors() const { return likeColors; }
    const std::vector<int>& HoleWeights() const { return holeWeights; }

    bool IsSpecialHedgehog() const { return id >= specialIdFrom; }
    bool IsMixCharaOds() const { return id == MixCharaId; }
    bool IsLikeColor(FlowerColor color) const;
    // A hole layout id drawn by holeWeights, or -1 when they sum to 0 or less.
    int ChoiceHoleId() const;

    // The row of a creature identity: the re-coloured creature's row for a
    // mixed identity, else the row of its kind id. Identity is any type with
    // IsMix() and CharaId().
    template <typename Identity>
    static const HedgehogOds* GetData(const Identity& identity) {
        return GetData(identity.IsMix() ? MixCharaId : static_cast<int>(identity.CharaId()));
    }

    static int HedgehogComparer(const HedgehogOds* a, const HedgehogOds* b);

    // The sprites drawn for a kind from its look: its icon ("icon01",
    // "icon105", "icon-1") and its large picture ("preview_05").
    static std::string IconSpriteName(int kindId);
    static std::string PreviewSpriteName(int kindId);

    bool IllustrationEquals(const IIllustrationOds* other) const override;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("englishName", self.englishName);
        v("personalityHash", self.personalityHash);
        v("sortId", self.sortId);
        v("speed", self.speed);
        v("likeColors", self.likeColors);
        v("holeWeights", self.holeWeights);
    }

private:
    LocalizationHash nameHash;
    std::string englishName;
    LocalizationHash personalityHash;
    int sortId = 0;
    float speed = 1;
    std::vector<FlowerColor> likeColors;
    std::vector<int> holeWeights;
};

}  // namespace LocalApplication
