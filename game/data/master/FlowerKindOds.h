#pragma once
// One plant: what it is, when and how fast it grows, what it sells for, and
// which seeds bring it. Its colours are FlowerVariationOds rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/TimeSpan.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/FlowerType.h"
#include "game/data/master/IFlowerOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/LotteryData.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/SpecialColorOds.h"
#include "game/data/master/SpriteName.h"
#include "game/data/master/StemLength.h"

namespace LocalApplication {

class FlowerVariationOds;

class FlowerKindOds : public OdsBase<FlowerKindOds>, public ISeasonable, public IFlowerOds {
public:
    static constexpr int WeedId = 1100;
    static constexpr int ThreeLeafCloverId = 1104;
    static constexpr int FourLeafCloverId = 1105;
    static constexpr int MivijarashiId = 1112;
    static constexpr int defaultWeight = 0;

    int Id() const override { return id; }
    LocalizationHash Name() const { return nameHash; }
    const std::vector<LocalizationHash>& LineNames() const { return lineNameHashes; }
    bool IsNameMultiLine() const { return lineNameHashes.size() > 1; }
    int SortId() const { return sortId; }
    int Rarity() const { return rarity; }
    FlowerType Type() const { return type; }
    LocalApplication::Season Season() const override { return season; }
    int Size() const { return size; }
    engine::TimeSpan Time() const { return engine::TimeSpan(ticks); }
    StemLength MaxStemLength() const { return stemLength; }
    int SellingPrice() const { return selling; }
    int EventId() const { return eventId; }
    const std::vector<LotteryData>& Lottery() const { return lotteryData; }
    bool IsBloom() const { return isBloom; }
    int LuckyFlowerReward() const { return luckyFlowerReward; }
    bool LuckyFlower() const { return luckyFlowerReward > 0; }
    int LuckyFlowerLimit() const { return luckyFlowerLimit; }

    // The kind's variations in variation order, built on first use.
    const std::vector<const FlowerVariationOds*>& Variations() const;
    int VariationCount() const { return static_cast<int>(Variations().size()); }
    std::vector<FlowerColor> Colors() const;
    const FlowerVariationOds* operator[](FlowerColor color) const;
    bool ContainsColor(FlowerColor color) const { return (*this)[color] != nullptr; }
    bool IsSpecialColor(FlowerColor color) const;
    bool IsRareColor(FlowerColor color) const;
    int GetColorProbability(FlowerColor color) const;
    // The most probable colour; ties go to the later variation. None for a
    // kind without variations (the validator refuses such tables).
    FlowerColor First() const;

    // Without a colour: the colour shown for the kind (the player's choice
    // while the kind has it, else First); -1 / empty when the kind has no
    // variation of that colour.
    int GetItemId() const;
    int GetItemId(FlowerColor color) const;
    LocalizationHash GetLanguage() const;
    LocalizationHash GetLanguage(FlowerColor color) const;
    std::optional<SpriteName> GetIcon() const;
    std::optional<SpriteName> GetIcon(FlowerColor color) const;
    std::optional<SpriteName> GetFlowerSprite(FlowerColor color, int stemLength) const;
    std::string AtlasName() const { return "Flower" + std::to_string(id); }
    static std::string GrowingAtlas() { return "Growing"; }

    int GetFlowerWeight(int seedId, bool isDish) const;
    bool CanLottery(int seedId) const;
    std::vector<const SpecialColorOds*> GetSpecialColors(FlowerColor a, FlowerColor b) const;

    static int KindComparer(const FlowerKindOds* a, const FlowerKindOds* b);

    // A kind equals its own variations and a kind of the same id.
    bool IllustrationEquals(const IIllustrationOds* other) const override;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("lineNameHashes", self.lineNameHashes);
        v("sortId", self.sortId);
        v("rarity", self.rarity);
        v("type", self.type.type);
        v("season", self.season);
        v("size", self.size);
        v("ticks", self.ticks);
        v("stemLength", self.stemLength);
        v("selling", self.selling);
        v("eventId", self.eventId);
        v("lotteryData", self.lotteryData);
        v("isBloom", self.isBloom);
        v("luckyFlowerReward", self.luckyFlowerReward);
        v("luckyFlowerLimit", self.luckyFlowerLimit);
    }

private:
    const FlowerVariationOds* ShownVariation() const;
    const LotteryData* FindLottery(int seedId) const;

    LocalizationHash nameHash;
    std::vector<LocalizationHash> lineNameHashes;
    int sortId = 0;
    int rarity = 0;
    FlowerType type;
    LocalApplication::Season season;
    int size = 1;
    std::int64_t ticks = 0;
    StemLength stemLength = StemLength::Short;
    int selling = 0;
    int eventId = -1;
    std::vector<LotteryData> lotteryData;
    bool isBloom = false;
    int luckyFlowerReward = 0;
    int luckyFlowerLimit = 0;

    mutable std::optional<std::vector<const FlowerVariationOds*>> variations;
};

}  // namespace LocalApplication
