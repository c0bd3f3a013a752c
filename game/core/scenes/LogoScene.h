#pragma once
// The controller of "Logo", the first scene: it silences the music, starts
// preloading the albums' favourite photos, asks for the advert consent, and
// shows the maker logos one after another (each fades in over 0.3 s, stays
// 0.7 s and, but the last, fades out over 0.3 s) while the bundles arrive.
// The title is requested once every bundle has arrived and either the
// logos have all been shown or the first finger touched down outside any
// UI element (the logo itself catches no touches).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/LanguageCode.h"

namespace LocalApplication {

class LogoScene : public engine::Behaviour {
public:
    static constexpr float dispTime = 0.7f;
    static constexpr float fadeTime = 0.3f;

    // One logo: a default picture, and pictures by text-table column for
    // languages with their own.
    struct LogoSprite {
        std::shared_ptr<engine::Sprite> defaultSprite;
        std::vector<std::shared_ptr<engine::Sprite>> languageSprites;

        // The picture of the first column of the chosen language's chain,
        // else the default one (later columns of the chain are not tried).
        std::shared_ptr<engine::Sprite> sprite() const;
        std::shared_ptr<engine::Sprite> sprite(LanguageCode language) const;
    };

    std::vector<LogoSprite> logos;
    engine::Ref<engine::Image> logoImage;

protected:
    void Start() override;

private:
    void LoadForm();
    void OnConsentInfoUpdated(std::optional<std::string> consentError);
    engine::Task<void> WaitLoad(engine::CancellationToken sceneToken);
    engine::Task<void> ShowLogosAsync(engine::CancellationToken cancelToken);
};

}  // namespace LocalApplication
