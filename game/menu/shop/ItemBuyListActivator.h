#pragma once
// The item tab: seeds in sort order, then one row per tool item (a graded
// item by its last grade, which the cell rebinds to the grade due), each
// kept when it has a price and, for rows of the expanded garden only, once
// the garden has grown.
#include <string>

#include "game/menu/shop/BuyListActivator.h"

namespace LocalApplication {

class ShopScene::ItemBuyListActivator : public ShopScene::BuyListActivator {
public:
    std::string backgroundImageId() const override { return "bg_shop_03"; }
    std::string counterImageId() const override { return "shop_counter"; }
    void Create(engine::GameObject* parent) override;

    // The tab's rows from the tables and the save as they are now.
    static Rows GetRows();
};

}  // namespace LocalApplication
