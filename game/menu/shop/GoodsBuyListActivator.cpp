#include "game/menu/shop/GoodsBuyListActivator.h"

#include <memory>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/builders/ButtonBuilder.h"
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

    auto label = std::make_shared<TextBuilder>();
    label->SetText(std::string(), true);
    label->enableResizeFotBestFit = true;
    ButtonBuilder sort;
    sort.SetName("SortButton");
    sort.SetImage("item_sort");
    sort.SetSizeBySprite();
    sort.SetText(label);
    sort.SetLabelColor(AppUtil::textColor);
    sort.SetLabelOffset(25.0f, -85.0f, -58.0f, 12.0f);
    sort.SetAnchor(1.0f, 1.0f);
    sort.SetPivot(1.0f, 0.0f);
    sort.SetPosition(20.0f, 5.0f);
    sort.SetParent(parent);
    // Without a sorter the order is fixed: the button cannot be used.
    sort.SetInteractable(MenuEnvironment::HasGoodsSorter());
    sort.SetAction([this](PressButton*) {
        if (MenuEnvironment::HasGoodsSorter()) SortAndRefresh(this).Forget();
    });
    if (engine::GameObject* button = sort.Show()) sortLabel = button->GetComponentInChildren<LocalizationText>();

    MenuEnvironment::OpenGoodsSorter(sortLabel.get(), filterText.get());
    CreateCounter(parent, GetRows());
}

void ShopScene::GoodsBuyListActivator::Activate() {
    const bool built = go.get() != nullptr;
    BuyListActivator::Activate();
    if (!built) return;
    MenuEnvironment::OpenGoodsSorter(sortLabel.get(), filterText.get());
    SetData(GetRows());
}

}  // namespace LocalApplication
