#pragma once
// The goods tab: the goods on sale through the shared goods sorter, with its
// filter text and sort button above the shelves. Each showing reads the
// list again, so an order chosen in another screen shows here.
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/shop/BuyListActivator.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

class ShopScene::GoodsBuyListActivator : public ShopScene::BuyListActivator {
public:
    engine::Ref<LocalizationText> filterText;
    engine::Ref<LocalizationText> sortLabel;

    std::string backgroundImageId() const override { return "bg_shop_04"; }
    std::string counterImageId() const override { return "shop_counter_goods"; }
    void Create(engine::GameObject* parent) override;
    void Activate() override;

    // The goods on sale, through the sorter.
    static Rows GetRows();
};

}  // namespace LocalApplication
