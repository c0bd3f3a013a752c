#pragma once
// The template "FlowerDetailContent": the card's frame, name plate, size and
// season marks, the stars' row, the icon with its question mark, the flower
// language and the two count blocks, with the component's fields pointing
// at them. The colour buttons are made by the card for each kind. The
// pieces both picture-book cards are built from live here too.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
}

namespace LocalApplication {

class LocalizationText;

class FlowerDetailContentPrefab {
public:
    static constexpr const char* kName = "FlowerDetailContent";
    static constexpr const char* kFrameSprite = "window_zukan_00";
    static inline const engine::Vector2 kSize{520.0f, 750.0f};

    static engine::GameObject* Create(engine::Transform* parent);
    // Makes the template known to the template bundle.
    static void Register();

    // A card root of that size with its sliced frame.
    static engine::RectTransform* Card(const char* name, engine::Transform* parent, engine::Vector2 size);
    // A text at a point of the card (from its centre), in the game's look.
    static LocalizationText* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size, int fontSize,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A fixed heading, shown in the player's language.
    static LocalizationText* Heading(const char* jpText, engine::Transform* parent, engine::Vector2 position,
                                     engine::Vector2 size, int fontSize);
    // An image at a point of the card; a sprite name sizes it by the sprite.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size, const char* spriteName = nullptr);
};

}  // namespace LocalApplication
