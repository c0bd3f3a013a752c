#pragma once
// The controller of the scene "Item", the player's inventory: three tabs
// (flowers, items, goods) over one grid of cells with the counts held. A
// cell opens the item detail; the flower and goods tabs sort and filter
// through the shared flower list and goods sorter.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/menu/dialogs/IItemDetailOwner.h"

namespace engine {
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

namespace LocalApplication {

class FlowerList;
class IItemOds;
class ItemContent;
class LocalizationText;
template <typename T, typename TKey>
class HeavyListBuilder;

class ItemScene : public engine::Behaviour, public IItemDetailOwner {
public:
    static constexpr int TabFlower = 0;
    static constexpr int TabItem = 1;
    static constexpr int TabGoods = 2;
    static constexpr int TabCount = 3;
    static constexpr float FadeTime = 0.2f;

    using Rows = std::vector<const IItemOds*>;
    using Grid = HeavyListBuilder<ItemContent, const IItemOds*>;

    std::shared_ptr<Grid> lb;
    engine::Ref<engine::GameObject> sortButton;
    // The sort button's label: the current order.
    engine::Ref<LocalizationText> sortText;
    // The cell template's name.
    std::string cellTemplate;
    engine::Ref<engine::RectTransform> window;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<LocalizationText> filterText;
    FlowerList* flowerList = nullptr;
    int tab = TabFlower;

    // On and off sprites of a tab's toggle.
    static std::string TabSprite(int tab, bool isOn);

    // The rows of a tab.
    Rows GetList() const;
    static Rows GetList(int tab);
    // The item tab's rows: seeds other than the default one by sort id, then
    // the single-row tool items; only what the player holds.
    static Rows ItemRows();

    void ChangeToggle(int tab);
    engine::Task<void> OpenSortWindow();
    // Rebinds every cell with fresh rows.
    void CheckList();
    // A sale in the item detail refreshes the grid; a lock shows nothing here.
    void OnItemDetailSold() override { CheckList(); }
    void OnItemDetailLockChanged() override {}
    void Back();

protected:
    void Start() override;
    void Update() override;

private:
    // Sets the toggle's sprite for its state.
    void ApplyToggleSprite(int tab, bool isOn);
    void RefreshLabels();
};

}  // namespace LocalApplication
