#pragma once
// The object template "FeedContent": one cell of the feed window's list, and
// the cell's layout for lists whose cells carry another FeedContent.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {
class FeedContent;
}

namespace LocalApplication::FeedContentPrefab {

inline constexpr float kSize = 100.0f;
inline constexpr int kFontSize = 26;

// Adds the cell's content component to the cell object.
using AddContent = std::function<FeedContent*(engine::GameObject* cell)>;

// A cell named name: icon, count, size mark and, with buyBadge, the buy
// badge; addContent gives its component, whose SetFeed a press calls.
engine::GameObject* Build(engine::Transform* parent, std::string_view name, const AddContent& addContent,
                          bool buyBadge);
engine::GameObject* Create(engine::Transform* parent);
void Register();

}  // namespace LocalApplication::FeedContentPrefab
