// The menu's adverts: up to three icon adverts of the remote configuration
// hung below the button area, and now and then a leaflet stuck on the menu
// that, read, gives a few petals and then shows an advert.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/device/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/NetworkUtil.h"
#include "game/core/SoundId.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuButton.h"
#include "game/menu/adverts/AdLoadingPanel.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/AdWait.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "game/menu/adverts/IAdData.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

using Action = std::function<void()>;

// An upper limit: a longer list in the configuration is cut after the third icon, a shorter one
// leaves slots free.
constexpr std::size_t kIconCount = 3;
// Measured from centre to centre, so icons 110 wide have a gap of 20 between them.
constexpr float kIconSpacing = 130.0f;
constexpr engine::Vector2 kIconSize{110.0f, 110.0f};
// Counted from the area's bottom edge to the icon's top edge, because of the anchor and pivot set
// in ShowIconAsync.
constexpr float kIconDrop = -25.0f;
constexpr int kLeafletPercent = 20;
constexpr engine::Vector2 kLeafletPosition{90.0f, -15.0f};
constexpr int kLeafletSilverMin = 40;
constexpr int kLeafletSilverMax = 50;
constexpr int kLeafletGold = 1;
// The seed rows the gold leaflet's test draws from.
constexpr std::array<int, 2> kGoldLeafletSeeds{1, 2};

// An OK dialog that only its button closes.
std::shared_ptr<DialogBuilder> OkDialog(const char* text) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok, false, true);
    dialog->SetText(text, true);
    return dialog;
}

void ShowNetworkMessage() { OkDialog(MenuButton::kNetworkText)->Show(); }

// The action at most once, however often the result is called.
Action Once(Action action) {
    // Held by pointer, so copies of the returned function share one pending action; running any
    // copy uses it up for all of them.
    auto pending = std::make_shared<Action>(std::move(action));
    return [pending] {
        // Taken out and cleared before it runs, so a call made from inside the action finds
        // nothing left. An empty action does nothing.
        Action run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
}

// After the petals: the advert, awaited on a panel the back key cannot close.
void ShowLeafletAdvert(const engine::Ref<engine::GameObject>& leaflet) {
    // The menu went while the dialog was open (a scene change): nothing to
    // show the advert over.
    if (!leaflet || leaflet->IsBeingDestroyed()) {
        // ReadLeaflet turned the pause loader off, so this early way out has to turn it on again.
        PauseLoader::SetEnabledIfExisting(true);
        return;
    }
    const engine::Ref<engine::GameObject> loading = AdLoadingPanel::Show();
    // Both objects may be gone by the time the advert closes, so each is checked. The pause loader
    // comes back on in either case.
    Action closing = [loading, leaflet] {
        if (loading) engine::Object::Destroy(loading.get());
        if (leaflet) engine::Object::Destroy(leaflet.get());
        PauseLoader::SetEnabledIfExisting(true);
    };
    MenuButton::ShowAdAsync(std::move(closing), engine::TimeSpan::FromSeconds(MenuButton::kLeafletAdSeconds))
        .Forget();
}

// Yes to the leaflet. The petals are given before the advert is asked for,
// so an advert that never shows takes nothing back.
void ReadLeaflet(const engine::Ref<engine::GameObject>& leaflet) {
    // Tested before anything is given or switched off: the leaflet stays and can be read later.
    if (!NetworkUtil::IsNetworkConnected()) {
        ShowNetworkMessage();
        return;
    }
    // Off from here through the petals' dialog and the advert; ShowLeafletAdvert, or the closing
    // action it hands on, turns it on again.
    PauseLoader::SetEnabledIfExisting(false);
    SaveDataManager* save = SaveDataManager::Instance();
    std::shared_ptr<DialogBuilder> dialog;
    const SeedOds* seed = nullptr;
    // Only the answer matters here; the drawn seed is not given, it just decides between gold and
    // silver.
    if (MenuButton::IsSeedInterstitial(seed)) {
        // Widened before the addition, so the sum is formed in 64 bits.
        save->SetGold(static_cast<std::int64_t>(save->GetGold()) + kLeafletGold, true);
        dialog = OkDialog(MenuButton::kLeafletGoldText);
        dialog->AddTextArg(MenuButton::kGoldPetals, true);
        dialog->AddTextArg(std::to_string(kLeafletGold), false);
    } else {
        const int silver = Util::RandomInt(kLeafletSilverMin, kLeafletSilverMax);
        save->SetSilver(static_cast<std::int64_t>(save->GetSilver()) + silver, true);
        dialog = OkDialog(MenuButton::kLeafletSilverText);
        dialog->AddTextArg(std::to_string(silver), false);
    }
    // Counted when the petals are given, not when the advert is shown, so a leaflet whose advert
    // fails is used up as well.
    save->DecrementInterstitial(true);
    // Tied to the dialog's destruction, so the advert follows once the dialog is gone. It must be
    // set before Show.
    dialog->SetOnDestroy([leaflet] { ShowLeafletAdvert(leaflet); });
    // A dialog that could not be shown must not hold things up: the advert step runs directly and
    // sees to the pause loader.
    if (!dialog->Show()) ShowLeafletAdvert(leaflet);
}

// Only yes has a listener, so after a no the leaflet stays on the menu and can be pressed again.
void AskLeaflet(const engine::Ref<engine::GameObject>& leaflet) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(MenuButton::kLeafletQuestion, true);
    dialog->SetButtonListener(DialogBuilder::YES, [leaflet] { ReadLeaflet(leaflet); });
    dialog->Show();
}

}  // namespace

