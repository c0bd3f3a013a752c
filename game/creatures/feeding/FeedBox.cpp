/*
 * Runs the meals at one place as a loop. Enabling the box looks for the creature, CheckFeed picks
 * the first dish that fits, WaitingEat lets time pass and EatFeed hands the dish over. Removing
 * the eaten dish then leads back into CheckFeed for the next round. The member feed ties the steps
 * together: while it is set, a meal is already planned and CheckFeed starts no other.
 */
#include "game/creatures/feeding/FeedBox.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/creatures/feeding/FeedFit.h"
#include "game/creatures/feeding/FeedPairs.h"
#include "game/creatures/feeding/FeedRefund.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/HolePositions.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {
namespace {

SaveDataManager* Store() { return SaveDataManager::Instance(); }

INormalChara* CreatureOf(engine::GameObject* go) { return go ? go->GetComponent<INormalChara>() : nullptr; }

}  // namespace

std::shared_ptr<Save::CharaHash> FeedBox::charaHash() const {
    INormalChara* creature = CreatureOf(chara.get());
    return creature ? creature->charaHash() : nullptr;
}

engine::CancellationToken FeedBox::cancelToken() {
    // StopCheck drops the source it cancels, so the next call here makes a new one for the next
    // wait.
    if (!cancelSource) cancelSource.emplace();
    return cancelSource->Token();
}

std::string FeedBox::spriteName() {
    int grade = 0;
    if (const ItemOds* dish = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeDish; });
        dish && Store()) {
        // The count of the dish item picks the picture: a count of 0 gives "icon_esa_01" and 2
        // gives "icon_esa_03". Without a dish row or a save the grade stays 0.
        grade = Store()->GetItemCount(dish->ItemId());
    }
    return SpritePrefix + Util::ZeroPadded(grade + 1, 2);
}

std::shared_ptr<engine::Sprite> FeedBox::fullSprite() { return ResourceManager::GetSprite(spriteName()); }

std::shared_ptr<engine::Sprite> FeedBox::emptySprite() { return ResourceManager::GetSprite(spriteName() + EmptySuffix); }

int FeedBox::PlaceRoom() { return HedgehogScene::isRoomScene() ? HedgehogScene::roomNumber : -1; }

const std::vector<int>& FeedBox::GetFeedIds() { return FeedRefund::PlaceFeeds(PlaceRoom()); }

void FeedBox::OnEnable() {
    entered_ = true;
    enteredRoom_ = PlaceRoom();
    CheckCharaAsync().Forget();
}

void FeedBox::OnDisable() { Leave(); }

void FeedBox::OnDestroy() { Leave(); }

void FeedBox::Leave() {
    chara = nullptr;
    feed.reset();
    StopCheck();
    // Once per stay: a destruction after the deactivation gives nothing twice.
    if (!entered_) return;
    // Cleared before the test below, so a stay whose refund is skipped there is not refunded by a
    // later call either.
    entered_ = false;
    // A box that goes with its scene (a load, or the app's own teardown, which
    // runs outside any frame) keeps the dishes for the next visit; only a
    // creature leaving while the scene runs takes its feed back to the player.
    if (!Store() || SceneLoader::isLoading() || !engine::World::InFrame()) return;
    // The place it served, whatever room the stage shows by now.
    FeedRefund::ReturnAll(enteredRoom_);
}

engine::Task<void> FeedBox::CheckCharaAsync() {
    co_await engine::Yield(engine::FramePhase::Update, engine::GetCancellationTokenOnDestroy(this));
    // The token covers only destruction; a box that was merely disabled during the wait has to
    // stop here.
    if (!isActiveAndEnabled()) co_return;
    engine::GameObject* found = nullptr;
    const auto tagged = engine::GameObject::FindGameObjectsWithTag("Character");
    if (HedgehogScene::isRoomScene()) {
        // In a room only the first tagged object is considered. In the garden the search goes on
        // until a creature in the favourite field turns up.
        if (!tagged.empty() && CreatureOf(tagged.front())) found = tagged.front();
    } else {
        for (engine::GameObject* go : tagged) {
            INormalChara* creature = CreatureOf(go);
            if (creature && creature->fieldId() == SaveDataManager::FavoriteFieldId) {
                found = go;
                break;
            }
        }
    }
    chara = found;
    // Runs even when no creature was found: the dish picture is still set, but without a key no
    // meal is planned.
    CheckFeed(true);
}

std::vector<int> FeedBox::GetValidHoleCounts() const {
    SaveDataManager* store = Store();
    const auto key = charaHash();
    if (!store || !key) return {};
    const HolePositions* layout = store->GetHolePositions(key);
    if (!layout) return {};
    return FeedFit::ValidHoleCounts(*layout, store->GetEmptyHoles(key));
}

