// The layout window of the scene base's layout states. It is built here,
// beside the season shares its wheel shows, which the scene base cannot
// read.
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

engine::RectTransform* HedgehogScene::LayoutStateBase::CreateWindow() { return nullptr; }

engine::Text* HedgehogScene::LayoutStateBase::CreateSeasonText(engine::Vector2, engine::Transform*) { return nullptr; }

}  // namespace LocalApplication
