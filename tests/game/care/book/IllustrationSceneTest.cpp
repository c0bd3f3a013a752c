// The picture book: what writing the tab and the stored entry does, which
// creature kinds tab 0 lists, the grid's page label and cell spacing, the
// back rules of the grid, the detail pages and the single card, and the
// new mark, cleared only for the card on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneManager.h"
#include "game/care/book/BookPhotoHooks.h"
#include "game/care/book/FlowerDetailContent.h"
#include "game/care/book/FlowerDetailContentPrefab.h"
#include "game/care/book/HedgehogDetailContent.h"
#include "game/care/book/HedgehogDetailContentPrefab.h"
#include "game/care/book/IllustrationListActivator.h"
#include "game/care/book/IllustrationScene.h"
#include "game/care/book/IllustrationSceneBuilder.h"
#include "game/care/book/SelectIllustrationContent.h"
#include "game/core/LanguageCode.h"
#include "game/core/PrefabId.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::book_test {
namespace {

using HedgehogList = IllustrationScene::ListActivator<HedgehogOds, HedgehogDetailContent>;

// The tab, the stored entry and the single-entry mode are static in IllustrationScene and outlive
// a scene load. Some tests only write and read these; the others set them or the save first, then
// open the book through real scene loads and inspect the instance found there. Visits must be
// recorded before the book opens if its grid is to show the kinds.
class IllustrationSceneTest : public scenetest::FirstScenesWorld {
protected:
    void SetUp() override {
        FirstScenesWorld::SetUp();
        // A fatal failure here skips the test body, though gtest still runs TearDown().
        ASSERT_TRUE(StartGameServices());
        // The page label is compared with its Japanese text, so the language is fixed.
        Settings::SetLanguage(LanguageCode::ja);
        BookPhotoHooks::Reset();
        IllustrationSceneBuilder::Register();
        HedgehogDetailContentPrefab::Register();
        FlowerDetailContentPrefab::Register();
        // A scene the single card is opened from.
        engine::SceneManager::Register(StagioScene::Preview, {});
        // Writing the tab also drops the stored entry and ends single-entry mode, so nothing set
        // by an earlier test decides how the book opens.
        IllustrationScene::Tab(IllustrationScene::TabHedgehog);
    }
    void TearDown() override {
        IllustrationScene::Tab(IllustrationScene::TabHedgehog);
        // The registry is shared by the whole test program; an empty template takes the place of
        // the card's.
        engine::TemplateRegistry::Register(HedgehogDetailContentPrefab::kName, {});
        engine::TemplateRegistry::Register(FlowerDetailContentPrefab::kName, {});
        BookPhotoHooks::Reset();
        FirstScenesWorld::TearDown();
    }

    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }

