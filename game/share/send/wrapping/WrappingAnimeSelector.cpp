/*
 * Represents a whole wrapping style in the list by one of its rows, and prices it as the set of
 * wrapping and decorations it would bring. The price depends on the live panel: for the style in
 * use the chosen rows count, for any other style the first row of each category. Without a panel
 * the first rows are used throughout.
 */
#include "game/share/send/wrapping/WrappingAnimeSelector.h"

#include "game/core/ResourceManager.h"
#include "game/data/master/WrappingOds.h"
#include "game/share/send/wrapping/Wrapping.h"

namespace LocalApplication {

namespace {

// Points into the panel's own slots and is no copy, so use it at once and do not keep it.
const WrappingAnimeSelector::Slots* LiveChoice() {
    const Wrapping* panel = Wrapping::Instance();
    return panel ? &panel->WrappingItems() : nullptr;
}

}  // namespace

std::string WrappingAnimeSelector::IconName(int anime) {
    // Indexed by the style number, so the order of the names must follow the Anime values of the
    // master rows.
    static constexpr const char* kIcons[WrappingOds::StyleCount] = {
        "icon_wrapping_box_large",    "icon_wrapping_box_small",    "icon_wrapping_box_round", "icon_wrapping_bouquet",
        "icon_wrapping_basket_large", "icon_wrapping_basket_small", "icon_wrapping_ball",      "icon_wrapping_donburi"};
    if (anime < 0 || anime >= WrappingOds::StyleCount) return {};
    return kIcons[anime];
}

const WrappingOds* WrappingAnimeSelector::FirstRow(int category, int anime) {
    // Does not ask whether the row is on offer, unlike the search in Wrapping::SelectAnime.
    return WrappingOds::GetData([category, anime](const WrappingOds& row) {
        return row.Id() >= 0 && row.Category() == category && row.Anime() == anime;
    });
}

std::vector<const WrappingOds*> WrappingAnimeSelector::PriceSet(const Slots* chosen) const {
    const int anime = data_->Anime();
    const WrappingOds* current = chosen ? (*chosen)[WrappingOds::CategoryWrapping] : nullptr;
    const bool isCurrent = current != nullptr && current->Category() == WrappingOds::CategoryWrapping &&
                           current->Anime() == anime;
    std::vector<const WrappingOds*> rows;
    for (int category = WrappingOds::CategoryWrapping; category < WrappingOds::CategoryBackground; ++category) {
        // An empty slot of the current style falls back to the first row too. If only the first
        // decoration is chosen besides the wrapping, those two count as chosen and the second
        // decoration counts with its first row. A category without rows adds nothing.
        const WrappingOds* row = isCurrent ? (*chosen)[static_cast<std::size_t>(category)] : nullptr;
        if (row == nullptr) row = FirstRow(category, anime);
        if (row != nullptr) rows.push_back(row);
    }
    return rows;
}

int WrappingAnimeSelector::Silver(const Slots* chosen) const {
    int sum = 0;
    for (const WrappingOds* row : PriceSet(chosen)) sum += row->Silver();
    return sum;
}

int WrappingAnimeSelector::Gold(const Slots* chosen) const {
    int sum = 0;
    for (const WrappingOds* row : PriceSet(chosen)) sum += row->Gold();
    return sum;
}

int WrappingAnimeSelector::Silver() const { return Silver(LiveChoice()); }
int WrappingAnimeSelector::Gold() const { return Gold(LiveChoice()); }

std::shared_ptr<engine::Sprite> WrappingAnimeSelector::ItemIcon() const {
    return ResourceManager::GetSprite(IconName(data_->Anime()));
}

int WrappingAnimeSelector::Anime() const { return data_->Anime(); }

bool WrappingAnimeSelector::Equals(const IWrappingSelector& other) const {
    // Two styles are compared by the ids of their rows, but a style and a single row by style
    // number, so a style equals each of its rows within the id range below.
    if (const WrappingOds* style = other.StyleRow()) return style->Id() == data_->Id();
    const WrappingOds* row = other.Row();
    return row != nullptr && row->Id() > -10000 && row->Id() < 10000 && row->Anime() == data_->Anime();
}

std::size_t WrappingAnimeSelector::GetHashCode() const { return static_cast<std::size_t>(data_->GetHashCode()); }

}  // namespace LocalApplication
