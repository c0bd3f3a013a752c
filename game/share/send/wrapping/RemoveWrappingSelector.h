/*
 * Stands for the choice to wrap nothing: its negative category makes IsNoWrapping true, and the
 * null rows it inherits lead Wrapping::SelectWrapping to its removal branch.
 */
#pragma once
// The no-wrapping entry: free, with the "wrapping_none" icon.
#include <memory>

#include "game/share/send/wrapping/IWrappingSelector.h"

namespace LocalApplication {

class RemoveWrappingSelector : public IWrappingSelector {
public:
    static constexpr const char* IconName = "wrapping_none";

    // The one instance.
    static const std::shared_ptr<const RemoveWrappingSelector>& Selector();

    int Silver() const override { return 0; }
    int Gold() const override { return 0; }
    std::shared_ptr<engine::Sprite> ItemIcon() const override;
    int Anime() const override { return -1; }
    int Category() const override { return -1; }
    // Compares by kind and not by address, so any entry with a negative category counts as equal.
    bool Equals(const IWrappingSelector& other) const override { return other.IsNoWrapping(); }
    std::size_t GetHashCode() const override { return static_cast<std::size_t>(-1); }
};

}  // namespace LocalApplication