void MenuButton::ShowAdverts(engine::RectTransform* area) {
    if (!area) return;
    // Without a configuration there are no icons, but the leaflet below still has its chance.
    if (AdRemoteConfig* config = AdRemoteConfig::Instance()) {
        const AdRemoteConfig::AdList& icons = config->iconList();
        const std::size_t count = std::min(icons.size(), kIconCount);
        for (std::size_t i = 0; i < count; ++i) {
            // The slots are fixed at x = -130, 0 and 130. A single icon therefore hangs in the
            // left slot and is not centred. Each icon loads by itself, so a slow picture does not
            // delay the others.
            ShowIconAsync(icons[i], static_cast<float>(i) * kIconSpacing - kIconSpacing, area).Forget();
        }
    }
    // The percentage is drawn only while the save has leaflets remaining.
    if (SaveDataManager::Instance()->IsRemainingInterstitial() && Util::RandomTrueByPercent(kLeafletPercent)) {
        CreateLeaflet(area);
    }
}

// The data is taken by value, so it stays alive across the waits; the parent is only a raw pointer
// and is watched through a Ref instead.
engine::Task<void> MenuButton::ShowIconAsync(std::shared_ptr<IAdData> data, float x, engine::Transform* parent) {
    if (!data || data->linkUrl().empty() || !parent) co_return;
    const engine::Ref<engine::Transform> owner(parent);
    // Bound to the parent, so closing the menu cancels the download too.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(parent->gameObject());
    std::shared_ptr<engine::Texture2D> picture;
    try {
        engine::Task<std::shared_ptr<engine::Texture2D>> fetch = data->GetTextureAsync(token);
        picture = co_await fetch;
    } catch (const engine::OperationCanceledException&) {
        // A closed menu is an ordinary end and is not logged, unlike a failed download.
        co_return;
    } catch (const std::exception& error) {
        // A picture that cannot be fetched leaves its icon out.
        engine::Log::Info("icon advert: ", error.what());
        co_return;
    }
    // The fetch can also end without an exception and without a picture.
    if (!owner || !picture) co_return;

    auto builder = std::make_shared<ButtonBuilder>();
    builder->SetName(kIconAdvertName);
    builder->SetParent(owner.get());
    builder->SetSize(kIconSize);
    // Anchored to the middle of the area's bottom edge and hung by its own top edge, so a negative
    // y moves it below the area.
    builder->SetAnchor(0.5f, 0.0f);
    builder->SetPivot(0.5f, 1.0f);
    builder->SetPosition(x, kIconDrop);
    // The link is copied into the action, which outlives this coroutine.
    builder->SetAction([url = data->linkUrl()] { ShowOtherSiteDialog(url); });
    const engine::Ref<engine::GameObject> button = builder->Show();
    if (!button) co_return;
    if (auto* image = button->GetComponent<engine::Image>()) engine::Object::Destroy(image);

    // The button's own image goes at the end of this frame; the picture
    // takes its place after that.
    engine::Task<void> frame = engine::NextFrame(engine::FramePhase::Update, token);
    co_await frame;
    // The menu may have closed during the frame's wait, taking the button with it.
    if (!button) co_return;
    auto* raw = button->AddComponent<engine::RawImage>();
    raw->SetTexture(picture);
    // The press effect needs a new target, as the image it worked on has been destroyed.
    if (auto* press = button->GetComponent<PressButton>()) press->SetTargetGraphic(raw);
}

