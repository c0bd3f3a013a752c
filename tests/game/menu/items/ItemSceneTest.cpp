// The scene "Item": which rows each tab lists (graded tools and the free
// seed never), the item tab after the re-colouring scene, the refresh after
// a sale, the goods tab through the shared sorter, and the back key.
#include "game/menu/items/ItemScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GoodsLists.h"
#include "game/data/master/IGoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/MenuEnvironment.h"
#include "game/menu/items/ItemContent.h"
#include "game/menu/items/ItemSceneBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::items_test {
namespace {

using Rows = ItemScene::Rows;

// Starts the game's services and walks through real scene loads, because the item scene chooses
// its tab by the scene before it. Tests fill the save first and then call Open, which writes it to
// the file and loads both scenes.
class ItemSceneTest : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        ASSERT_TRUE(StartGameServices());
        ItemSceneBuilder::Register();
        // An empty scene is enough for Mix: the tests need it just as the place the player came
        // from.
        engine::SceneManager::Register(StagioScene::Mix, {});
        // Flower list and menu hooks are static state, so each test starts by putting them back.
        FlowerList::Reset();
        MenuEnvironment::Reset();
        // Past the scene's first-visit lesson.
        Save().SetProgressFlag(SaveDataManager::ProgressId::ItemSceneTutorial, true, false);
    }
    // Undoes replaced hooks such as sortGoods and isWebShowing before the world itself is taken
    // down.
    void TearDown() override {
        MenuEnvironment::Reset();
        FlowerList::Reset();
        FirstScenesWorld::TearDown();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }
    // Waits for both conditions, since the scene can be the active one while the loader is still
    // busy. False means that this did not happen within the frames FramesUntil allows.
    bool Load(const std::string& scene) {
        SceneLoader::LoadScene(scene);
        return FramesUntil([&] { return Active() == scene && !SceneLoader::isLoading(); });
    }
    // Writes what the test set up: each scene reads the save file afresh.
    ItemScene* Open(const std::string& from = StagioScene::Garden) {
        Save().Save();
        // Loads the scene to come from first, then the item scene. If either load fails the result
        // is null, which the callers assert on.
        if (!Load(from) || !Load(StagioScene::Item)) return nullptr;
        Frames(2);
        return Util::GetMain<ItemScene>();
    }
    // Returns a copy of the rows, so it stays valid when the list is refreshed. A missing scene,
    // list or data also gives an empty result, which is why the tests compare with rows they
    // expect to be there.
    static Rows Listed(const ItemScene* scene) {
        return scene && scene->lb && scene->lb->data ? *scene->lb->data : Rows{};
    }
    // Compares item ids rather than row pointers: the rows of a graded tool share one id, so a
    // match on any of them counts.
    static bool Lists(const Rows& rows, int itemId) {
        return std::any_of(rows.begin(), rows.end(), [&](const IItemOds* row) { return row->ItemId() == itemId; });
    }
};

TEST_F(ItemSceneTest, TheItemTabListsHeldSeedsByOrderThenSingleRowTools) {
    std::map<int, int> rowsPerItem;
    // Counts the table rows per item id. An id that occurs three times gets 3 and is a tool in
    // grades; an id with a count of 1 is a single-row tool.
    for (const ItemOds* item : ItemOds::GetDataList()) ++rowsPerItem[item->ItemId()];
    int graded = -1;
    int single = -1;
    for (const auto& [itemId, rows] : rowsPerItem) {
        // The map is sorted by id, so the lowest fitting id is taken for each. The -1 marks "not
        // found yet" and fails the assertions below if it remains.
        if (rows > 1 && graded < 0) graded = itemId;
        if (rows == 1 && single < 0) single = itemId;
    }
    ASSERT_GE(graded, 0) << "the content has a tool in grades";
    ASSERT_GE(single, 0);
    const SeedOds* freeSeed = SeedOds::GetData(0);
    ASSERT_NE(freeSeed, nullptr);
    std::vector<const SeedOds*> seeds = SeedOds::GetDataList([](const SeedOds& s) { return !s.IsDefault(); });
    ASSERT_GE(seeds.size(), 2u);

    // Five items are held, but three rows are expected: the graded tool and the free seed are left
    // out, which leaves two seeds and one tool.
    for (int itemId : {graded, single, freeSeed->ItemId(), seeds[0]->ItemId(), seeds[1]->ItemId()})
        Save().AddItem(itemId, 1, false);
    // Called without opening the scene: the rows are worked out from the save and the master
    // tables.
    const Rows rows = ItemScene::ItemRows();
    EXPECT_FALSE(Lists(rows, graded));
    EXPECT_FALSE(Lists(rows, freeSeed->ItemId()));
    EXPECT_TRUE(Lists(rows, single));
    // Seeds first, by sort id; then the tools; nothing not held.
    ASSERT_EQ(rows.size(), 3u);
    // The cast gives null for a row that is not a seed, so this also proves that the seeds stand
    // before the tool.
    const auto* first = dynamic_cast<const SeedOds*>(rows[0]);
    const auto* second = dynamic_cast<const SeedOds*>(rows[1]);
    ASSERT_TRUE(first && second);
    // Equal sort ids are allowed, and the test does not say which of the two seeds comes first.
    EXPECT_LE(first->SortId(), second->SortId());
    EXPECT_EQ(rows[2]->ItemId(), single);
}

