#pragma once
// The parts the held-item cells share (the item scene's cells, the shop's
// sell cells): a 120-unit cell with its icon, the count on the icon's lower
// edge and marks that catch no touches.
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace LocalApplication {
class IItemOds;
}

namespace LocalApplication::ItemCellParts {

inline constexpr float kCellSize = 120.0f;
inline constexpr float kIconSize = 100.0f;
inline constexpr int kFontSize = 26;

struct Parts {
    engine::RectTransform* cell = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* count = nullptr;
    engine::GameObject* newMark = nullptr;
};

// The cell named name with its icon, count and (hidden) new mark.
Parts Build(const char* name, engine::Transform* parent);
// A hidden mark of the sprite at anchor, position from it.
engine::GameObject* Mark(const char* name, const char* sprite, engine::RectTransform* cell, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position);

// The row's icon, fitted into the icon box with its aspect kept.
void ShowIcon(engine::Image* icon, const IItemOds& row);
// A count as the cells write it: "×" and the grouped number.
std::string CountText(int count);

}  // namespace LocalApplication::ItemCellParts
