/*
 * Builds the goods tab's filter label, sort button and counter, and keeps the rows in the order of
 * the shared sorter in MenuEnvironment. Rows come from GetRows, which passes the shop's goods
 * through that sorter. They are read when the tab is built, when a built tab is shown again, and
 * after the sort window is confirmed. The sorter is bound to this tab's two labels before the rows
 * are read, both in Create and in Activate.
 */
#include "game/menu/shop/GoodsBuyListActivator.h"

#include <memory>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/builders/SortButton.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/TextBuilder.h"

namespace LocalApplication {

namespace {

// Waits for the sort window's confirmation; a window closed without it
// changes nothing.
engine::Task<void> SortAndRefresh(ShopScene::GoodsBuyListActivator* tab) {
    try {
        engine::Task<void> window = MenuEnvironment::openGoodsSortWindow();
        co_await window;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // The window may stay open for many frames, so the shop scene is tested again before the tab
    // gets new rows.
    if (ShopScene::ListActivator::scene && tab) tab->SetData(ShopScene::GoodsBuyListActivator::GetRows());
}

}  // namespace

ShopScene::BuyListActivator::Rows ShopScene::GoodsBuyListActivator::GetRows() {
    const MenuEnvironment::GoodsList sorted = MenuEnvironment::SortGoods(GoodsLists::GetShopGoodsDataList());
    return Rows(sorted.begin(), sorted.end());
}

void ShopScene::GoodsBuyListActivator::Create(engine::GameObject* parent) {
    if (!parent) return;
    TextBuilder filter(std::string(), true);
    filter.SetName("FilterText");
    filter.SetOrigin(engine::TextAnchor::LowerLeft);
    filter.SetAlignment(engine::TextAnchor::LowerLeft);
    filter.SetPosition(10.0f, 10.0f);
    filter.SetSize(400.0f, 40.0f);
    filter.SetColor(AppUtil::textColor);
    filter.SetParent(parent);
    if (engine::GameObject* made = filter.Show()) filterText = made->GetComponent<LocalizationText>();

    const SortButton::Parts sort = SortButton::Build(parent->transform(), [this] {
        if (MenuEnvironment::HasGoodsSorter()) SortAndRefresh(this).Forget();
    });
    // Without a sorter the order is fixed: the button cannot be used.
    if (auto* button = sort.button ? sort.button->GetComponent<engine::Selectable>() : nullptr) {
        button->SetInteractable(MenuEnvironment::HasGoodsSorter());
    }
    sortLabel = sort.orderText;

    MenuEnvironment::OpenGoodsSorter(sortLabel.get(), filterText.get());
    CreateCounter(parent, GetRows());
}

void ShopScene::GoodsBuyListActivator::Activate() {
    // Read before the base call, since the question is whether the tab existed before this
    // showing. Create finishes with the same label binding and fresh rows, so only a tab that was
    // already built repeats them below.
    const bool built = go.get() != nullptr;
    BuyListActivator::Activate();
    if (!built) return;
    MenuEnvironment::OpenGoodsSorter(sortLabel.get(), filterText.get());
    SetData(GetRows());
}

}  // namespace LocalApplication
