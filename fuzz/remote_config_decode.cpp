// The remote configuration comes from a server, a cache file and a bundled
// default: any bytes must either be refused by the document checks or read
// field by field into the advert settings without stopping the game, and a
// refused document must leave the last good settings in place.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/remoteconfig/IRemoteConfigService.h"
#include "engine/remoteconfig/RemoteConfigDocument.h"
#include "game/menu/adverts/AdRemoteConfig.h"

using namespace LocalApplication;

namespace {

// Holds whatever document the input gave; fetches never run here.
class DocumentService final : public engine::IRemoteConfigService {
public:
    void SetEnvironmentId(std::string environmentId) override { environmentId_ = std::move(environmentId); }
    const std::string& environmentId() const override { return environmentId_; }
    void Fetch(const engine::RemoteConfigAttributes&, FetchCompleted) override {}
    const nlohmann::json& config() const override { return config_; }
    engine::RemoteConfigSource source() const override { return engine::RemoteConfigSource::Remote; }

    nlohmann::json config_ = nlohmann::json::object();

private:
    std::string environmentId_;
};

AdRemoteConfig& Config(DocumentService& service) {
    static AdRemoteConfig config(service, [] {
        AdRemoteConfig::Options options;
        options.bases = AdAddressBases{"https://a.test/app/appadv/icon/", "https://b.test/icon/",
                                       "https://c.test/app/", "https://d.test/details?id=com.maker.",
                                       "https://e.test/channel/", "https://e.test/watch?v="};
        options.adLocale = [] { return AdLocale::Japan(); };
        options.loadPicture = [](std::string, engine::CancellationToken) -> engine::Task<std::shared_ptr<engine::Texture2D>> {
            co_return nullptr;
        };
        return options;
    }());
    return config;
}

void Check(const AdRemoteConfig& config) {
    for (const auto* list : {&config.iconList(), &config.gameList(), &config.goodsList()}) {
        if (list->size() > AdRemoteConfig::kMaxListEntries) std::abort();
        for (const auto& entry : *list)
            if (!IsAllowedAdAddress(entry->textureUrl()) || !IsAllowedAdAddress(entry->linkUrl())) std::abort();
    }
    if (config.eventDataList().size() > AdRemoteConfig::kMaxListEntries) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DocumentService service;
    AdRemoteConfig& config = Config(service);
    auto document = engine::RemoteConfigDocument::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // A refused document never reaches the settings, as with the real service.
    if (document) service.config_ = std::move(*document);
    config.Refresh();
    Check(config);
    Xorshift rand(size);
    config.LotteryAdType(rand);
    config.admobValue();
    return 0;
}
