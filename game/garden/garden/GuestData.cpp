/*
 * Draws a random spot index and resolves it through Spot each time it is needed, against whatever
 * list the current layout offers. An index outside that list therefore reads as absent, and the
 * getters fall back to neutral values instead of reaching past the end.
 */
#include "game/garden/garden/GuestData.h"

#include "game/core/ResourceManager.h"
#include "game/core/UtilRandom.h"

namespace LocalApplication {

std::function<const BackgroundItem*()> GuestData::currentLayout = [] { return nullptr; };

engine::Object::Template GuestData::guestPrefab() {
    if (!prefab) prefab = ResourceManager::GetPrefab(prefabId());
    return prefab;
}

bool GuestData::Generate() {
    const auto* list = positionList();
    // No layout loaded yet counts as a layout without spots.
    if (!list || list->empty()) {
        // Drops the index of an earlier roll too, so a failed draw cannot leave the guest at an
        // old spot.
        Remove();
        return false;
    }
    positionId = Util::RandomInt(0, static_cast<int>(list->size()) - 1);
    return true;
}

const GuestPosition* GuestData::Spot() const {
    const auto* list = positionList();
    if (!list || positionId < 0 || positionId >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(positionId)];
}

bool GuestData::enabled() const { return Spot() != nullptr; }

engine::Vector3 GuestData::Position() const {
    const auto* spot = Spot();
    return spot ? spot->position : engine::Vector3{};
}

int GuestData::AnimeId() const {
    const auto* spot = Spot();
    return spot ? spot->animeId : -1;
}

int GuestData::SortingOrder() const {
    const auto* spot = Spot();
    return spot ? spot->sortingOrder : 0;
}

}  // namespace LocalApplication
