#pragma once
// The template "ShareHistoryContent": a 480 x 180 plate with the creature's
// stacked icon images on the left (one per re-colouring part type), its
// name and the day it was sent, the resend button on the right; the plate
// itself is the button that previews the gift.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication::ShareHistoryContentPrefab {

constexpr float kWidth = 480.0f;
constexpr float kHeight = 180.0f;
constexpr int kIconCount = 5;

engine::GameObject* Create(engine::Transform* parent);
void Register();

}  // namespace LocalApplication::ShareHistoryContentPrefab
