#pragma once
// The feed box's object: its picture facing the stage camera, a touch box
// whose short tap opens the balloon, and the box itself. The room's empty
// slot is set up in place; the favourite space asks for a new one.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

namespace FeedBoxPrefab {

inline constexpr const char* Name = "FeedBox";

// Adds the box's components to an (inactive) object.
void SetUp(engine::GameObject* slot);

// An inactive box under the parent at its local origin.
engine::GameObject* Create(engine::Transform* parent);

}  // namespace FeedBoxPrefab
}  // namespace LocalApplication
