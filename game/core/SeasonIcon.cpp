/*
 * Keeps one record per season in a table shared by all callers and fills in its icon sprite on the
 * first request.
 */
#include "game/core/SeasonIcon.h"

#include "game/core/ResourceManager.h"

namespace LocalApplication {

SeasonIcon::SeasonIcon(std::string iconImageId, std::string sortImageId)
    : iconImageId(std::move(iconImageId)), sortIconId_(std::move(sortImageId)) {}

const std::shared_ptr<engine::Sprite>& SeasonIcon::Icon() {
    if (icon) return icon;
    icon = ResourceManager::GetSprite(iconImageId);
    iconImageId.clear();
    return icon;
}

// Take records by reference: Icon() stores the sprite in the record, and a copy would keep it to
// itself. Changes through SetSortIconId are seen by every later caller.
std::unordered_map<Season, SeasonIcon>& SeasonIcon::icons() {
    static std::unordered_map<Season, SeasonIcon> table{
        {Season::Spring, SeasonIcon("icon_haru", "icon_haru_sort")},
        {Season::Summer, SeasonIcon("icon_natu", "icon_natu_sort")},
        {Season::Autumn, SeasonIcon("icon_aki", "icon_aki_sort")},
        {Season::Winter, SeasonIcon("icon_fuyu", "icon_fuyu_sort")},
        {Season::AllYear, SeasonIcon("icon_tunen", "icon_tunen_sort")},
    };
    return table;
}

}  // namespace LocalApplication