    bool Load(const std::string& scene) {
        SceneLoader::LoadScene(scene);
        // The active scene's name alone is not enough: the loader must be idle too, or the next
        // step would begin in the middle of a load.
        return FramesUntil([&] { return Active() == scene && !SceneLoader::isLoading(); });
    }
    // The book opened from the scene `from`, started and initialized.
    IllustrationScene* OpenBook(const std::string& from = StagioScene::Garden) {
        // The first load gives the book a scene it was opened from, which the back rule of the
        // single card depends on. A load that does not finish returns null, so callers assert the
        // result.
        if (!Load(from) || !Load(StagioScene::Illustration)) return nullptr;
        Frames(2);
        return Util::GetMain<IllustrationScene>();
    }
    static bool GridShows(const IllustrationScene* book) {
        // `collection` holds the detail pages or the single card; the grid counts as shown only
        // while there is none.
        return book->listParent && book->listParent->gameObject()->activeInHierarchy() && !book->collection;
    }
    // The grid cell showing the entry.
    static SelectIllustrationContent* CellOf(const IIllustrationOds* entry) {
        // A null entry is a valid question: kinds not yet met have cells with a null key, and the
        // first such cell found is returned. Cells under a hidden grid are passed over.
        for (auto* cell : engine::Object::FindObjectsOfType<SelectIllustrationContent>()) {
            if (cell->key == entry && cell->gameObject()->activeInHierarchy()) return cell;
        }
        return nullptr;
    }
    static std::vector<int> Ids(const std::vector<const HedgehogOds*>& kinds) {
        std::vector<int> ids;
        // Unmet kinds are null in the list. They become -999 and are not dropped, so the length
        // still counts their places; 0 would not do, as it is a real kind's id.
        for (const HedgehogOds* kind : kinds) ids.push_back(kind ? kind->Id() : -999);
        return ids;
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

TEST_F(IllustrationSceneTest, WritingTheTabOrTheEntryPicksTheTabAndTheMode) {
    const HedgehogOds* chara = HedgehogOds::GetData(1);
    const FlowerKindOds* kind = FlowerKindOds::GetData(1000);
    const FlowerVariationOds* variation = FlowerVariationOds::GetData(1);
    ASSERT_TRUE(chara && kind && variation);

    struct Step {
        const char* what;
        int startTab;
        const IIllustrationOds* entry;
        int tab;
        bool single;
    };
    // The creature kind starts from tab 2 and the flower kind from tab 0, the creatures' tab, so
    // writing the entry really has to move the tab.
    const Step steps[] = {
        {"a creature kind", 2, chara, IllustrationScene::TabHedgehog, true},
        {"a flower kind", 0, kind, IllustrationScene::TabFlower, true},
        {"a flower variation", 2, variation, IllustrationScene::TabFlower, true},
        {"none keeps the tab", 2, nullptr, 2, false},
    };
    for (const Step& step : steps) {
        // The tab comes first because writing it forgets the entry. In the other order
        // DetailData() would be null in every step.
        IllustrationScene::Tab(step.startTab);
        IllustrationScene::DetailData(step.entry);
        EXPECT_EQ(IllustrationScene::Tab(), step.tab) << step.what;
        EXPECT_EQ(IllustrationScene::isSingle(), step.single) << step.what;
        EXPECT_EQ(IllustrationScene::DetailData(), step.entry) << step.what;
    }

    // Writing the tab forgets the entry and ends single-entry mode.
    IllustrationScene::DetailData(chara);
    IllustrationScene::Tab(IllustrationScene::TabFlower);
    EXPECT_EQ(IllustrationScene::Tab(), IllustrationScene::TabFlower);
    EXPECT_EQ(IllustrationScene::DetailData(), nullptr);
    EXPECT_FALSE(IllustrationScene::isSingle());

    // The album keeps the entry and the mode.
    IllustrationScene::DetailData(chara);
    // Called with another kind than the stored one: 1 goes in and 2 comes out, so the entry is the
    // album's kind. The mode is left as it was, here single; the album test below finds it still
    // off when no entry was written before.
    IllustrationScene::OpenAlbum(HedgehogOds::GetData(2));
    EXPECT_EQ(IllustrationScene::DetailData(), HedgehogOds::GetData(2));
    EXPECT_TRUE(IllustrationScene::isSingle());
    EXPECT_EQ(IllustrationScene::Tab(), IllustrationScene::TabHedgehog);
}

TEST_F(IllustrationSceneTest, TheCreatureTabListsSpecialKindsOnlyOnceMetOrInAnOpenEvent) {
    // Kind 107 belongs to the event group that is always open; 101 to none.
    const std::vector<int> fresh = Ids(IllustrationScene::HedgehogEntries());
    EXPECT_FALSE(Has(fresh, 101)) << "a special kind never met, in no open event";
    EXPECT_FALSE(Has(fresh, HedgehogOds::ManzokuId)) << "kind 106 before its first visit";
    // Absent from the ids does not mean absent from the list: 107 has a place there already, but
    // as a null entry, which Ids() turns into -999.
    EXPECT_FALSE(Has(fresh, 107)) << "met kinds only by row";
    std::vector<const HedgehogOds*> entries = IllustrationScene::HedgehogEntries();
    EXPECT_TRUE(std::all_of(entries.begin(), entries.end(), [](const HedgehogOds* k) { return k == nullptr; }))
        << "a new game has met no kind";
    // Includes the blank places. The growth measured below therefore counts only kinds that gain a
    // place, not those whose blank is filled in.
    const std::size_t unmet = entries.size();

    for (int id : {0, 101, HedgehogOds::ManzokuId, 107}) Save().AddComeCount(id, false);
    const std::vector<int> met = Ids(IllustrationScene::HedgehogEntries());
    EXPECT_EQ(met.size(), unmet + 2) << "101 and 106 join; 0 and 107 take their own places";
    for (int id : {0, 101, HedgehogOds::ManzokuId, 107}) EXPECT_TRUE(Has(met, id)) << id;

    // Book order is sortId order.
    std::vector<int> sortIds;
    for (const HedgehogOds* kind : IllustrationScene::HedgehogEntries()) {
        // Unmet kinds are null and have no sort id to read, so the order is checked over the kinds
        // just visited.
        if (kind) sortIds.push_back(kind->SortId());
    }
    EXPECT_TRUE(std::is_sorted(sortIds.begin(), sortIds.end()));
}

TEST_F(IllustrationSceneTest, NineEntriesMakeThreePagesOfFourCells) {
    IllustrationScene* book = OpenBook();
    ASSERT_NE(book, nullptr);
    // One more than two full pages: 9 entries at 4 a page need 3 pages, where 8 would need 2. The
    // eight null entries count like known ones. The list is made apart from the book's own, so its
    // length does not depend on the kind table.
    std::vector<const HedgehogOds*> nine(9, nullptr);
    nine[0] = HedgehogOds::GetData(0);
    HedgehogList list(2, 580.0f, {511.0f, 700.0f}, nine, PrefabId::HedgehogDetailContent);
    list.Activate();
    ASSERT_NE(list.pageText.get(), nullptr);
    EXPECT_EQ(list.pageText->text(), "01/03\nページ");
    // The grid's data are pages, not entries: 3, not 9.
    EXPECT_EQ(list.grid->dataCount(), 3);
    EXPECT_EQ(list.cellsPerPage(), 4);
    // Two rows and the gap of 10 between them fill the 580: 2 * 285 + 10.
    EXPECT_FLOAT_EQ(list.cellHeight(), 285.0f);

    // Down spacing between cell rows is whole: 10 / (rows - 1), none for one row.
    const std::pair<int, int> spacing[] = {{1, 0}, {2, 10}, {3, 5}, {4, 3}};
    // Four rows give 10 / 3 = 3 with the remainder dropped. One row has no gap, and the division
    // would be by zero.
    for (auto [rows, space] : spacing) EXPECT_EQ(HedgehogList::CellSpaceY(rows), space) << rows << " rows";
}

TEST_F(IllustrationSceneTest, BackGoesFromThePagesToTheGridAndFromTheGridToTheGarden) {
    const HedgehogOds* chara = HedgehogOds::GetData(1);
    // Recorded before the book opens, so that kind 1 gets a cell with its key and not a "?".
    Save().AddComeCount(1, true);
    IllustrationScene* book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->tabs.size(), 3u);
    ASSERT_TRUE(GridShows(book));

    // The back key closes an open panel first.
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText("?", false);
    ASSERT_NE(dialog->Show(), nullptr);
    Frames(2);
    Back();
    Frames(2);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    EXPECT_EQ(Active(), StagioScene::Illustration);
    EXPECT_TRUE(GridShows(book));

    // A "?" cell does nothing.
    SelectIllustrationContent* unknown = CellOf(nullptr);
    // Only kind 1 has been visited, so the other listed kinds supply the blank cells.
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->button->interactable());
    EXPECT_EQ(unknown->text->text(), "?");

