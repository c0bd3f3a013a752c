#pragma once
// The album views' sprite buttons: placed by anchor, pivot and position,
// sized by their sprite or fitted into a square.
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "game/ui/builders/ButtonBuilder.h"

namespace LocalApplication {

template <typename F>
engine::GameObject* ShowAlbumButton(engine::Transform* parent, const char* sprite, engine::Vector2 anchor,
                                    engine::Vector2 pivot, engine::Vector2 position, F action,
                                    std::optional<float> box = std::nullopt) {
    ButtonBuilder button;
    button.SetParent(parent);
    button.SetImage(sprite);
    if (box) {
        button.SetSizeBySprite(*box, *box);
    } else {
        button.SetSizeBySprite();
    }
    button.SetAnchor(anchor);
    button.SetPivot(pivot);
    button.SetPosition(position);
    button.SetAction(std::move(action));
    return button.Show();
}

}  // namespace LocalApplication
