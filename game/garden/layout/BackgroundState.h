#pragma once
// The screens of layout mode on which the stage's scenery is chosen: one
// horizontal list at a time, either an item list (the rows of one list as
// background cells, whose taps buy, choose and apply) or the list of lists
// (one cell per parts list; a tap opens that list as an item list). A tab
// row above switches between the background tab and the parts tab; a third
// tab shows the small icon of an item list opened from the list of lists.
// The garden and the rooms fill the tabs in their own ways.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/IBackgroundList.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"

namespace LocalApplication {

class BackgroundContent;
class BackgroundListContent;

// The background cell's Change(IBackground*), which applies its row, hides
// the re-bind of its list cell; the item list re-binds through the cell base.
template <>
void HeavyListBuilder<BackgroundContent, const IBackgroundOds*>::ChangeContent(engine::Transform* target, int index,
                                                                              bool forceRefresh);

class BackgroundState : public HedgehogScene::LayoutStateBase {
public:
    using ListPtr = std::shared_ptr<const IBackgroundList>;
    using ItemList = HeavyListBuilder<BackgroundContent, const IBackgroundOds*>;
    using ListOfLists = HeavyListBuilder<BackgroundListContent, ListPtr>;

    // Tab row geometry: a raised tab (on) stands 10 units above the others.
    static constexpr float kTabOnY = 80.0f;
    static constexpr float kTabOffY = 90.0f;
    static constexpr const char* kTabOnSprite = "tag_01";
    static constexpr const char* kTabOffSprite = "tag_02";
    static constexpr float kTabIconSide = 50.0f;

    void Enter() override;
    void Exit() override;
    // Back from an item list opened from the list of lists; else ends
    // layout mode.
    void Back() override;

    // Icon sprites of the two tabs: true the background tab, false the
    // parts tab.
    virtual const std::map<bool, std::string>& tabImages() const = 0;
    // Fills the screen for the background tab (true) or the parts tab.
    virtual void OpenTab(bool isBackground) = 0;

    // One item list as the whole content of the tab.
    void ChangeTab(ListPtr list, bool doFade, BackgroundComparer comparer);
    // A list of lists.
    void ChangeTab(std::vector<ListPtr> lists, bool doFade, BackgroundComparer comparer);
    // Opens an item list from the list of lists.
    void SetList(const IBackgroundList& list, BackgroundComparer comparer) override;
    // Re-binds the shown list with a forced refresh (bought items change
    // their cells).
    void Reload() override;
    // Turns the parts tab on; nothing before the expansion.
    void OpenPartsTab() override;

    // One of the two lists, empty, under parent; its object goes to go.
    template <class T, class TKey>
    std::shared_ptr<HeavyListBuilder<T, TKey>> CreateList(engine::RectTransform* parent,
                                                          engine::Ref<engine::GameObject>& go);
    // One tab: its sprite at a position (upper-left origin) with its icon
    // fitted inside 50 x 50 near its top.
    static std::shared_ptr<ImageBuilder> CreateTabBuilder(const std::string& tabImage, engine::Vector2 position,
                                                          const std::string& tabIcon);

    std::shared_ptr<ItemList> lb;
    engine::Ref<engine::GameObject> go;
    std::shared_ptr<ListOfLists> lb2;
    engine::Ref<engine::GameObject> go2;
    std::vector<ListPtr> lists;
    // The item list's index in lists; -1 while the list of lists shows.
    int currentList = 0;
    engine::Ref<engine::GameObject> backButton;
    // Child 0 the background tab, 1 the parts tab, 2 the third tab.
    engine::Ref<engine::Transform> tabs;

private:
    // The handler of tabs 0 and 1.
    void OnTab(bool isBackground, bool on, engine::Toggle* toggle);
    void ShowThirdTab(bool shown);
    engine::Image* ThirdTabIcon() const;
    // The field button and the back button trade places.
    void ShowBackButton(bool shown);
};

}  // namespace LocalApplication
