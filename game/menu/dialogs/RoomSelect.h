#pragma once
// The room tile: one room's number, the icon of its wall and the icon of the
// creature kept in it, on a button. The room scene shows one as its
// selector and the room chooser one per room (template "RoomSelect").
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace LocalApplication {

class RoomSelect : public engine::Behaviour {
public:
    static constexpr const char* kNumberSprite = "num_";
    // The creature icon's box and its place from the tile's lower right.
    static constexpr float kIconBox = 75.0f;
    static constexpr float kIconInset = 10.0f;

    engine::Ref<engine::Image> numberImage;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Button> button;
    // Absent while the room keeps no creature.
    engine::Ref<engine::GameObject> charaIcon;

    // For a room the save holds: the number "num_<room + 1>" at its own
    // size, the wall and the creature. In any case a click plays the choose
    // sound and runs action (added to the button's listeners).
    void Set(int roomNumber, std::function<void()> action);

    // The item icon of the room's wall (wall 1000 when unset), covering the
    // thumbnail's frame with its aspect kept. Without an argument: the room
    // of the last Set.
    void ChangeThumbnail();
    void ChangeThumbnail(int roomNumber);
    // The icon of the creature in the room ("icon" + kind, two digits), none
    // for an empty room; the re-coloured creature is its pattern's part
    // icons, one over the other, or its kind icon while there are none.
    void SetCharaIcon();
    void SetCharaIcon(int roomNumber);

    // An icon under parent at its lower right, (-10, 10), fitted into
    // 75 x 75; null without a sprite or template.
    static engine::GameObject* CreateIconSprite(std::shared_ptr<engine::Sprite> sprite, engine::Transform* parent);

    int roomNumber() const { return roomNumber_; }

private:
    int roomNumber_ = -1;
};

}  // namespace LocalApplication
