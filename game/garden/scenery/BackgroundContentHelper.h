#pragma once
// The view of a background list cell (template "BackgroundContent"): the
// row's icon, a second icon for the list-of-lists cells, the lock, chosen,
// season, new and buy marks, and the button whose click runs the action the
// cell's owner set. It knows nothing of rows; the cells decide what to show.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Season.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace LocalApplication {

class BackgroundContentHelper : public engine::Behaviour {
public:
    static constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};

    // Parts of the template, set by its factory.
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> subIcon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::GameObject> selectingIcon;
    engine::Ref<engine::Image> seasonIcon;
    engine::Ref<engine::GameObject> newIcon;
    engine::Ref<engine::GameObject> buyIcon;
    // What a click runs; empty: nothing.
    std::function<void()> action;

    std::shared_ptr<engine::Sprite> itemSprite() const;
    void SetItemSprite(std::shared_ptr<engine::Sprite> sprite);
    engine::Color itemIconColor() const;
    void SetItemIconColor(engine::Color color);

    // The sub icon's sprite while it is shown, else null; setting null hides it.
    std::shared_ptr<engine::Sprite> subIconSprite() const;
    void SetSubIconSprite(std::shared_ptr<engine::Sprite> sprite);

    bool buttonEnabled() const;
    void SetButtonEnabled(bool enabled);

    bool isLock() const;
    void SetIsLock(bool shown);
    engine::Color lockIconColor() const;
    void SetLockIconColor(engine::Color color);

    bool isSelecting() const;
    void SetIsSelecting(bool shown);

    // The season's mark; all year hides it.
    void SetSeasonIcon(Season season);
    void DisableSeasonIcon();

    bool EnableNewIcon() const;
    void SetEnableNewIcon(bool shown);

    bool BuyIconEnabled() const;
    void SetBuyIconEnabled(bool shown);

    void SetButtonAction(std::function<void()> newAction);
    // The button's click handler.
    void Click();

    // The sprite name of a season's mark, or null for all year.
    static const char* SeasonSpriteName(Season season);
};

}  // namespace LocalApplication
