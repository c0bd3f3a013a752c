#pragma once
// A list entry of one wrapping style, represented by a wrapping row of that
// style. Its prices follow the choice: for the style chosen now they are the
// chosen rows', otherwise the style's first rows'.
#include <array>
#include <string>
#include <vector>

#include "game/share/send/wrapping/IWrappingSelector.h"

namespace LocalApplication {

class WrappingAnimeSelector : public IWrappingSelector {
public:
    using Slots = std::array<const WrappingOds*, 4>;

    explicit WrappingAnimeSelector(const WrappingOds& data) : data_(&data) {}

    const WrappingOds& data() const { return *data_; }

    // Sums over PriceSet, for the live panel's choice (none without a panel).
    int Silver() const override;
    int Gold() const override;
    std::shared_ptr<engine::Sprite> ItemIcon() const override;
    int Anime() const override;
    int Category() const override { return 0; }
    // Another style entry of the same row, or a wrapping row of this style.
    bool Equals(const IWrappingSelector& other) const override;
    std::size_t GetHashCode() const override;
    const WrappingOds* StyleRow() const override { return data_; }

    // The rows the style's prices add up, categories 0 to 2 (a category
    // without a row counts nothing). chosen: the four slots, or null.
    std::vector<const WrappingOds*> PriceSet(const Slots* chosen) const;
    int Silver(const Slots* chosen) const;
    int Gold(const Slots* chosen) const;

    // The style icon's sprite name; empty outside 0..7.
    static std::string IconName(int anime);
    // The first row of a category with that style, in table order, offered
    // or not; null when there is none.
    static const WrappingOds* FirstRow(int category, int anime);

private:
    const WrappingOds* data_;
};

}  // namespace LocalApplication
