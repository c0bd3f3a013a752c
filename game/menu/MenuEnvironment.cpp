/*
 * Holds the replaceable functions through which the menu reaches the web view, sharing, the album,
 * gift previews, transfer and goods sorting. The slots are static, so one set serves the whole
 * program and starts out empty. The wrappers test their slot before calling it and otherwise fall
 * back to a default: the system's browser, false, no action, or a sort by GoodsComparer.
 */
#include "game/menu/MenuEnvironment.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/device/UrlOpener.h"
#include "game/data/master/GoodsLists.h"

namespace LocalApplication {

std::function<void(const std::string&)> MenuEnvironment::showWeb;
std::function<bool()> MenuEnvironment::isWebShowing;
// Calling an empty std::function throws std::bad_function_call, so code that uses a slot directly
// must test it first.
std::function<void(std::shared_ptr<Save::CharaHash>)> MenuEnvironment::shareChara;
std::function<void()> MenuEnvironment::showShareHistory;
std::function<bool(const WrappingOds&)> MenuEnvironment::wrappingEnableShop;
std::function<void(std::shared_ptr<Save::PresentData>)> MenuEnvironment::showPresentPreview;
std::function<void()> MenuEnvironment::openTransferWindow;
std::function<bool()> MenuEnvironment::albumHaveNew;
std::function<void(LocalizationText*, LocalizationText*)> MenuEnvironment::openGoodsSorter;
std::function<MenuEnvironment::GoodsList(const MenuEnvironment::GoodsList&)> MenuEnvironment::sortGoods;
std::function<engine::Task<void>()> MenuEnvironment::openGoodsSortWindow;

// A URL the browser cannot open is only logged; the caller is not told.
void MenuEnvironment::ShowWeb(const std::string& url) {
    if (showWeb) {
        showWeb(url);
        return;
    }
    if (!engine::UrlOpener::Open(url)) engine::Log::Warning("cannot open ", url, " in the browser");
}

// False while the slot is empty, even after ShowWeb has sent a page to the system's browser.
bool MenuEnvironment::IsWebShowing() { return isWebShowing && isWebShowing(); }

bool MenuEnvironment::WrappingEnableShop(const WrappingOds& wrapping) {
    return wrappingEnableShop && wrappingEnableShop(wrapping);
}

bool MenuEnvironment::AlbumHaveNew() { return albumHaveNew && albumHaveNew(); }

void MenuEnvironment::OpenGoodsSorter(LocalizationText* orderText, LocalizationText* filterText) {
    if (openGoodsSorter) openGoodsSorter(orderText, filterText);
}

MenuEnvironment::GoodsList MenuEnvironment::SortGoods(const GoodsList& list) {
    return sortGoods ? sortGoods(list) : SortGoodsById(list);
}

// Sorts a copy of the pointers, so the caller's list keeps its order. The sort is stable: rows
// that compare equal stay in the order they came in.
MenuEnvironment::GoodsList MenuEnvironment::SortGoodsById(const GoodsList& list) {
    GoodsList sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const IGoodsOds* a, const IGoodsOds* b) { return GoodsLists::GoodsComparer(a, b) < 0; });
    return sorted;
}

// Puts every wrapper back on its default. A slot added above must be cleared here too, or its
// function outlives the reset.
void MenuEnvironment::Reset() {
    showWeb = nullptr;
    isWebShowing = nullptr;
    shareChara = nullptr;
    showShareHistory = nullptr;
    wrappingEnableShop = nullptr;
    showPresentPreview = nullptr;
    openTransferWindow = nullptr;
    albumHaveNew = nullptr;
    openGoodsSorter = nullptr;
    sortGoods = nullptr;
    openGoodsSortWindow = nullptr;
}

}  // namespace LocalApplication