void FeedBox::CheckFeed(bool isFirst) {
    const std::vector<int>& ids = GetFeedIds();
    if (ids.empty()) {
        if (renderer) renderer->SetSprite(emptySprite());
        feed.reset();
        return;
    }
    if (renderer) renderer->SetSprite(fullSprite());
    // A smaller z draws later: z 2 gives order 80 and z 2.5 gives 75.
    if (renderer) renderer->SetSortingOrder(static_cast<int>(100.0f - 10.0f * transform()->position().z));
    SaveDataManager* store = Store();
    const auto key = charaHash();
    const std::vector<int> emptyHoles = store && key ? store->GetEmptyHoles(key) : std::vector<int>{};
    // No free hole means nothing can be planted, so the planned meal is dropped. Past this point
    // the list is not empty, which also proves that store and key are set.
    if (emptyHoles.empty()) {
        feed.reset();
        return;
    }
    // A re-check keeps the dish already chosen and leaves its running wait alone.
    if (feed) return;
    const HolePositions* layout = store->GetHolePositions(key);
    if (!layout) return;
    const std::vector<int> valid = FeedFit::ValidHoleCounts(*layout, emptyHoles);
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        const IFeedOds* row = FlowerVariationOds::GetFeedData(ids[static_cast<std::size_t>(i)]);
        if (FeedFit::Fits(row, *layout, emptyHoles, valid)) {
            feed.emplace(i, row);
            break;
        }
    }
    if (!feed) return;
    // The first meal of a visit comes soon half of the time.
    Wait wait = FrameWait{FirstMealFrames};
    // Later meals skip the draw and take the long wait of 5 to 120 seconds; a first meal may keep
    // the 10 frames.
    if (!isFirst || Util::RandomInt(19) > 9) wait = SecondsWait{Util::RandomFloat(MinMealSeconds, MaxMealSeconds)};
    WaitingEat(wait).Forget();
}

engine::Task<void> FeedBox::WaitingEat(Wait wait) {
    // Noted before the wait and compared after it, so a meal planned in one room is not served in
    // another.
    const int room = HedgehogScene::roomNumber;
    const engine::CancellationToken token = cancelToken();
    if (const auto* frames = std::get_if<FrameWait>(&wait)) {
        co_await engine::DelayFrame(frames->frames, engine::FramePhase::Update, token);
    } else {
        co_await engine::Delay(std::get<SecondsWait>(wait).seconds, engine::DelayType::Scaled,
                               engine::FramePhase::Update, token);
    }
    const engine::CancellationToken alive = engine::GetCancellationTokenOnDestroy(this);
    // While the feed window is open the meal is held back, since the dishes may still change.
    if (engine::GameObject* panel = feedPanel.get()) {
        co_await engine::WaitUntilDestroy(panel, alive);
        // The closing window's own re-check goes first, so this meal eats
        // what the player left in the dishes.
        if (windowCheckPending_) {
            auto checked = [this] { return !windowCheckPending_; };
            co_await engine::WaitUntil(checked, engine::FramePhase::Update, alive);
        }
    }
    if (HedgehogScene::roomNumber == room && !cancelToken().IsCancellationRequested()) EatFeed();
}

void FeedBox::EatFeed() {
    SaveDataManager* store = Store();
    const auto key = charaHash();
    // Everything is looked up again because the creature, its free holes or the planned dish may
    // have gone during the wait.
    if (!store || !key || store->GetEmptyHoles(key).empty() || !feed) return;
    // Copied out, because removing the dish below resets feed.
    const auto [index, row] = *feed;
    const FlowerVariationOds* second = nullptr;
    // The partner is taken out before the first dish. It stands later in the row, so its removal
    // leaves index pointing at the right dish.
    if (const auto* flower = dynamic_cast<const FlowerVariationOds*>(row)) second = GetPairFeed(index, flower->Size());
    if (feedChara) feedChara(chara.get(), row, second);
    RecoveryFeed(index, row, true);
}

// Looks only behind startIndex: with a size 1 flower at 0, a seed at 1, a size 2 flower at 2 and a
// size 1 flower at 3, a start at 0 takes dish 3. The partner is removed here; with no match the
// flower is eaten alone.
const FlowerVariationOds* FeedBox::GetPairFeed(int startIndex, int size) {
    const std::vector<int>& ids = GetFeedIds();
    for (int i = startIndex + 1; i < static_cast<int>(ids.size()); ++i) {
        const FlowerVariationOds* flower = FeedPairs::FlowerOf(ids[static_cast<std::size_t>(i)]);
        if (!flower || flower->Size() != size) continue;
        RecoveryFeed(i, flower, true);
        return flower;
    }
    return nullptr;
}

void FeedBox::StopCheck() {
    if (!cancelSource) return;
    cancelSource->Cancel();
    cancelSource.reset();
}

void FeedBox::RecoveryFeed(int index, const IFeedOds* feedData, bool consume) {
    // The row is changed first, so that the CheckFeed below chooses from what is left.
    FeedRefund::RemoveFeed(PlaceRoom(), index, consume);
    // Only the loss of the planned dish ends the current wait and plans anew; removing another
    // dish leaves the wait running.
    if (feed && feed->first == index) {
        feed.reset();
        StopCheck();
        CheckFeed(false);
    }
    RefreshWindowAfterRemoval(index, feedData);
}

void FeedBox::RecoveryFeed(int index, const IFeedOds* feedData) {
    if (!feedData) return;
    SaveDataManager* store = Store();
    if (!store) return;
    // When the player already holds the maximum of this item, the feed is sold: 500 silver and a
    // price of 30 make 530. The dish is then removed as consumed, like an eaten one.
    if (store->IsHaveItem(feedData->ItemId(), feedData->MaxValue())) {
        store->SetSilver(static_cast<std::int64_t>(store->GetSilver()) + feedData->SellingPrice(), true);
        RecoveryFeed(index, feedData, true);
    } else {
        // Below the maximum, only a default feed is removed as consumed.
        RecoveryFeed(index, feedData, feedData->IsDefault());
    }
}

// Uses the place shown now, while Leave uses the room remembered from when the box was enabled.
void FeedBox::RecoveryAllFeed() { FeedRefund::ReturnAll(PlaceRoom()); }

}  // namespace LocalApplication
