/*
 * Answers the selector's questions straight from the wrapping row it was built with; only the icon
 * takes a detour, through WrappingAssets.
 */
#include "game/share/send/wrapping/WrappingRowSelector.h"

#include "game/data/master/WrappingOds.h"
#include "game/share/send/wrapping/WrappingAssets.h"

namespace LocalApplication {

int WrappingRowSelector::Silver() const { return row_->Silver(); }
int WrappingRowSelector::Gold() const { return row_->Gold(); }
std::shared_ptr<engine::Sprite> WrappingRowSelector::ItemIcon() const { return WrappingAssets::ItemIcon(*row_); }
int WrappingRowSelector::Anime() const { return row_->Anime(); }
int WrappingRowSelector::Category() const { return row_->Category(); }

bool WrappingRowSelector::Equals(const IWrappingSelector& other) const {
    const WrappingOds* row = other.Row();
    // A selector whose Row() is null is never equal; otherwise the Ids decide, so two row objects
    // with one Id match.
    return row != nullptr && row->Id() == row_->Id();
}

std::size_t WrappingRowSelector::GetHashCode() const { return static_cast<std::size_t>(row_->GetHashCode()); }

}  // namespace LocalApplication
