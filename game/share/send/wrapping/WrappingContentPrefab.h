#pragma once
// The "WrappingContent" template: a 235 x 170 cell with the entry's icon,
// its silver and gold prices, the check and "new" marks and an event's dates.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class WrappingContentPrefab {
public:
    static constexpr const char* kName = "WrappingContent";
    static constexpr float kWidth = 235.0f;
    static constexpr float kHeight = 170.0f;

    static engine::GameObject* Create(engine::Transform* parent);
    static void Register();
};

}  // namespace LocalApplication
