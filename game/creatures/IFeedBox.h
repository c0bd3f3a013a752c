#pragma once
// What the favourite space and the creatures ask of a feed box. The box
// itself lives above the creatures (game/creatures/feeding); its install step
// fills the two hooks, so that the places below it can make a box and return
// a place's dishes without including it.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace LocalApplication {

class IFeedBox {
public:
    virtual ~IFeedBox() = default;

    // Re-reads the dishes and, when no meal is waiting, schedules the next one.
    virtual void CheckFeed(bool isFirst) = 0;
    // Cancels a waiting meal.
    virtual void StopCheck() = 0;
    // A meal is scheduled.
    virtual bool SettingFeed() const = 0;

    // Makes an inactive feed box under the parent at its local origin; null
    // until the feeding is installed.
    static inline std::function<engine::GameObject*(engine::Transform* parent)> create =
        [](engine::Transform*) -> engine::GameObject* { return nullptr; };

    // Gives every dish of a place back to the player at the take-back prices
    // (room number, -1 for the favourite space) and empties the place's list,
    // saving. Called before a place's dishes would otherwise be lost.
    static inline std::function<void(int roomNumber)> returnAllFeeds = [](int) {};

    // Back to the defaults.
    static void Reset() {
        create = [](engine::Transform*) -> engine::GameObject* { return nullptr; };
        returnAllFeeds = [](int) {};
    }
};

}  // namespace LocalApplication
