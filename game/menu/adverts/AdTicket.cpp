/*
 * Carries the golden flower from its placing, through the offer, to the payout. A tap runs Click,
 * then Request on a Yes, which draws a channel and starts RewardVideoAsync or LocalAdAsync; a
 * rewarded video that does not become ready hands its Closing on to LocalAdAsync. Unless the
 * flower goes first, the path ends in LoadFailed or in a show whose close is settled by Close. The
 * flower is switched off from the tap on, isLoading_ holds from Request to EndLoading, and the
 * resume loader stays off longer, until Close or LoadFailed.
 */
#include "game/menu/adverts/AdTicket.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/NetworkUtil.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/StageSorting.h"
#include "game/menu/adverts/AdLoadingPanel.h"
#include "game/menu/adverts/AdWait.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {

// Held by shared pointer in the coroutines and the show callbacks, so a close can still be settled
// after the flower has gone; flower is therefore tested before it is used.
struct AdTicket::Closing {
    engine::Ref<AdTicket> flower;
    bool done = false;
};

namespace {

std::shared_ptr<DialogBuilder> OkDialog(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(text, true);
    return dialog;
}

void RemoveFlower(const engine::Ref<AdTicket>& flower) {
    if (flower) engine::Object::Destroy(flower->gameObject());
}

// The current background's ticket spots; none while its layout cannot be read.
std::vector<engine::Vector3> TicketSpots() {
    const std::shared_ptr<const BackgroundItem> item = GardenBackground::backgroundItem();
    return item ? item->AdTicketPositions() : std::vector<engine::Vector3>{};
}

}  // namespace

// ---- placing --------------------------------------------------------------

void AdTicket::Create() {
    if (Existing()) return;
    const std::vector<engine::Vector3> spots = TicketSpots();
    if (spots.empty()) return;
    const engine::Vector3 spot = Util::RandomChoice(spots);
    engine::GameObject* made = Util::Instantiate(PrefabId::AdTicket, spot, rot(), nullptr);
    // Seat repeats the position but also sets the sorting order, which Instantiate is not given
    // here.
    if (AdTicket* flower = made ? made->GetComponent<AdTicket>() : nullptr) flower->Seat(spot);
}

AdTicket* AdTicket::Existing() {
    for (AdTicket* flower : engine::Object::FindObjectsOfType<AdTicket>()) {
        // A flower already marked for destruction can still turn up in the search; counting it
        // would make Create refuse a new one.
        if (!flower->gameObject()->IsBeingDestroyed()) return flower;
    }
    return nullptr;
}

void AdTicket::OrganizePosition() {
    const std::vector<engine::Vector3> spots = TicketSpots();
    if (spots.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Seat(Util::RandomChoice(spots));
}

void AdTicket::Seat(engine::Vector3 spot) {
    transform()->SetPositionAndRotation(spot, rot());
    // Drawn in the stage's order, among the creatures and the garden parts.
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->SetSortingOrder(StageSorting::OrderAt(spot.z));
    }
}

// ---- the offer ------------------------------------------------------------

void AdTicket::Click() {
    // A running creature operation is asked through the garden's hook,
    // which the operations fill.
    if (HedgehogScene::isLayoutMode() || CreatureServices::isOperating() || !enabled() || GardenScene::CharaSelecting) {
        return;
    }
    // enabled() is one of the conditions above, so switching off before the dialog opens makes
    // further taps do nothing while the question stands.
    SetEnabled(false);
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(kOfferText, true);
    dialog->AddTextArg(AppUtil::PriceText(reward), false);
    const engine::Ref<AdTicket> self(this);
    dialog->SetButtonListener(DialogBuilder::YES, [self] {
        if (self) self->Request();
    });
    // However the question ends; a Yes that started loading keeps the
    // flower off until the advert is over.
    dialog->SetOnDestroy([self] {
        if (self && !isLoading_) self->SetEnabled(true);
    });
    // Without a dialog there is no answer to wait for, so the flower is switched on again here.
    if (!dialog->Show()) SetEnabled(true);
}

void AdTicket::Request() {
    // Leaves before isLoading_ is set, so the end of the offer dialog finds it false and switches
    // the flower back on for another try.
    if (!NetworkUtil::IsNetworkConnected()) {
        OkDialog(kNetworkText)->Show();
        return;
    }
    loadingPanel_ = AdLoadingPanel::Show();
    PauseLoader::SetEnabledIfExisting(false);
    isLoading_ = true;
    auto closing = std::make_shared<Closing>();
    closing->flower = engine::Ref<AdTicket>(this);
    AdRemoteConfig* config = AdRemoteConfig::Instance();
    // The channel is drawn once for each request; without a configuration the choice is a house
    // game advert.
    const AdType channel = config ? config->LotteryAdType() : AdType::vkGame;
    if (channel == AdType::admob) {
        RewardVideoAsync(std::move(closing)).Forget();
    } else {
        LocalAdAsync(channel, std::move(closing)).Forget();
    }
}

// ---- the adverts ----------------------------------------------------------

