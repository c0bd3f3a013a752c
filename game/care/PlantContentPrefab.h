#pragma once
// The object template "PlantContent": a planting cell, laid out as the feed
// window's cell.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication::PlantContentPrefab {

engine::GameObject* Create(engine::Transform* parent);
void Register();

}  // namespace LocalApplication::PlantContentPrefab
