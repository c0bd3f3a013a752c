#pragma once
// A remote configuration on the fake service, with made-up address bases and
// a picture loader the test answers by hand.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/remoteconfig/FakeRemoteConfig.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "support/HeadlessWorld.h"

namespace LocalApplication::testing {

inline AdAddressBases TestBases() {
    return AdAddressBases{"https://app.test/app/appadv/icon/", "https://other.test/icon/",
                          "https://ios.test/app/",            "https://android.test/details?id=com.maker.",
                          "https://video.test/channel/",      "https://video.test/watch?v="};
}

class AdvertsWorld : public testsupport::HeadlessWorld {
protected:
    // Every picture request waits here until the test completes it.
    struct PictureRequest {
        std::string url;
        engine::CompletionSource<std::shared_ptr<engine::Texture2D>> source;
    };

    std::unique_ptr<AdRemoteConfig> Make(nlohmann::json config = nlohmann::json::object(), bool europe = false) {
        service = std::make_unique<engine::FakeRemoteConfig>(std::move(config));
        AdRemoteConfig::Options options;
        options.environmentId = "staging";
        options.bases = TestBases();
        options.adLocale = [this] { return inEurope ? AdLocale::Europe() : AdLocale::Japan(); };
        options.loadPicture = [this](std::string url, engine::CancellationToken) {
            requests.push_back(std::make_shared<PictureRequest>(PictureRequest{url, {}}));
            return requests.back()->source.Task();
        };
        inEurope = europe;
        return std::make_unique<AdRemoteConfig>(*service, std::move(options));
    }

    // Answers the oldest picture request with a fresh 2x2 texture.
    std::shared_ptr<engine::Texture2D> AnswerPicture() {
        auto request = requests.front();
        requests.erase(requests.begin());
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        request->source.TrySetResult(texture);
        return texture;
    }

    std::unique_ptr<engine::FakeRemoteConfig> service;
    std::vector<std::shared_ptr<PictureRequest>> requests;
    bool inEurope = false;
};

}  // namespace LocalApplication::testing
