#pragma once
// The shop's sell tab over a fresh save: the shared windows' scene with the
// sell cell template, a shop whose window is 710 x 900 units, the tab
// activated in it, and helpers to hold, lock and find flowers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/menu/shop/SellContent.h"
#include "game/menu/shop/SellContentPrefab.h"
#include "game/menu/shop/SellListActivator.h"
#include "game/menu/shop/ShopScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/menu/dialogs/DialogScene.h"

namespace LocalApplication::sell_test {

using engine::Vector2;

class SellTabWorld : public dialog_test::DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        SellContentPrefab::Register();
        FlowerList::Reset();
        // The shop object stays inactive: only its window and its place as
        // the running shop are used.
        engine::GameObject* holder = engine::GameObject::Create("Shop");
        holder->SetActive(false);
        shop = holder->AddComponent<ShopScene>();
        ShopScene::ListActivator::scene = shop;
        engine::GameObject* window = engine::GameObject::Create<engine::RectTransform>("Window", UIBuilder::defaultParent());
        Rect(window)->SetSizeDelta({710.0f, 900.0f});
        shop->window = Rect(window);
        Frame();
    }
    void TearDown() override {
        sell.reset();
        SellContent::clickAction = nullptr;
        SellContent::checkSelectFunc = nullptr;
        ShopScene::ListActivator::scene = nullptr;
        FlowerList::Reset();
        DialogScene::TearDown();
    }

    void OpenTab() {
        sell = std::make_unique<ShopScene::SellListActivator>();
        sell->Activate();
        Frames(2);
    }
    static void FinishTutorial() {
        const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save()->AddItem(ticket->ItemId(), 1, false);
    }
    // The n-th variation (from 0) of the kind that sells for that price.
    static const FlowerVariationOds* Priced(int price, int n = 0) {
        for (const FlowerVariationOds* flower : FlowerVariationOds::GetDataList()) {
            if (flower->SellingPrice() == price && n-- == 0) return flower;
        }
        ADD_FAILURE() << "no flower sells for " << price;
        return nullptr;
    }
    static void Hold(const FlowerVariationOds* flower, int count) {
        Save()->AddItem(flower->ItemId(), 1, false);
        Save()->SetItem(flower->ItemId(), count, false);
    }
    static int Count(const FlowerVariationOds* flower) { return Save()->GetItemCount(flower->ItemId()); }
    static void Lock(const FlowerVariationOds* flower) {
        Save()->SetLockFlower(flower->FlowerId(), flower->Color(), true, false);
    }
    // The shown cell of a flower, or null.
    SellContent* CellOf(const FlowerVariationOds* flower) const {
        engine::RectTransform* parent = sell ? sell->contentsParent.get() : nullptr;
        if (!parent) return nullptr;
        for (SellContent* cell : parent->gameObject()->GetComponentsInChildren<SellContent>(false)) {
            if (cell->flower() == flower) return cell;
        }
        return nullptr;
    }
    // The flowers the grid shows, in order.
    std::vector<const FlowerVariationOds*> Shown() const {
        return sell && sell->lb && sell->lb->data ? *sell->lb->data : std::vector<const FlowerVariationOds*>{};
    }
    engine::GameObject* Button(const char* sprite) const {
        if (!sell) return nullptr;
        for (engine::GameObject* group : {sell->normalMode.get(), sell->selectMode.get()}) {
            if (engine::Transform* found = group ? group->transform()->Find(sprite) : nullptr) return found->gameObject();
        }
        return nullptr;
    }

    // The newest dialog's button of that sprite ("check" for yes and OK,
    // "close_00" for no), or null.
    static engine::GameObject* DialogButton(const char* sprite) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        if (!panel) return nullptr;
        for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(false)) {
            auto* image = button->GetComponent<engine::Image>();
            if (image && image->sprite() && image->sprite()->name() == sprite) return button->gameObject();
        }
        return nullptr;
    }
    // Whether the newest dialog shows this text on one of its labels.
    static bool DialogShows(const std::string& shown) {
        engine::GameObject* panel = PanelBuilder::NewestPanel();
        if (!panel) return false;
        for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(false))
            if (text->text() == shown) return true;
        return false;
    }

    ShopScene* shop = nullptr;
    std::unique_ptr<ShopScene::SellListActivator> sell;
};

}  // namespace LocalApplication::sell_test