engine::Task<void> AdTicket::RewardVideoAsync(std::shared_ptr<Closing> closing) {
    const engine::CancellationToken owner = engine::GetCancellationTokenOnDestroy(this);
    bool ready = false;
    // Without a network the load is refused: no use waiting for it.
    if (AdManager::Instance()->StartRewardVideoLoading()) {
        auto canShow = [] { return AdManager::Instance()->CanShowRewardVideo(); };
        engine::Task<bool> wait = AdWait::UntilReadyAsync(canShow, timeout(), owner);
        ready = co_await wait;
        // The wait also gives false when the flower is destroyed, so that case must be told from a
        // timeout here: what follows uses members, and OnDestroy has already put the shared state
        // back.
        if (owner.IsCancellationRequested()) co_return;
    }
    // The fallback starts a fresh time limit: 20 seconds for the video and then 20 for the house
    // advert keep the loading panel up for about 40 at most. A refused video load skips the first
    // 20.
    if (!ready) {
        engine::Task<void> local = LocalAdAsync(AdType::vkGame, std::move(closing));
        co_await local;
        co_return;
    }
    // Loading ends before the show, so IsLoading() is already false while the video plays; the
    // resume loader stays off until Close or LoadFailed.
    EndLoading();
    const engine::Ref<AdTicket> self(this);
    const bool shown = AdManager::Instance()->ShowRewardVideo([closing](bool earned) { Close(closing, earned); },
                                                              // A show that fails spends nothing, as a failed load.
                                                              [self] {
                                                                  if (self) self->LoadFailed();
                                                              });
    if (!shown) LoadFailed();
}

engine::Task<void> AdTicket::LocalAdAsync(AdType channel, std::shared_ptr<Closing> closing) {
    const engine::CancellationToken owner = engine::GetCancellationTokenOnDestroy(this);
    // Shared with the callback, because a picture may arrive after the time limit, when this
    // coroutine's own variables are gone.
    auto arrived = std::make_shared<bool>(false);
    AdManager::Instance()->StartLocalAd(channel, timeout(), [arrived] { *arrived = true; });
    // The picture, or the time limit, whichever comes first.
    auto ready = [arrived] { return *arrived; };
    engine::Task<bool> wait = AdWait::UntilReadyAsync(ready, timeout(), owner);
    // The result is not needed: after a timeout ShowLocalAdvert still asks CanShowLocalAd, and a
    // destroyed flower is caught by the next check.
    co_await wait;
    if (owner.IsCancellationRequested()) co_return;
    ShowLocalAdvert(closing);
}

void AdTicket::ShowLocalAdvert(const std::shared_ptr<Closing>& closing) {
    EndLoading();
    AdManager* ads = AdManager::Instance();
    if (!ads->CanShowLocalAd()) {
        LoadFailed();
        return;
    }
    // A house advert closed in any way counts as watched to the end.
    ads->ShowLocalAd([closing] { Close(closing, true); });
}

// May run twice for one request, here and again through LoadFailed, since the panel reference is
// tested and then cleared. It leaves the resume loader alone, as an advert may be about to show.
void AdTicket::EndLoading() {
    if (loadingPanel_) engine::Object::Destroy(loadingPanel_.get());
    loadingPanel_ = nullptr;
    isLoading_ = false;
}

void AdTicket::LoadFailed() {
    EndLoading();
    PauseLoader::SetEnabledIfExisting(true);
    SetEnabled(true);
    OkDialog(kLoadFailedText)->Show();
}

void AdTicket::Close(const std::shared_ptr<Closing>& closing, bool earned) {
    if (closing->done) return;
    // Set before anything is spent or paid, so a second report, even one made during the calls
    // below, changes nothing.
    closing->done = true;
    PauseLoader::SetEnabledIfExisting(true);
    SaveDataManager* save = SaveDataManager::Instance();
    // The ticket goes whether or not the advert was watched to the end.
    save->DecrementRemainingAdTicket(true);
    const engine::Ref<AdTicket> flower = closing->flower;
    if (!earned) {
        RemoveFlower(flower);
        return;
    }
    // Paid before the dialog opens, so the petals do not depend on it being shown or closed. The
    // sum is made in 64 bits: 10 becomes 12, and 2147483647 becomes 2147483649 instead of
    // overflowing an int.
    save->SetGold(static_cast<std::int64_t>(save->GetGold()) + reward, true);
    auto dialog = OkDialog(kReceivedText);
    dialog->AddTextArg(AppUtil::PriceText(reward), false);
    // The flower, still switched off, stands until the message is closed, or goes at once when the
    // message cannot be shown.
    dialog->SetOnDestroy([flower] { RemoveFlower(flower); });
    if (!dialog->Show()) RemoveFlower(flower);
}

void AdTicket::OnDestroy() {
    // Gone while its advert was on the way (the scene went): the garden
    // must not stay resting, nor the resume loader off.
    if (!isLoading_) return;
    // The flag is static and outlives this flower; left true, it would keep the next flower
    // switched off after a declined offer.
    isLoading_ = false;
    PauseLoader::SetEnabledIfExisting(true);
}

}  // namespace LocalApplication