    SelectIllustrationContent* known = CellOf(chara);
    ASSERT_NE(known, nullptr);
    Tap(known->gameObject());
    Frames(2);
    ASSERT_NE(book->collection.get(), nullptr) << "the detail pages";
    // The grid is hidden, not destroyed, so `known` can be tapped again after the way back.
    EXPECT_FALSE(book->listParent->gameObject()->activeSelf());
    auto* card = book->collection->GetComponentInChildren<HedgehogDetailContent>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->key, chara);

    Back();
    Frames(2);
    EXPECT_EQ(Active(), StagioScene::Illustration);
    EXPECT_TRUE(GridShows(book)) << "back on the pages shows the grid";

    // The pages open anew, on the settings made the first time.
    Tap(known->gameObject());
    Frames(2);
    ASSERT_NE(book->collection.get(), nullptr) << "the detail pages again";
    // Looked up again because the first pages were gone once the grid showed; the earlier card
    // pointer must not be used any more.
    card = book->collection->GetComponentInChildren<HedgehogDetailContent>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->key, chara);
    Back();
    Frames(2);
    EXPECT_TRUE(GridShows(book));

    Back();
    EXPECT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden && !SceneLoader::isLoading(); }));
}

TEST_F(IllustrationSceneTest, BackFromTheAlbumShowsTheCreaturePagesAtThatKind) {
    const HedgehogOds* chara = HedgehogOds::GetData(1);
    Save().AddComeCount(1, true);
    engine::SceneManager::Register(StagioScene::Album, {});
    bool albumOpen = false;
    // The two hooks share one flag: making an album turns it on, and the question whether an album
    // is current reads it. The test turns it off by hand before it goes back.
    BookPhotoHooks::makeCharaAlbum = [&albumOpen](int) { albumOpen = true; };
    BookPhotoHooks::isAlbumCurrent = [&albumOpen] { return albumOpen; };
    IllustrationScene* book = OpenBook();
    ASSERT_NE(book, nullptr);
    SelectIllustrationContent* known = CellOf(chara);
    ASSERT_NE(known, nullptr);
    Tap(known->gameObject());
    Frames(2);

    IllustrationScene::OpenAlbum(chara);
    ASSERT_TRUE(FramesUntil([] { return Active() == StagioScene::Album && !SceneLoader::isLoading(); }));
    EXPECT_EQ(IllustrationScene::DetailData(), chara) << "kept for the way back";
    // The kind was reached through the grid and never written with DetailData(), so the mode stays
    // off. That is why the book opens below with its tabs and pages and not as a single card.
    EXPECT_FALSE(IllustrationScene::isSingle());

    // The earlier pointer belonged to a scene that has been left, so it is replaced by the new
    // book. This time the book opens straight at the pages of the kept entry, without a tap on the
    // grid.
    book = OpenBook(StagioScene::Album);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->collection.get(), nullptr) << "the creature tab's pages";
    auto* card = book->collection->GetComponentInChildren<HedgehogDetailContent>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->key, chara);
    EXPECT_EQ(book->tabs.size(), 3u);

    albumOpen = false;
    Back();
    Frames(2);
    EXPECT_TRUE(GridShows(book));
    // The entry served only the return from the album; reaching the grid drops it.
    EXPECT_EQ(IllustrationScene::DetailData(), nullptr);
    // The book was opened from the album this time, yet back on the grid still leads to the
    // garden.
    Back();
    EXPECT_TRUE(FramesUntil([] { return Active() == StagioScene::Garden && !SceneLoader::isLoading(); }));
}

