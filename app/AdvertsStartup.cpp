/*
 * Builds the remote configuration and the simulated advert services, keeps them in one
 * function-local static, and lends them to the game as raw pointers and callbacks. Install makes
 * each service before publishing the pointer to it, and Shutdown withdraws the pointers before
 * freeing the objects. Two parts finish later: the art goes to the network at the first scene load
 * that finds it, and consent answers return through the main loop. The callbacks look their
 * service up when called, so one that outlives Shutdown finds null instead of a freed object.
 */
#include "app/AdvertsStartup.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/ads/SimulatedSecondaryAdService.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Paths.h"
#include "engine/remoteconfig/DesktopRemoteConfig.h"
#include "game/core/GameSettings.h"
#include "game/core/ResourceManager.h"
#include "game/core/scenes/AdRemoteConfigHook.h"
#include "game/core/scenes/LogoSceneServices.h"
#include "game/core/startup/GameInit.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "game/menu/adverts/AdTicketPrefab.h"

namespace AdvertsStartup {
namespace {

using namespace LocalApplication;

constexpr const char* kDefaultConfigUrl = "https://pomelin.example/config/remote.json";
constexpr const char* kDefaultEnvironment = "production";

// Owns what the rest of the game sees only as raw pointers. adRemoteConfig is built on a reference
// to remoteConfig, so it is declared after it and is destroyed before it.
struct Services {
    std::unique_ptr<engine::DesktopRemoteConfig> remoteConfig;
    std::unique_ptr<AdRemoteConfig> adRemoteConfig;
    std::unique_ptr<engine::ads::SimulatedAdNetwork> network;
    std::unique_ptr<engine::ads::SimulatedSecondaryAdService> secondary;
    // Handler id of the scene-load watch, kept here so that the handler can remove itself; 0 while
    // no watch is set.
    engine::EventHandlerId artWatch = 0;
};

// Built on the first call, so it does not depend on the order in which other files' statics are
// initialised.
Services& S() {
    static Services services;
    return services;
}

// An empty value counts as unset: with "remoteConfigUrl" set to "", the result is still
// kDefaultConfigUrl.
std::string Setting(const char* key, const char* fallback) {
    std::string value = GameSettings::GetString(key, fallback);
    return value.empty() ? std::string(fallback) : value;
}

// Each read passes the struct's own value as the fallback, so a key absent from the settings keeps
// the default of SimulatedAdSettings.
engine::ads::SimulatedAdSettings NetworkSettings() {
    engine::ads::SimulatedAdSettings settings;
    settings.loadSeconds = GameSettings::GetNumber("adverts.loadSeconds", settings.loadSeconds);
    settings.fillRate = GameSettings::GetNumber("adverts.fillRate", settings.fillRate);
    settings.interstitialSeconds = GameSettings::GetNumber("adverts.interstitialSeconds", settings.interstitialSeconds);
    settings.rewardSeconds = GameSettings::GetNumber("adverts.rewardSeconds", settings.rewardSeconds);
    settings.failShow = GameSettings::GetBool("adverts.failShow", settings.failShow);
    return settings;
}

// The simulated advert's pictures come from the game's atlas, which is there
// once the bundles have loaded: tried at every scene load until it is.
bool HandOverArt() {
    engine::ads::SimulatedAdArt art;
    art.picture = ResourceManager::GetSprite(std::string("atlas"), std::string("ad_movie"));
    // This sprite is the test for the atlas being there. Returning before SetArt leaves the
    // network untouched and the watch in place for the next scene load.
    if (!art.picture) return false;
    art.close = ResourceManager::GetSprite(std::string("atlas"), std::string("ad_close"));
    // The index is also the name's suffix: art.digits[0] takes "ad_number_0".
    for (std::size_t i = 0; i < art.digits.size(); ++i)
        art.digits[i] = ResourceManager::GetSprite(std::string("atlas"), "ad_number_" + std::to_string(i));
    S().network->SetArt(std::move(art));
    return true;
}

void WatchForArt() {
    S().artWatch = engine::SceneManager::sceneLoaded().Add([](const engine::Scene&) {
        // The network is null after Shutdown, and HandOverArt dereferences it without a check of
        // its own.
        if (!S().network || !HandOverArt()) return;
        // The id is read from the shared state because Add has not yet returned it when the lambda
        // is made. Removing the handler ends the retries after the first success.
        engine::SceneManager::sceneLoaded().Remove(S().artWatch);
        S().artWatch = 0;
    });
}

// The logo scene expects its answers on the main loop, without an error:
// the service's status is all it needs to go on.
void ConnectConsent() {
    LogoSceneServices::requestConsentInfo = [](LogoSceneServices::ErrorCallback answered) {
        // Without a network the callback is answered at once, on the caller's stack, so the logo
        // scene is not left waiting.
        if (!S().network) return answered(std::nullopt);
        S().network->RequestConsentStatus([answered](engine::ads::ConsentStatus) {
            // The callback is copied into the posted job, which may run after the network's own
            // closure is gone.
            engine::MainLoop::Post([answered] { answered(std::nullopt); });
        });
    };
    LogoSceneServices::showConsentFormIfRequired = [](LogoSceneServices::ErrorCallback dismissed) {
        if (!S().network) return dismissed(std::nullopt);
        S().network->ShowConsentFormIfRequired([dismissed](engine::ads::ConsentStatus) {
            engine::MainLoop::Post([dismissed] { dismissed(std::nullopt); });
        });
    };
}

}  // namespace

// Must run before GameInit calls adManagerInit, since AdManager has no services until SetServices
// below.
void Install() {
    Services& s = S();
    // Read once and given to both configuration objects, so that they cannot name different
    // environments.
    const std::string environment = Setting("remoteConfigEnvironment", kDefaultEnvironment);
    s.remoteConfig = std::make_unique<engine::DesktopRemoteConfig>(engine::DesktopRemoteConfig::Options{
        Setting("remoteConfigUrl", kDefaultConfigUrl), environment,
        engine::Paths::PrivateFilesPath() / engine::DesktopRemoteConfig::kCacheFileName,
        engine::AssetDelivery::Folder() / "remoteconfig" / "default.json"});
    AdRemoteConfig::Options options;
    options.environmentId = environment;
    s.adRemoteConfig = std::make_unique<AdRemoteConfig>(*s.remoteConfig, std::move(options));
    AdRemoteConfig::SetInstance(s.adRemoteConfig.get());
    // Takes the instance at call time instead of capturing the pointer, which would dangle after
    // Shutdown.
    AdRemoteConfigHook::SetDownload([](std::function<void()> onFetchCompleted) {
        if (AdRemoteConfig* config = AdRemoteConfig::Instance()) config->Download(std::move(onFetchCompleted));
    });
    // The event rule opens the windows the configuration lists.
    MasterEnvironment::eventDataList = [] {
        const AdRemoteConfig* config = AdRemoteConfig::Instance();
        return config ? config->eventDataList() : std::vector<EventData>();
    };

    s.network = std::make_unique<engine::ads::SimulatedAdNetwork>(NetworkSettings());
    s.secondary = std::make_unique<engine::ads::SimulatedSecondaryAdService>();
    AdManager::SetServices(s.network.get(), s.secondary.get());
    // Only stored here; AdManager is initialised when the game's start-up runs this hook.
    GameInit::adManagerInit = [] { AdManager::Instance()->Init(); };
    ConnectConsent();
    WatchForArt();
    // The garden's golden flower.
    AdTicketPrefab::Install();
}

// Pointers and hooks are withdrawn first, so nothing can reach a service through them while the
// objects below are being freed.
void Shutdown() {
    Services& s = S();
    AdManager::Reset();
    AdManager::SetServices(nullptr, nullptr);
    AdRemoteConfig::SetInstance(nullptr);
    AdRemoteConfigHook::SetDownload({});
    MasterEnvironment::eventDataList = [] { return std::vector<EventData>(); };
    // Also takes back createBestShotCache, which PhotoStartup sets and leaves to this call.
    LogoSceneServices::Reset();
    // The users go before the services they hold.
    s.adRemoteConfig.reset();
    s.remoteConfig.reset();
    s.network.reset();
    s.secondary.reset();
    s.artWatch = 0;
}

}  // namespace AdvertsStartup
