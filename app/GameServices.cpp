/*
 * Fills the static hooks through which the clock and the master tables ask about time, season,
 * save and sprites, then runs the installers of the game's features. The hooks hold no state: each
 * lambda looks up its singleton when called, so installing them does not touch the save.
 */
#include "app/GameServices.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/NavigationInstall.h"
#include "game/core/ResourceManager.h"
#include "game/core/Season.h"
#include "game/core/TimeUtil.h"
#include "game/care/install/CareInstall.h"
#include "game/creatures/install/CreaturesInstall.h"
#include "game/data/master/EventDateOds.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenInstall.h"
#include "game/garden/room/RoomSceneBuilder.h"
#include "game/menu/install/MenuInstall.h"
#include "game/share/HttpClient.h"

namespace LocalApplication {

void GameServices::Install() {
    TimeUtil::SetGameState(std::make_shared<GameClockState>());
    TimeUtil::SetServerTimeRequest(
        [](engine::CancellationToken token) { return HttpClient::DownloadTimeAsync(token); });
    MasterEnvironment::utcDateInteger = [] { return TimeUtil::GetDateInteger(false); };
    MasterEnvironment::realSeason = [] { return Season::GetRealSeason(); };
    MasterEnvironment::isProgressFlag = [](int flag) { return SaveDataManager::Instance()->IsProgressFlag(flag); };
    MasterEnvironment::isHaveItem = [](int itemId) { return SaveDataManager::Instance()->IsHaveItem(itemId, 1); };
    // Nothing is returned for a kind whose colour the player has not selected; otherwise the
    // integer code stored in the save is turned into a FlowerColor.
    MasterEnvironment::selectColor = [](int kindId) -> std::optional<FlowerColor> {
        const auto record = SaveDataManager::Instance()->GetBlossomedData(kindId);
        if (!record->IsSelectedColor()) return std::nullopt;
        return FlowerColor::FromCode(record->SelectingColor());
    };
    // Events open by the window rule over the remote configuration's list.
    EventDateOds::ConnectEnvironment();
    // A null sprite is the "no". The atlas comes with the bundles, so the answer can be false
    // before they have loaded.
    MasterEnvironment::hasSprite = [](std::string_view atlas, std::string_view sprite) {
        return ResourceManager::GetSprite(std::string(atlas), std::string(sprite)) != nullptr;
    };
    GardenInstall::Install();
    // Fills the mesh, path and obstacle hooks of CreatureServices, all over one shared
    // NavMeshSystem that the lambdas keep alive.
    NavigationInstall::Install();
    CreaturesInstall::Install();
    CareInstall::Install();
    MenuInstall::Install();
    RoomSceneBuilder::Register();
}

}  // namespace LocalApplication
