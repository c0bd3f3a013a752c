// The menu's badge tests: which buttons have something new behind them or an
// explanation still due.
#include "game/data/master/BackgroundOds.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GardenPartsOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/RoomPartsOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuButton.h"
#include "game/menu/MenuEnvironment.h"

namespace LocalApplication {
namespace {

using Progress = SaveDataManager::ProgressId;

SaveDataManager* Store() { return SaveDataManager::Instance(); }
bool Flag(int id) { return Store()->IsProgressFlag(id); }

// Stops at the first row that passes, and an empty list gives false. Null rows are skipped here,
// so the tests passed in may dereference their row without checking.
template <class Rows, class Test>
bool Any(const Rows& rows, Test test) {
    for (const auto* row : rows) {
        if (row && test(row)) return true;
    }
    return false;
}

bool IsNewAnyItem(const auto& rows) {
    return Any(rows, [](const IItemOds* row) { return Store()->IsNewItem(row); });
}

bool IsNewAnyCollection(const auto& rows) {
    return Any(rows, [](const IIllustrationOds* row) { return Store()->IsNewCollection(row); });
}

// A row priced at zero in both silver and gold never counts, whatever the save data says: Silver 0
// with Gold 0 is false, Silver 0 with Gold 5 goes on to the save data.
bool IsNewShopRow(const IShopOds* row) {
    return (row->Silver() > 0 || row->Gold() > 0) && Store()->IsNewShop(row);
}

// Newness alone is not enough: the save data must also report the item as held in a count of 1.
bool IsNewHeld(const IItemOds* row) { return Store()->IsHaveItem(row->ItemId(), 1) && Store()->IsNewItem(row); }

}  // namespace

bool MenuButton::IsNewGardenBackground() {
    // Until the garden is expanded only background row 0 can raise the badge; the other
    // backgrounds and the garden parts are left out. A missing row 0 counts as nothing new.
    if (!Flag(Progress::ExpandGarden)) {
        const BackgroundOds* first = BackgroundOds::GetData(0);
        return first && Store()->IsNewItem(first);
    }
    // BgType 0 selects the garden's backgrounds and IsNewRoom takes every other value, so a
    // background counts for exactly one of the two tests.
    return IsNewAnyItem(BackgroundOds::GetDataList([](const BackgroundOds& bg) { return bg.BgType() == 0; })) ||
           IsNewAnyItem(GardenPartsOds::GetDataList());
}

bool MenuButton::IsNewGarden() { return IsNewGardenBackground() || IsNewAnyItem(GoodsLists::GetGoodsDataList(false)); }

bool MenuButton::IsNewRoom() {
    return IsNewAnyItem(BackgroundOds::GetDataList([](const BackgroundOds& bg) { return bg.BgType() != 0; })) ||
           IsNewAnyItem(RoomPartsOds::GetDataList());
}

bool MenuButton::IsNeedGoodsTutorial() {
    // The goods lesson is due first, whatever is held. Once it is done, the answer is true only
    // while some event goods are held and MarshmallowTutorial is unset.
    if (!Flag(Progress::GoodsTutorial)) return true;
    const bool holdsEventGoods =
        Any(EventGoodsOds::GetDataList(), [](const EventGoodsOds* row) { return Store()->IsHaveItem(row->ItemId(), 1); });
    return holdsEventGoods && !Flag(Progress::MarshmallowTutorial);
}

bool MenuButton::IsNewShop() {
    const bool expanded = Flag(Progress::ExpandGarden);
    if (Any(SeedOds::GetDataList(), [](const SeedOds* row) { return IsNewShopRow(row); })) return true;
    // Rows marked OnlyExpanded are passed over until the garden is expanded, so they cannot light
    // the shop badge early. Seeds and goods have no such condition.
    if (Any(ItemOds::GetItemList(true), [expanded](const ItemOds* row) {
            return (expanded || !row->OnlyExpanded()) && IsNewShopRow(row);
        })) {
        return true;
    }
    return Any(GoodsLists::GetShopGoodsDataList(), [](const IGoodsOds* row) { return IsNewShopRow(row); });
}

bool MenuButton::IsNewItem() {
    return Any(FlowerVariationOds::GetDataList(), [](const FlowerVariationOds* row) { return IsNewHeld(row); }) ||
           Any(SeedOds::GetDataList(), [](const SeedOds* row) { return IsNewHeld(row); }) ||
           Any(ItemOds::GetItemList(true), [](const ItemOds* row) { return IsNewHeld(row); }) ||
           Any(GoodsLists::GetGoodsDataList(false), [](const IGoodsOds* row) { return IsNewHeld(row); });
}

bool MenuButton::IsNewHedgehogCollection() { return IsNewAnyCollection(HedgehogOds::GetDataList()); }

bool MenuButton::IsNewFlowerCollection() { return IsNewAnyCollection(FlowerKindOds::GetDataList()); }

bool MenuButton::IsNewWrapping() {
    // The environment must offer the wrapping as well. While its wrappingEnableShop slot is empty,
    // WrappingEnableShop answers false and no wrapping is ever new.
    return Any(WrappingOds::GetDataList(), [](const WrappingOds* row) {
        return MenuEnvironment::WrappingEnableShop(*row) && Store()->IsNewWrapping(row);
    });
}

}  // namespace LocalApplication
