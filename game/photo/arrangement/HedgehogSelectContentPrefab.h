#pragma once
// The template "HedgehogSelectContent": a 100 x 100 cell framed like the
// other icon cells, with five stacked icon images (one per re-colouring part
// type) and a button that submits the cell.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace LocalApplication::HedgehogSelectContentPrefab {

constexpr float kSize = 100.0f;
constexpr int kIconCount = 5;

engine::GameObject* Create(engine::Transform* parent);
void Register();

}  // namespace LocalApplication::HedgehogSelectContentPrefab
