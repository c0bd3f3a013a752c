#pragma once
// Keeps a picture that exists in a Japanese and an English version in the
// current language: reloaded when enabled, when its sprite is set and when
// the language window asks.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/ILocalizeTarget.h"

namespace LocalApplication {

class ImageLocalizer : public engine::Behaviour, public ILocalizeTarget {
public:
    engine::Image* image() const { return target.get(); }
    void SetImage(engine::Image* image) { target = image; }
    // Null without a target.
    std::shared_ptr<engine::Sprite> sprite() const;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void Localize() override;

protected:
    void OnEnable() override { Localize(); }

private:
    engine::Ref<engine::Image> target;
};

}  // namespace LocalApplication
