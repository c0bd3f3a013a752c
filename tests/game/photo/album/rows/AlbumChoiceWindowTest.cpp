// The album choice window: which albums it offers for photos of the free
// album or of a creature's, and the rows' tap put back when it closes.
#include <gtest/gtest.h>

#include <vector>

#include "AlbumRowsWorld.h"
#include "game/core/GameConst.h"
#include "game/photo/album/rows/AlbumChoiceWindow.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::album_rows_test {
namespace {

class AlbumChoiceWindowTest : public AlbumRowsWorld {
protected:
    // The album ids of the rows under the window, in list order.
    static std::vector<int> Listed(engine::GameObject* panel) {
        std::vector<int> ids;
        for (AlbumSelectContent* row : panel->GetComponentsInChildren<AlbumSelectContent>(true)) {
            if (row->gameObject()->activeSelf() && row->choice()) ids.push_back(row->choice()->AlbumId());
        }
        return ids;
    }
};

TEST_F(AlbumChoiceWindowTest, OffersTheFreeAlbumFirstAndNeverTheSourceAlbum) {
    for (int kind : {5, 0, 2}) Collect(kind);
    constexpr int Free = GameConst::FreeAlbumId;
    struct Case {
        int from;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {Free, {0, 2, 5}},
        {2, {Free, 0, 5}},
        {7, {Free, 0, 2, 5}},
    };
    for (const Case& c : cases) {
        engine::GameObject* panel = AlbumChoiceWindow::Open(c.from, [](AlbumSelectContent&) {});
        ASSERT_NE(panel, nullptr);
        Frame();
        EXPECT_EQ(Listed(panel), c.listed) << "from " << c.from;
        engine::Object::Destroy(panel);
        Frame();
    }
}

TEST_F(AlbumChoiceWindowTest, ClosingPutsBackTheTapOfTheListBehind) {
    Collect(1);
    int behind = 0, chosen = 0;
    AlbumSelectContent::clickAction = [&behind](AlbumSelectContent&) { ++behind; };
    engine::GameObject* panel = AlbumChoiceWindow::Open(1, [&chosen](AlbumSelectContent&) { ++chosen; });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tag(), PanelBuilder::kPanelTag);
    Frame();
    std::vector<AlbumSelectContent*> rows = panel->GetComponentsInChildren<AlbumSelectContent>(false);
    ASSERT_FALSE(rows.empty());
    Tap(rows.front()->gameObject());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(behind, 0);

    // A tap beside the window closes it.
    TapBeside();
    Frame();
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    AlbumSelectContent* row = Row(FreeAlbumSelector::Selector());
    row->Select();
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace LocalApplication::album_rows_test
