/*
 * Keeps the advert settings from the remote configuration service and derives the advert lists,
 * the events and a picture cache from them. Download fetches and then calls Refresh, which updates
 * the fields, rebuilds the lists and removes unused pictures from the cache. The lottery draws an
 * advert type by the configured weights, and GetTextureAsync loads pictures through the cache.
 * Work that finishes later holds self_ weakly, so it can tell whether the object still exists.
 */
#include "game/menu/adverts/AdRemoteConfig.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/core/Locale.h"
#include "game/menu/adverts/AdConfigValues.h"

namespace LocalApplication {
namespace {

// Not owned: whoever calls SetInstance must reset it before the object goes.
AdRemoteConfig* g_instance = nullptr;

// The text keys, each a field that keeps its last present value.
constexpr std::array<std::string_view, 11> kTextKeys{
    "iconUrls",        "iconAndroidUrls", "iconIosUrls", "gameImageUrls", "gameAndroidUrls", "gameIosUrls",
    "goodsImageUrls",  "goodsLinkUrls",   "eventID",     "eventStartDate", "eventEndDate"};

// The link getters return references, so the empty answer has to be an object that outlives the
// call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

void ReadInt(const nlohmann::json& config, const char* key, std::int32_t& field) {
    auto it = config.find(key);
    if (it == config.end()) return;
    // A missing or unreadable value leaves the field as it was, so a partial configuration changes
    // only what it contains.
    if (auto value = ReadConfigInt(*it)) field = *value;
}

}  // namespace

AdRemoteConfig::AdRemoteConfig(engine::IRemoteConfigService& service, Options options)
    : service_(&service), options_(std::move(options)), bases_(options_.bases ? *options_.bases : AdAddressBases::Default()) {
    if (!options_.loadPicture) options_.loadPicture = HttpAdPictureLoader();
    if (!options_.adLocale) options_.adLocale = [] { return Locale::GetAdLocale(); };
    // Every key gets an entry up front. Refresh walks over these entries, and the link getters use
    // find without checking its result, so a key they read must stay in kTextKeys.
    for (std::string_view key : kTextKeys) texts_.emplace(std::string(key), std::nullopt);
    // Takes over what the service already holds, so the lists can be filled before the first
    // download.
    Refresh();
}

AdRemoteConfig* AdRemoteConfig::Instance() { return g_instance; }
void AdRemoteConfig::SetInstance(AdRemoteConfig* instance) { g_instance = instance; }

void AdRemoteConfig::Download(std::function<void()> onFetchCompleted) {
    // A call during a running download is ignored, and its onFetchCompleted is not run.
    if (downloading_) return;
    downloading_ = true;
    service_->SetEnvironmentId(options_.environmentId);
    engine::RemoteConfigAttributes attributes{options_.adLocale().locale};
    service_->Fetch(attributes, [self = std::weak_ptr<AdRemoteConfig*>(self_),
                                 onFetchCompleted = std::move(onFetchCompleted)](engine::RemoteConfigFetchStatus) {
        // If the object went during the fetch, nothing is touched and the callback does not run.
        auto alive = self.lock();
        if (!alive) return;
        AdRemoteConfig& config = **alive;
        config.downloading_ = false;
        // The fetch status is not looked at: after a failure the lists are rebuilt from whatever
        // the service holds.
        config.Refresh();
        if (onFetchCompleted) onFetchCompleted();
    });
}

void AdRemoteConfig::Refresh() {
    const nlohmann::json& config = service_->config();
    if (config.is_object()) {
        ReadInt(config, "admob", admob_);
        ReadInt(config, "adVkGame", adVkGame_);
        ReadInt(config, "adVkGoods", adVkGoods_);
        for (auto& [key, field] : texts_) {
            auto it = config.find(key);
            if (it == config.end()) continue;
            if (auto value = ReadConfigText(*it)) field = std::move(value);
        }
    }
    // Rebuilt even when the configuration is no object, since the fields still hold their last
    // values.
    iconList_ = Zip(texts_["iconUrls"], texts_["iconAndroidUrls"]);
    gameList_ = Zip(texts_["gameImageUrls"], texts_["gameAndroidUrls"]);
    goodsList_ = Zip(texts_["goodsImageUrls"], texts_["goodsLinkUrls"]);
    BuildEvents();
    TidyPictureCache();
}

AdRemoteConfig::AdList AdRemoteConfig::Zip(const std::optional<std::string>& pictures,
                                           const std::optional<std::string>& links) {
    AdList list;
    if (!pictures || !links || pictures->empty() || links->empty()) return list;
    auto pictureCodes = SplitAtCommas(*pictures);
    auto linkCodes = SplitAtCommas(*links);
    // Pictures and links pair up by position, and the longer list's surplus is ignored. Pictures
    // "vkm:a,-,vkm:c" with links "vk:x,vk:y" give n = 2; the dash drops the second pair, so one
    // entry remains.
    const std::size_t n = std::min(pictureCodes.size(), linkCodes.size());
    // The limit counts accepted entries, so dropped positions do not use it up.
    for (std::size_t i = 0; i < n && list.size() < kMaxListEntries; ++i) {
        auto picture = ExpandPictureCode(pictureCodes[i], bases_);
        auto link = ExpandLinkCode(linkCodes[i], bases_);
        if (!picture || !link) continue;
        list.push_back(std::make_shared<RemoteAdData>(*this, std::move(*picture), std::move(*link)));
    }
    return list;
}

void AdRemoteConfig::BuildEvents() {
    eventDataList_.clear();
    const auto& ids = texts_["eventID"];
    const auto& starts = texts_["eventStartDate"];
    const auto& ends = texts_["eventEndDate"];
    if (!ids || !starts || !ends || ids->empty() || starts->empty() || ends->empty()) return;
    auto idPieces = SplitAtCommas(*ids);
    auto startPieces = SplitAtCommas(*starts);
    auto endPieces = SplitAtCommas(*ends);
    // Three lists advance together: ids "7,x,9" with three valid starts and ends give events for 7
    // and 9, each with the dates of its own position.
    const std::size_t n = std::min({idPieces.size(), startPieces.size(), endPieces.size()});
    for (std::size_t i = 0; i < n && eventDataList_.size() < kMaxListEntries; ++i) {
        auto id = ParseDecimalPiece(idPieces[i]);
        auto start = ParseDecimalPiece(startPieces[i]);
        auto end = ParseDecimalPiece(endPieces[i]);
        // A piece that is no number drops its position only.
        if (!id || !start || !end) continue;
        eventDataList_.push_back(EventData::Create(*id, *start, *end));
    }
}

void AdRemoteConfig::TidyPictureCache() {
    if (!pictureCache_) return;
    std::set<std::string, std::less<>> kept;
    for (const AdList* list : {&iconList_, &gameList_, &goodsList_})
        for (const auto& entry : *list) kept.insert(entry->textureUrl());
    // With no entry in any list the cache is left whole instead of being emptied.
    if (kept.empty()) return;
    std::erase_if(*pictureCache_, [&](const auto& item) { return !kept.contains(item.first); });
}

// In Europe the lottery weight is 0 whatever was configured; admob_ itself keeps its value.
std::int32_t AdRemoteConfig::admobValue() const { return options_.adLocale().isEurope ? 0 : admob_; }

const std::string& AdRemoteConfig::iconLinkUrls() const {
    const auto& text = texts_.find("iconAndroidUrls")->second;
    return text ? *text : EmptyText();
}

const std::string& AdRemoteConfig::gameLinkUrls() const {
    const auto& text = texts_.find("gameAndroidUrls")->second;
    return text ? *text : EmptyText();
}

AdType AdRemoteConfig::LotteryAdType() { return LotteryAdType(Util::GetRandom(0)); }

AdType AdRemoteConfig::LotteryAdType(Xorshift& rand) {
    // The order fixes the meaning of the index below: 0 is admob, 1 is vkGame, 2 is vkGoods.
    const std::array<std::int32_t, 3> weights{admobValue(), adVkGame_, adVkGoods_};
    std::int32_t index = -1;
    try {
        index = Util::WeightedChoice(rand, weights);
    } catch (const std::overflow_error&) {
        // Weights whose total passes 32 bits draw nothing rather than end the game.
        index = -1;
    }
    if (index == 0) return AdType::admob;
    if (index == 2) return AdType::vkGoods;
    // Index 1 ends here, and so does -1, so a failed draw yields vkGame.
    return AdType::vkGame;
}

bool AdRemoteConfig::IsLoadedTexture(const std::string& textureUrl) const {
    return pictureCache_ && pictureCache_->contains(textureUrl);
}

engine::Task<std::shared_ptr<engine::Texture2D>> AdRemoteConfig::GetTextureAsync(std::string textureUrl,
                                                                                  engine::CancellationToken cancelToken) {
    if (pictureCache_) {
        // A cached picture is returned without suspending. Calls for the same address that overlap
        // before the first has finished each load it, and the last to finish stays in the cache.
        if (auto it = pictureCache_->find(textureUrl); it != pictureCache_->end()) co_return it->second;
    }
    // Taken before the wait, because the object may be gone when the download ends.
    auto weak = std::weak_ptr<AdRemoteConfig*>(self_);
    std::shared_ptr<engine::Texture2D> texture = co_await options_.loadPicture(textureUrl, cancelToken);
    if (!texture) throw std::runtime_error("no advert picture");
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    // From here on members are reached only through the locked pointer. If the object has gone,
    // the caller still gets the texture, just uncached.
    if (auto alive = weak.lock()) {
        AdRemoteConfig& config = **alive;
        // The cache comes into being with the first stored picture; until then TidyPictureCache
        // and IsLoadedTexture treat it as empty.
        if (!config.pictureCache_) config.pictureCache_.emplace();
        (*config.pictureCache_)[textureUrl] = texture;
    }
    co_return texture;
}

}  // namespace LocalApplication
