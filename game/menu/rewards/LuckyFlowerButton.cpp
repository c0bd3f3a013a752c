/*
 * Builds the picture button first and then adds the mark and the LuckyFlower to the object it
 * yields, returning null if there is no parent or no button.
 */
#include "game/menu/rewards/LuckyFlowerButton.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menu/rewards/LuckyFlower.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {
namespace {

constexpr float kButtonSize = 112.0f;
constexpr float kCheckMarkSize = 48.0f;
// The mark sits on the button's upper right corner.
constexpr engine::Vector2 kCheckMarkPos{-6.0f, -6.0f};

}  // namespace

engine::GameObject* LuckyFlowerButton::Create(engine::GameObject* parent) {
    if (!parent) return nullptr;
    // The press action is needed before the LuckyFlower exists, so both share this holder, which
    // is filled at the end. While it is empty, or once the component is gone, a press does
    // nothing.
    auto holder = std::make_shared<engine::Ref<LuckyFlower>>();
    ButtonBuilder button;
    button.SetName("LuckyFlowerButton");
    button.SetImage(ButtonSprite);
    button.SetSize(kButtonSize, kButtonSize);
    button.SetParent(parent);
    button.SetAction([holder] {
        if (LuckyFlower* lucky = holder->get()) lucky->OpenDailyFlowerWindow();
    });
    engine::GameObject* made = button.Show();
    if (!made) return nullptr;

    ImageBuilder mark;
    mark.SetName("CheckMark");
    mark.SetSprite(CheckMarkSprite);
    mark.SetSize(kCheckMarkSize, kCheckMarkSize);
    mark.SetAnchor(1.0f, 1.0f);
    mark.SetPivot(0.5f, 0.5f);
    // The centre lies 6 inside the corner, so the 48 wide mark sticks out 18 past both edges.
    mark.SetPosition(kCheckMarkPos);
    mark.NonRaycastTarget(true);
    mark.SetParent(made);
    engine::GameObject* markObject = mark.Show();
    if (markObject) markObject->SetActive(false);

    auto* lucky = made->AddComponent<LuckyFlower>();
    // Set at once, because LuckyFlower's Start may already need to light the mark.
    lucky->dailyButtonCheckMark = markObject;
    *holder = lucky;
    return made;
}

}  // namespace LocalApplication
