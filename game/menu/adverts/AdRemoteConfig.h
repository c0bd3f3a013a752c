#pragma once
// The settings the game takes from the remote configuration at run time:
// the advert channels' weights, the remote icon and house adverts, and the
// event windows. It re-reads the service's configuration at creation and
// after every fetch, field by field, and keeps the adverts' pictures. Main
// thread only.
//
// Cached textures are held shared: tidying the cache after a refresh drops
// only the cache's hold, so a picture on screen stays valid.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/remoteconfig/IRemoteConfigService.h"
#include "game/core/AdLocale.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/EventData.h"
#include "game/menu/adverts/AdAddressCodes.h"
#include "game/menu/adverts/AdPictureLoader.h"
#include "game/menu/adverts/AdType.h"
#include "game/menu/adverts/RemoteAdData.h"

namespace LocalApplication {

class AdRemoteConfig {
public:
    // No list holds more entries than this, whatever the document says.
    static constexpr std::size_t kMaxListEntries = 50;

    using AdList = std::vector<std::shared_ptr<RemoteAdData>>;

    struct Options {
        std::string environmentId = "production";  // the "remoteConfigEnvironment" setting
        AdPictureLoader loadPicture;                // HttpAdPictureLoader() when empty
        std::optional<AdAddressBases> bases;        // AdAddressBases::Default() when empty
        std::function<AdLocale()> adLocale;         // Locale::GetAdLocale when empty
    };

    // Refreshes at once from whatever the service holds.
    AdRemoteConfig(engine::IRemoteConfigService& service, Options options);
    AdRemoteConfig(const AdRemoteConfig&) = delete;
    AdRemoteConfig& operator=(const AdRemoteConfig&) = delete;

    // The run's instance, set by the app's start-up; may be null before.
    static AdRemoteConfig* Instance();
    static void SetInstance(AdRemoteConfig* instance);

    // Fetches with the device's advert region; while a fetch is under way the
    // call, and its completion, are dropped. The completion runs after the
    // refresh, whatever the fetch's outcome.
    void Download(std::function<void()> onFetchCompleted = {});
    bool isDownloading() const { return downloading_; }

    // Re-reads the service's configuration (done after every fetch).
    void Refresh();

    const AdList& iconList() const { return iconList_; }
    const AdList& gameList() const { return gameList_; }
    const AdList& goodsList() const { return goodsList_; }
    const std::vector<EventData>& eventDataList() const { return eventDataList_; }

    std::int32_t admob() const { return admob_; }
    std::int32_t adVkGame() const { return adVkGame_; }
    std::int32_t adVkGoods() const { return adVkGoods_; }
    // The advertising service's weight, 0 where the consent regulation applies.
    std::int32_t admobValue() const;
    const std::string& iconLinkUrls() const;
    const std::string& gameLinkUrls() const;

    // A weighted draw over the three channels; no positive weight gives vkGame.
    AdType LotteryAdType();
    AdType LotteryAdType(Xorshift& rand);

    bool IsLoadedTexture(const std::string& textureUrl) const;
    // The cached picture, else a download that is cached when it arrives
    // (with clamped wrapping). Errors and cancellations reach the caller.
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureAsync(std::string textureUrl,
                                                                     engine::CancellationToken cancelToken = {});

private:
    AdList Zip(const std::optional<std::string>& pictures, const std::optional<std::string>& links);
    void BuildEvents();
    void TidyPictureCache();

    engine::IRemoteConfigService* service_;
    Options options_;
    AdAddressBases bases_;

    std::int32_t admob_ = 0;
    std::int32_t adVkGame_ = 1;
    std::int32_t adVkGoods_ = 0;
    std::map<std::string, std::optional<std::string>, std::less<>> texts_;

    AdList iconList_;
    AdList gameList_;
    AdList goodsList_;
    std::vector<EventData> eventDataList_;

    std::optional<std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>>> pictureCache_;
    bool downloading_ = false;
    // A fetch's completion reaches the instance only while it lives.
    std::shared_ptr<AdRemoteConfig*> self_ = std::make_shared<AdRemoteConfig*>(this);
};

}  // namespace LocalApplication