engine::GameObject* MenuButton::CreateLeaflet(engine::Transform* parent) {
    auto builder = std::make_shared<ButtonBuilder>();
    builder->SetName(kLeafletSprite);
    builder->SetImage(kLeafletSprite);
    // Takes its measure from the sprite, so the image has to be set first.
    builder->SetSizeBySprite();
    builder->SetParent(parent);
    // The leaflet stands with its bottom edge on the area's top edge, then moves 90 to the right
    // and 15 down, so that it overlaps the edge slightly.
    builder->SetAnchor(0.5f, 1.0f);
    builder->SetPivot(0.5f, 0.0f);
    builder->SetPosition(kLeafletPosition);
    builder->SetSound(std::string(SoundId::se06_popup));
    builder->SetAction([](PressButton* button) {
        if (button) AskLeaflet(engine::Ref<engine::GameObject>(button->gameObject()));
    });
    return builder->Show();
}

// True when the save allows a gold leaflet and the drawn seed passes the test against its maximum.
// The seed is null if the save says no, but may be set although the result is false, so callers
// must go by the result.
bool MenuButton::IsSeedInterstitial(const SeedOds*& seed) {
    seed = nullptr;
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save->IsSeedInterstitial()) return false;
    seed = SeedOds::GetData(Util::RandomChoice(kGoldLeafletSeeds));
    return seed && !save->IsHaveItem(seed->ItemId(), seed->MaxValue());
}

engine::Task<void> MenuButton::ShowAdAsync(std::function<void()> onAdClose, engine::TimeSpan timeout) {
    // The close action is handed to the interstitial and perhaps to the local advert after it;
    // wrapped this way it still runs at most once.
    const Action close = Once(std::move(onAdClose));
    AdRemoteConfig* config = AdRemoteConfig::Instance();
    // Without a configuration the local channel is used and no interstitial is tried.
    const AdType channel = config ? config->LotteryAdType() : AdType::vkGame;
    if (channel != AdType::admob) {
        engine::Task<void> local = ShowLocalAdAsync(close, timeout, channel);
        co_await local;
        co_return;
    }

    bool shown = false;
    // Without a network the load is refused: no use waiting for it.
    if (AdManager::Instance()->CanShowInterstitial() || AdManager::Instance()->StartInterstitialLoading(false)) {
        auto ready = [] { return AdManager::Instance()->CanShowInterstitial(); };
        engine::Task<bool> wait = AdWait::UntilReadyAsync(ready, timeout);
        // False when the time ran out first. The advert is then not shown even if it arrives
        // later, and the local one takes over.
        const bool arrived = co_await wait;
        if (arrived) shown = AdManager::Instance()->ShowInterstitial(close);
    }
    // The local advert gets the full timeout again, so with a timeout of 5 seconds the player may
    // wait about 10 in all.
    if (!shown) {
        engine::Task<void> local = ShowLocalAdAsync(close, timeout, AdType::vkGame);
        co_await local;
    }
}

engine::Task<void> MenuButton::ShowLocalAdAsync(std::function<void()> onAdClose, engine::TimeSpan timeout,
                                                AdType adType) {
    // Wrapped here as well, because this method can be called with an action that is not yet
    // limited to one run.
    const Action close = Once(std::move(onAdClose));
    if (!AdManager::Instance()->CanShowLocalAd()) {
        AdManager::Instance()->StartLocalAd(adType, timeout, nullptr);
        auto ready = [] { return AdManager::Instance()->CanShowLocalAd(); };
        engine::Task<bool> wait = AdWait::UntilReadyAsync(ready, timeout);
        // The result is not needed: the test below asks for the advert itself and also covers one
        // that was ready from the start.
        co_await wait;
    }
    if (!AdManager::Instance()->CanShowLocalAd()) {
        ShowNetworkMessage();
        // Closing without an advert is still required, since the caller's action takes down the
        // loading panel and turns the pause loader back on.
        close();
        co_return;
    }
    // From here the advert manager holds the close action; this task ends without waiting for the
    // advert to be closed.
    AdManager::Instance()->ShowLocalAd(close);
}

}  // namespace LocalApplication
