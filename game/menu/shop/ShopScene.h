#pragma once
// The controller of the scene "Shop": a window of three tabs (items, goods,
// selling), each a tab list built on its first showing and afterwards only
// hidden and shown, and the keeper above the window, who idles and reacts to
// touches and sales. StartTab is the tab the next shop opens on; it lives for
// the whole run and every shop end sets it again.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/menu/dialogs/IItemDetailOwner.h"

namespace LocalApplication {

class AnimeController;

class ShopScene : public engine::Behaviour, public IItemDetailOwner {
public:
    static constexpr int TabItemBuy = 0;
    static constexpr int TabGoods = 1;
    static constexpr int TabSell = 2;
    static constexpr int TabCount = 3;
    static constexpr const char* ItemBuyToggleName = "ItemBuyToggle";
    static constexpr const char* GoodsToggleName = "GoodsToggle";
    static constexpr const char* SellToggleName = "SellToggle";
    static constexpr float FadeTime = 0.2f;

    // The tab lists: plain objects, one per toggle, made at the scene's start.
    class ListActivator;
    class BuyListActivator;
    class ItemBuyListActivator;
    class GoodsBuyListActivator;
    class SellListActivator;

    // The tab window; every tab list is built inside it.
    engine::Ref<engine::RectTransform> window;
    // The three tab toggles, in the order item, goods, sell.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // The canvas the camera renders; the keeper is placed on it.
    engine::Ref<engine::RectTransform> cameraCanvas;
    // The keeper.
    engine::Ref<AnimeController> staff;
    // The scene background; each tab sets its sprite.
    engine::Ref<engine::Image> background;
    // One per toggle, in toggle order.
    std::vector<std::unique_ptr<ListActivator>> activators;
    // False until the start tab has been switched on (its switch is silent).
    bool initialized = false;
    // True while the keeper idles; only then may a touch or a sale interrupt.
    bool isDefaultStaffAnime = false;

    // The tab the scene opens on next.
    static inline int StartTab = TabItemBuy;

    ShopScene();
    ~ShopScene() override;

    // The value-changed action of each tab toggle.
    void Click(engine::Toggle* toggle);
    // Back to the garden or the room the player came from; ignored while a
    // scene loads.
    void Back();
    // The keeper's touch reaction (only while idling).
    void TouchStaff();
    // The keeper's smile after a sale (only while idling).
    void SetSellStaffAnime();
    // Refreshes the sell tab once it has been built.
    void CheckSellable();
    void DestroyToggle(engine::Toggle* toggle);

    // The item detail's reports: a sale makes the keeper smile and refreshes
    // the sell tab; a lock change refreshes it.
    void OnItemDetailSold() override;
    void OnItemDetailLockChanged() override;

    // The first-visit lessons, flows of the scene (the shop's tutorial fills
    // them in): selling, buying (after two frames when needDelay), and the
    // back button's hint.
    engine::Task<void> SellTutorial();
    engine::Task<void> BuyTutorial(bool needDelay);
    engine::Task<void> BackTutorial();
    // The selling lesson's spotlight and arrow on the tab toggle tabNum, in
    // one container: destroying it removes both. Null without that toggle.
    engine::GameObject* CreateTabMask(int tabNum);

    // The tab sprite of a toggle by its object name, on or off; empty for
    // another name.
    static std::string TabSprite(const std::string& toggleName, bool on);
    // The tab the next shop opens on after this one ends: the sell tab when
    // the picture book holds a pending flower entry, else the item tab.
    static int TabAfterLeaving();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void FitCanvas(engine::Component* canvasPart);
    void PlaceStaff();
    void PlayIdle();
    void PlayReaction(const std::string& name);
    void StartTutorial();
};

// The abstract tab list: its content object is made on first activation.
class ShopScene::ListActivator {
public:
    virtual ~ListActivator() = default;

    // The running shop; set when the scene object is made, cleared when it
    // is destroyed.
    static inline engine::Ref<ShopScene> scene;

    // The tab's content object; null until first shown.
    engine::Ref<engine::GameObject> go;

    // The sprite of the scene background while this tab shows.
    virtual std::string backgroundImageId() const = 0;
    // First time: makes go inside the window and builds the content in it;
    // later: shows go again and rewinds its list. Then sets the background.
    virtual void Activate();
    // Builds the tab's content under parent.
    virtual void Create(engine::GameObject* parent) = 0;
    // Hides go; the content stays for the next activation.
    virtual void Deactivate();
    bool IsActive() const;

protected:
    // Puts the tab's list back at its start when the tab shows again.
    virtual void RewindList() {}
};

}  // namespace LocalApplication
