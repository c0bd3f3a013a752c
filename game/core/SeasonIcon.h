#pragma once
// The icon of a season and the smaller one of the sort and filter windows.
// The icon sprite is fetched once per record: after the first request its id
// is cleared, so a missing sprite stays missing.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "game/core/Season.h"

namespace LocalApplication {

class SeasonIcon {
public:
    SeasonIcon(std::string iconImageId, std::string sortImageId);

    const std::shared_ptr<engine::Sprite>& Icon();
    const std::string& SortIconId() const { return sortIconId_; }
    void SetSortIconId(std::string id) { sortIconId_ = std::move(id); }

    // One record per season, made on first use.
    static std::unordered_map<Season, SeasonIcon>& icons();

    std::string iconImageId;
    std::shared_ptr<engine::Sprite> icon;

private:
    std::string sortIconId_;
};

}  // namespace LocalApplication
