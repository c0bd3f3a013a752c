#pragma once
// The pieces the menu and its popups are made of: buttons sized by their
// sprites and the badges on their corners.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication::MenuParts {

using Action = std::function<void()>;

inline constexpr const char* kFrameSprite = "menu_frame";
inline constexpr const char* kCloseSprite = "close";
inline constexpr const char* kBadgeName = "Badge";

// The sprite's size, drawn down to maxSide on its longer side when larger
// (0: as it is); zero without the sprite.
engine::Vector2 FittedSize(const char* sprite, float maxSide);
// A button of that sprite at pos from the parent's centre, sized by the
// sprite (within maxSide when given). Without an action it is shown but
// reacts to nothing (no sound either); disabled it is shown greyed and does
// not react. Null when it cannot be made.
engine::GameObject* Button(const char* sprite, engine::Vector2 pos, engine::Transform* parent, Action action,
                           bool enabled, bool sound = true, float maxSide = 0.0f);
// The same with both anchors at anchor and no offset.
engine::GameObject* AnchoredButton(const char* sprite, engine::Vector2 anchor, engine::Transform* parent,
                                   Action action, bool enabled = true, float maxSide = 0.0f);
// The menu's small popup window (350 x 300, no close button) on its own
// panel; null when it cannot be made.
engine::RectTransform* SmallPopup();
// Greys the button out and stops it reacting.
void Disable(engine::GameObject* button);
// Puts the badge of that sprite on the button's top right corner, in place
// of the one it carried.
engine::GameObject* SetBadge(engine::GameObject* button, const char* sprite);
// The badge the button carries; null when none.
engine::GameObject* BadgeOf(engine::GameObject* button);

}  // namespace LocalApplication::MenuParts
