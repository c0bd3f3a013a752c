/*
 * Looks up what belongs to a wrapping row in the event table and the resource manager; nothing is
 * cached, so each call asks again. Asset names come from the row, the template name from its style
 * number alone.
 */
#include "game/share/send/wrapping/WrappingAssets.h"

#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/master/WrappingOds.h"

namespace LocalApplication {

const EventDateOds* WrappingAssets::EventData(const WrappingOds& row) {
    return row.EventId() < 0 ? nullptr : EventDateOds::GetData(row.EventId());
}

bool WrappingAssets::EnableShop(const WrappingOds& row) {
    // EventData gives null both for a row without an event and for an unknown event id. Testing
    // the id first keeps the former on offer and the latter off.
    if (row.EventId() < 0) return true;
    const EventDateOds* event = EventData(row);
    return event != nullptr && event->EnableEvent();
}

std::string WrappingAssets::EventDateString(const WrappingOds& row) {
    const EventDateOds* event = EventData(row);
    if (event == nullptr || !event->EnableEvent()) return {};
    return MasterEnvironment::eventDateString(*event, false) + "~" + MasterEnvironment::eventDateString(*event, true);
}

std::shared_ptr<engine::Sprite> WrappingAssets::ItemIcon(const WrappingOds& row) {
    return ResourceManager::GetSprite(row.AssetName());
}

std::shared_ptr<engine::Texture2D> WrappingAssets::Texture(const WrappingOds& row) {
    return ResourceManager::GetTexture(AssetBundleId::WrappingTexture, row.AssetName());
}

engine::Object::Template WrappingAssets::AnimeTemplate(int anime) {
    return ResourceManager::GetPrefab(WrappingOds::TemplateName(anime));
}

}  // namespace LocalApplication
