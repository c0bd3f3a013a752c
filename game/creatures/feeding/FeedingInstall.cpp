/*
 * Connects the feeding code to the game by filling function slots on the box interface, the
 * creature services and the feed box, then registering the cell template and a cache reset.
 * Callers reach the feeding functions through those slots, so Install has to run before the first
 * of them is used.
 */
#include "game/creatures/feeding/FeedingInstall.h"

#include "engine/core/GameObject.h"
#include "game/creatures/IFeedBox.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/feeding/FeedBoxPrefab.h"
#include "game/creatures/feeding/FeedContentPrefab.h"
#include "game/creatures/feeding/FeedDish.h"
#include "game/core/scenes/TitleScene.h"
#include "game/creatures/feeding/FeedRefund.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication::FeedingInstall {

void Install() {
    IFeedBox::create = &FeedBoxPrefab::Create;
    IFeedBox::returnAllFeeds = &FeedRefund::ReturnAll;
    CreatureServices::setUpFeedBox = &FeedBoxPrefab::SetUp;
    // A null object, or one without a NormalChara, gets no meal and raises no error.
    FeedBox::feedChara = [](engine::GameObject* chara, const IFeedOds* feed, const FlowerVariationOds* second) {
        if (auto* creature = chara ? chara->GetComponent<NormalChara>() : nullptr) creature->SetFeed(feed, second);
    };
    FeedContentPrefab::Register();
    // The window-wide dish state and the pair-mark sprites go with the title's caches.
    TitleScene::AddCacheReset([] {
        FeedDish::ResetStatics();
        FeedBox::PairSprites::Reset();
    });
}

}  // namespace LocalApplication::FeedingInstall
