/*
 * Holds a table row that joins a kind id and a colour to the values that differ by colour:
 * probability, text, arrangement points and a price. Size, season, type, rarity, selling price and
 * growing time are read from the kind row, reached through Kind() and kept in a cached pointer.
 * The row also acts as a feed item, with an item id derived from its own id.
 */
#pragma once
// One colour of a flower kind; also the thing the player owns once a flower
// is cut (item id = row id + 10000).
#include <optional>
#include <vector>

#include "game/data/master/ArrangementPoint.h"
#include "game/data/master/FlowerColor.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/IFeedOds.h"
#include "game/data/master/IFlowerOds.h"
#include "game/data/master/ISeasonable.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class FlowerVariationOds : public OdsBase<FlowerVariationOds>,
                           public IFeedOds,
                           public ISeasonable,
                           public IFlowerOds {
public:
    // Keeps a variation's item id apart from its row id: row 25 is item 10025. Code that starts
    // from an item id has to take the offset off again before a row lookup.
    static constexpr int itemIdOffset = 10000;
    static constexpr int maxValue = 999;

    using OdsBase::GetData;
    using OdsBase::IsContainsData;

    int Id() const override { return id; }
    int FlowerId() const { return flowerId; }
    FlowerColor Color() const { return color; }
    int Probability() const { return probability; }
    LocalizationHash Language() const { return languageHash; }
    const std::vector<ArrangementPoint>& ArrangementPoints() const { return arrangementPoints; }

    // The kind's values; a variation whose kind row is missing reads as a
    // kind of defaults.
    const FlowerKindOds* Kind() const;
    LocalizationHash Name() const override;
    int Size() const override;
    LocalApplication::Season Season() const override;
    FlowerType Type() const;
    int Rarity() const;
    int SellingPrice() const override;
    // Gold charged for one bloomed flower of this colour when a gift creature
    // is received on a paid receipt.
    int RecievePrice() const { return recievePrice; }
    engine::TimeSpan Time() const;
    bool IsSpecialColor() const { return color.IsSpecial(); }
    // The bound is inclusive: 100 is rare and 101 is not. A row left at the default probability of
    // 0 counts as rare too.
    bool IsRareColor() const { return probability <= 100; }

    int ItemId() const override { return id + itemIdOffset; }
    std::optional<SpriteName> ItemIcon() const override;
    int MaxValue() const override { return maxValue; }
    LocalizationHash Detail() const override { return languageHash; }
    bool IsDefault() const override { return false; }

    std::optional<SpriteName> GetFlowerSprite(int stemLength) const;
    // The points for one theme, or 0 when the row has no entry for it.
    int GetArrangementPoint(int theme) const;

    bool IllustrationEquals(const IIllustrationOds* other) const override;

    // Declaring this overload would hide the base class's GetData by id or predicate; the using
    // lines above keep them callable. The same goes for IsContainsData.
    static const FlowerVariationOds* GetData(int flowerId, FlowerColor color);
    static bool IsContainsData(int flowerId, FlowerColor color);
    // The variation in the kind's First() colour, or null when the kind row does not exist.
    static const FlowerVariationOds* GetFirstData(int flowerId);
    static const FlowerVariationOds* Weed();
    static const FlowerVariationOds* ThreeLeafClover();
    static const IFeedOds* GetFeedData(int itemId);

    static int VariationComparer(const FlowerVariationOds* a, const FlowerVariationOds* b);

    // Self is deduced, so the same list serves const and mutable rows. The cached kind pointer is
    // left out because it is derived from flowerId.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("flowerId", self.flowerId);
        v("color", self.color);
        v("probability", self.probability);
        v("languageHash", self.languageHash);
        v("arrangementPoints", self.arrangementPoints);
        v("recievePrice", self.recievePrice);
    }

private:
    int flowerId = 0;
    FlowerColor color;
    int probability = 0;
    LocalizationHash languageHash;
    // Kept ordered by id, as GetArrangementPoint searches it by halves.
    std::vector<ArrangementPoint> arrangementPoints;
    int recievePrice = 0;

    // Not owned; null until Kind() first finds the row, and mutable so that const getters can fill
    // it.
    mutable const FlowerKindOds* kind = nullptr;
};

}  // namespace LocalApplication
