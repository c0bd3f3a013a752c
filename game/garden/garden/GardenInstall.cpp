/*
 * Connects the garden to the rest of the game in one call. It registers the scene builder and the
 * prefabs, fills in the function hooks through which other modules reach garden state, and adds
 * the garden's clean-up functions to the title scene. It has to run before the garden scene is
 * first loaded, since the scene manager gets its builder here.
 */
#include "game/garden/garden/GardenInstall.h"

#include "engine/core/SceneManager.h"
#include "game/core/scenes/LoadingSceneServices.h"
#include "game/core/scenes/StagioScene.h"
#include "game/core/scenes/TitleScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GardenSceneBuilder.h"
#include "game/garden/garden/GarunoData.h"
#include "game/garden/garden/GuestPrefab.h"
#include "game/garden/garden/MiviData.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/EventGoodsPrefab.h"
#include "game/garden/goods/GoodsContentPrefab.h"
#include "game/garden/goods/GoodsLayerPrefab.h"
#include "game/garden/goods/GoodsPlacePrefab.h"
#include "game/garden/goods/GoodsPrefab.h"
#include "game/garden/goods/GoodsSorter.h"
#include "game/garden/goods/PlaceMarkerPrefab.h"
#include "game/garden/scenery/BackgroundContentPrefab.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/menu/dialogs/RoomSelectPrefab.h"

namespace LocalApplication {

void GardenInstall::Install() {
    engine::SceneManager::Register(StagioScene::Garden, &GardenSceneBuilder::Build);
    GuestPrefab::Register();
    GoodsPlacePrefab::Register();
    GoodsPrefab::Register();
    EventGoodsPrefab::Register();
    GoodsLayerPrefab::Register();
    PlaceMarkerPrefab::Register();
    GoodsContentPrefab::Register();
    BackgroundContentPrefab::Register();
    RoomSelectPrefab::Register();
    // The hooks are functions rather than values, so a caller sees the selecting mark and the free
    // creature as they are at the time of the call.
    GoodsHooks::isCharaSelecting = [] { return GardenScene::CharaSelecting; };
    SaveDataManager::freeChara = [] { return GardenScene::freeChara(); };
    LoadingSceneServices::choiceFreeChara = [] { GardenScene::ChoiceFreeChara(); };
    // Each of these two guests is handed over as a pair: one function to generate it, one to
    // remove it.
    LoadingSceneServices::mivi = {[] { return MiviData::Mivi.Generate(); }, [] { MiviData::Mivi.Remove(); }};
    LoadingSceneServices::garuno = {[] { return GarunoData::Garuno.Generate(); }, [] { GarunoData::Garuno.Remove(); }};
    // The guests sit where the garden's current layout offers spots.
    GuestData::currentLayout = [] { return GardenBackground::backgroundItem().get(); };
    // These three hold garden state outside any one scene object, so destroying the scene alone
    // would not reset it.
    TitleScene::AddCacheReset(&GardenBackground::RemoveBackgroundItem);
    TitleScene::AddCacheReset(&GardenScene::ResetCameraMove);
    TitleScene::AddCacheReset(&GoodsSorter::Reset);
}

}  // namespace LocalApplication
