#include "game/creatures/install/CreaturesInstall.h"

#include "game/core/NotificationManager.h"
#include "game/core/scenes/TitleScene.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/IFeedBox.h"
#include "game/creatures/Field.h"
#include "game/creatures/NormalCharaPrefab.h"
#include "game/creatures/PlanterPrefab.h"
#include "game/creatures/RareCharaPrefab.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/SeedContentPrefab.h"
#include "game/creatures/anim/XmlAnimePrefab.h"
#include "game/creatures/body/CharaBodyPrefab.h"
#include "game/creatures/body/CharaFlowerPrefab.h"
#include "game/creatures/body/EffectPrefab.h"
#include "game/creatures/feeding/FeedingInstall.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/creatures/flowers/FlowerTimerPrefab.h"
#include "game/creatures/install/TitleCharacters.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/WitherNotification.h"

namespace LocalApplication {

void CreaturesInstall::Install() {
    // Flowers: the growth gauge's template, the wither reminder among the
    // notification kinds, and the flower list's order and filters dropped
    // with the title's caches.
    FlowerTimerPrefab::Register();
    NotificationManager::AddNotificationType(&WitherNotification::Instance());
    TitleScene::AddCacheReset(&FlowerList::Reset);
    // The mesh-animation player's template.
    XmlAnimePrefab::Register();
    // Bodies: the ordinary and the event bodies, the flowers on a back,
    // the effects, and the visiting event creature.
    CharaBodyPrefab::Register();
    CharaFlowerPrefab::Register();
    EffectPrefab::Register();
    RareCharaPrefab::Register();
    // The ordinary creature of the garden and the rooms.
    NormalCharaPrefab::Register();
    // Feeding: the favourite space's and the room's feed boxes, their meals
    // and the feed cell.
    FeedingInstall::Install();
    // Whoever empties the favourite space, its dishes go back first.
    SaveDataManager::beforeFavoriteEmptied = [] { IFeedBox::returnAllFeeds(SaveDataManager::FavoriteFieldId); };
    // Fields: the garden's fields and favourite space get their creature
    // side as the garden is built, the garden clears the carried seed when
    // it starts, and the seed window's cell template.
    CreatureServices::setUpField = [](engine::GameObject* field, int) { Field::SetUp(field); };
    CreatureServices::setUpFavoriteSpace = [](engine::GameObject* space) { FavoriteSpace::SetUp(space); };
    CreatureServices::setFieldSeedId = [](int seedId) { Field::seedId = seedId; };
    CreatureServices::setTutorialSeedId = [](int seedId) { SeedContent::tutorialSeedId = seedId; };
    SeedContentPrefab::Register();
    // The planter goods, on the goods template's parts.
    PlanterPrefab::Register();
    // Operations: the garden asks whether a mode runs or carries, and ends it.
    CharaOperate::InstallGardenHooks();
    // The title's creatures.
    TitleScene::makeCharacters = &TitleCharacters::Make;
}

}  // namespace LocalApplication
