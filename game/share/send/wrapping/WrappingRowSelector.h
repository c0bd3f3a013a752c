/*
 * Lets one wrapping row stand behind the IWrappingSelector interface, passing on its prices, icon
 * and other values.
 */
#pragma once
// A list entry of one wrapping row.
#include "game/share/send/wrapping/IWrappingSelector.h"

namespace LocalApplication {

class WrappingRowSelector : public IWrappingSelector {
public:
    explicit WrappingRowSelector(const WrappingOds& row) : row_(&row) {}

    int Silver() const override;
    int Gold() const override;
    std::shared_ptr<engine::Sprite> ItemIcon() const override;
    int Anime() const override;
    int Category() const override;
    // The same row.
    bool Equals(const IWrappingSelector& other) const override;
    std::size_t GetHashCode() const override;
    const WrappingOds* Row() const override { return row_; }

private:
    // Not owned: the row must outlive this selector. It is taken from a reference, so it is used
    // without null checks.
    const WrappingOds* row_;
};

}  // namespace LocalApplication
