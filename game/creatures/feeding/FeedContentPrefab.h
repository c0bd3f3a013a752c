#pragma once
// The object template "FeedContent": one cell of the feed window's list.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication::FeedContentPrefab {

inline constexpr float kSize = 100.0f;
inline constexpr int kFontSize = 26;

engine::GameObject* Create(engine::Transform* parent);
void Register();

}  // namespace LocalApplication::FeedContentPrefab