TEST_F(IllustrationSceneTest, TheSingleCardShowsAloneAndGoesBackWhereItCameFrom) {
    const HedgehogOds* chara = HedgehogOds::GetData(2);
    Save().AddComeCount(2, true);
    // The garden is visited before Preview, so returning to Preview shows that the single card
    // goes back to the scene it was opened from and not to the garden, as the grid does.
    ASSERT_TRUE(Load(StagioScene::Garden));
    // Written before the book loads, since the entry and the mode decide what it builds. Both
    // survive the load of Preview in between.
    IllustrationScene::DetailData(chara);
    IllustrationScene* book = OpenBook(StagioScene::Preview);
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->tabs.empty()) << "no tab row";
    EXPECT_TRUE(book->lists.empty());
    ASSERT_NE(book->collection.get(), nullptr);
    // The single card is the collection object itself, so GetComponent finds it; in the pages the
    // card is searched for among the children.
    auto* card = book->collection->GetComponent<HedgehogDetailContent>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->key, chara);

    Back();
    EXPECT_TRUE(FramesUntil([] { return Active() == StagioScene::Preview && !SceneLoader::isLoading(); }));
    // Leaving clears the mode and the entry together, so neither carries over to the next opening.
    EXPECT_FALSE(IllustrationScene::isSingle());
    EXPECT_EQ(IllustrationScene::DetailData(), nullptr);
}

TEST_F(IllustrationSceneTest, AFlowerVariationOpensItsKindsCardAlone) {
    const FlowerVariationOds* variation = FlowerVariationOds::GetData(1);
    ASSERT_NE(variation, nullptr);
    IllustrationScene::DetailData(variation);
    IllustrationScene* book = OpenBook(StagioScene::Preview);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->collection.get(), nullptr);
    auto* card = book->collection->GetComponent<FlowerDetailContent>();
    ASSERT_NE(card, nullptr);
    // The entry written was the variation, but the card is keyed by the kind it belongs to.
    EXPECT_EQ(card->key, variation->Kind());
}

TEST_F(IllustrationSceneTest, TheNewMarkIsClearedOnlyForTheCardOnScreen) {
    const HedgehogOds* first = HedgehogOds::GetData(0);
    const HedgehogOds* second = HedgehogOds::GetData(1);
    // Two visited kinds, so that the pages hold one card on screen and another outside it. With
    // one kind alone, clearing every mark at once would pass as well.
    for (int id : {0, 1}) Save().AddComeCount(id, true);
    ASSERT_TRUE(Save().IsNewCollection(first) && Save().IsNewCollection(second));
    IllustrationScene* book = OpenBook();
    ASSERT_NE(book, nullptr);
    SelectIllustrationContent* cell = CellOf(first);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->newImage->gameObject()->activeSelf()) << "the grid shows the mark without clearing it";
    // Long enough for a delayed clearing to show up before the mark is checked.
    Frames(30);
    EXPECT_TRUE(Save().IsNewCollection(first));

    Tap(cell->gameObject());
    Frames(30);
    ASSERT_NE(book->collection.get(), nullptr);
    EXPECT_FALSE(Save().IsNewCollection(first)) << "its card is on screen";
    EXPECT_TRUE(Save().IsNewCollection(second)) << "the next card waits beside the screen";
}

}  // namespace
}  // namespace LocalApplication::book_test