TEST_F(ItemSceneTest, TheTabItOpensOnFollowsWhereThePlayerCameFrom) {
    const struct {
        const char* from;
        int tab;
    } cases[] = {{StagioScene::Mix, ItemScene::TabItem}, {StagioScene::Garden, ItemScene::TabFlower}};
    // Both passes run in one world, so the second one also shows that the tab is chosen anew on
    // each visit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ItemScene* scene = Open(c.from);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->tab, c.tab);
        // The tab constants are used as indices into the toggles, so the count is checked before
        // one is picked.
        ASSERT_EQ(scene->toggles.size(), 3u);
        EXPECT_TRUE(scene->toggles[c.tab]->isOn());
        // The item tab has no sorting.
        EXPECT_EQ(scene->sortButton->activeSelf(), c.tab != ItemScene::TabItem);
    }
}

TEST_F(ItemSceneTest, AFlowerSoldToZeroLeavesTheFlowerTab) {
    const FlowerVariationOds* kept = FlowerVariationOds::GetData(1);
    const FlowerVariationOds* sold = FlowerVariationOds::GetData(2);
    ASSERT_TRUE(kept && sold);
    Save().AddItem(kept->ItemId(), 2, false);
    Save().AddItem(sold->ItemId(), 1, false);
    ItemScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(Listed(scene).size(), 2u);
    // Changes the save behind the scene's back, as a sale would. The list follows when
    // OnItemDetailSold is called.
    Save().SetItem(sold->ItemId(), 0, false);
    scene->OnItemDetailSold();
    // Rows compare as pointers into the master table, so this demands exactly the one remaining
    // row.
    EXPECT_EQ(Listed(scene), (Rows{kept}));
}

TEST_F(ItemSceneTest, ANewMarkWaitsUntilItsCellScrollsIntoView) {
    const auto flowers = FlowerVariationOds::GetDataList();
    ASSERT_GE(flowers.size(), 50u) << "more flowers than the window shows";
    // One of every flower makes the grid wider than the window, so the last cell starts out of
    // view.
    for (const FlowerVariationOds* flower : flowers) Save().AddItem(flower, 1, false);
    ItemScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    Frames(2);
    const FlowerVariationOds* first = flowers.front();
    const FlowerVariationOds* last = flowers.back();
    // Having its cell shown is what clears an item's new mark; nothing is tapped here.
    EXPECT_FALSE(Save().IsNewItem(first)) << "seen at once";
    EXPECT_TRUE(Save().IsNewItem(last)) << "beyond the window's right edge";
    ScrollController* sc = scene->lb->scrollController();
    ASSERT_NE(sc, nullptr);
    // To the grid's right end.
    const float width = scene->lb->scrollController()->content()->sizeDelta().x;
    // Content moves left, so x runs negative. A width of 800 gives a limit of -300 and the
    // positions 0, -100 and -200. The frame after each step lets the cells coming into view be
    // handled.
    for (float x = 0.0f; x > -(width - 500.0f); x -= 100.0f) {
        sc->SetContentPosition({x, 0.0f});
        Frames(1);
    }
    Frames(2);
    EXPECT_FALSE(Save().IsNewItem(last));
}

TEST_F(ItemSceneTest, TheGoodsTabShowsHeldGoodsThroughTheSharedSorter) {
    // Sorted by id so that the expected order is known whatever order the table has.
    const std::vector<const IGoodsOds*> goods = MenuEnvironment::SortGoodsById(GoodsLists::GetGoodsDataList(false));
    ASSERT_GE(goods.size(), 3u);
    // Leaves out goods[1], which must then be missing from the list as it is not held.
    for (const IGoodsOds* row : {goods[0], goods[2]}) Save().AddItem(row->ItemId(), 1, false);
    // The sorter puts the goods in reverse.
    MenuEnvironment::sortGoods = [](const MenuEnvironment::GoodsList& list) {
        return MenuEnvironment::GoodsList(list.rbegin(), list.rend());
    };
    ItemScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    // Switches through the toggle, as a tap would, so the link from toggle to tab is tested too.
    scene->toggles[ItemScene::TabGoods]->SetIsOn(true);
    EXPECT_EQ(scene->tab, ItemScene::TabGoods);
    EXPECT_EQ(Listed(scene), (Rows{goods[2], goods[0]}));
    // No sort window is connected: the button shows, disabled.
    EXPECT_TRUE(scene->sortButton->activeSelf());
    EXPECT_FALSE(scene->sortButton->GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(ItemSceneTest, TheBackKeyClosesPanelsBeforeLeavingAndRestsUnderTheWebView) {
    ItemScene* scene = Open();
    ASSERT_NE(scene, nullptr);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText("test", false);
    dialog->Show();
    Frames(10);
    ASSERT_NE(PanelBuilder::NewestPanel(), nullptr);
    // The first press is used up by the dialog, so the scene must still be the item scene
    // afterwards.
    Back();
    Frames(2);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    EXPECT_EQ(Active(), StagioScene::Item);
    // While the in-app web view is up the scene rests.
    MenuEnvironment::isWebShowing = [] { return true; };
    Back();
    // Ten frames give a wrongly started scene change time to show itself.
    Frames(10);
    EXPECT_EQ(Active(), StagioScene::Item);
    MenuEnvironment::isWebShowing = [] { return false; };
    // With no panel open and the web view gone, the same key now leads back to the garden.
    Back();
    EXPECT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden; }));
}

}  // namespace
}  // namespace LocalApplication::items_test
