/*
 * Checks how MenuEnvironment behaves with its slots empty and with them filled. Empty slots give
 * false, do nothing or fall back to a default: the system browser for pages, ascending SortId for
 * goods. A filled slot replaces the default entirely. The slots and the URL launcher are static,
 * so TearDown() clears both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/menu/MenuEnvironment.h"
#include "MenuWorld.h"

namespace LocalApplication::menu_test {
namespace {

class MenuEnvironmentTest : public MenuWorld {
protected:
    void TearDown() override {
        MenuEnvironment::Reset();
        engine::UrlOpener::SetLauncher(nullptr);
        MenuWorld::TearDown();
    }
};

TEST_F(MenuEnvironmentTest, EmptySlotsAnswerNeutrally) {
    EXPECT_FALSE(MenuEnvironment::IsWebShowing());
    EXPECT_FALSE(MenuEnvironment::AlbumHaveNew());
    EXPECT_FALSE(MenuEnvironment::HasShareChara());
    EXPECT_FALSE(MenuEnvironment::HasGoodsSorter());
    // The call has only to return: an empty slot makes it do nothing, even with null arguments.
    MenuEnvironment::OpenGoodsSorter(nullptr, nullptr);

    // Without a web view a page opens in the system's browser.
    std::vector<std::string> opened;
    // The launcher records the address and returns true, so no real browser is started.
    engine::UrlOpener::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    MenuEnvironment::ShowWeb("https://pomelin.example/app_privacy/");
    EXPECT_EQ(opened, std::vector<std::string>{"https://pomelin.example/app_privacy/"});
    std::vector<std::string> inApp;
    MenuEnvironment::showWeb = [&inApp](const std::string& url) { inApp.push_back(url); };
    MenuEnvironment::ShowWeb("https://pomelin.example/");
    EXPECT_EQ(inApp.size(), 1u);
    // Still one entry, so the second page went to the connected view alone and not to the browser
    // as well.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MenuEnvironmentTest, WithoutASorterGoodsComeInSortIdOrder) {
    MenuEnvironment::GoodsList goods = GoodsLists::GetGoodsDataList(false);
    ASSERT_GE(goods.size(), 2u);
    // Reversing the list gives the default sorter something to do if the table is already in
    // order.
    std::reverse(goods.begin(), goods.end());
    const MenuEnvironment::GoodsList sorted = MenuEnvironment::SortGoods(goods);
    ASSERT_EQ(sorted.size(), goods.size()) << "nothing filtered";
    // Equal SortIds are allowed next to each other, hence "less or equal".
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1]->SortId(), sorted[i]->SortId());

    // This sorter keeps only the first row, so a result of size 1 can come only from the slot.
    MenuEnvironment::sortGoods = [](const MenuEnvironment::GoodsList& list) {
        return MenuEnvironment::GoodsList(list.begin(), list.begin() + 1);
    };
    EXPECT_EQ(MenuEnvironment::SortGoods(goods).size(), 1u) << "a connected sorter decides";
}

}  // namespace
}  // namespace LocalApplication::menu_test
