// The album rows: counts with and without capacity, the help mark standing
// in for the new mark, the icons of each kind of choice, names as shown, the
// equality of choices and the shared tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AlbumRowsWorld.h"
#include "game/core/GameConst.h"
#include "game/data/master/HedgehogOds.h"
#include "game/photo/album/AlbumLabel.h"
#include "game/photo/album/LabelColorList.h"
#include "game/photo/album/PhotoFile.h"

namespace LocalApplication::album_rows_test {
namespace {

using Progress = SaveDataManager::ProgressId;

// AlbumRowsWorld clears the shared tap and disableCount before and after each test, so the tests
// here may set them and leave them.
class AlbumSelectContentTest : public AlbumRowsWorld {};

TEST_F(AlbumSelectContentTest, CreatureAndFreeRowsCountPhotosAgainstTheirCapacity) {
    Collect(1);
    Collect(2);
    AddPhotos(1, 5);
    // Seven pages more than the first three: 60 photos.
    for (int i = 0; i < 7; ++i) Save()->AddAlbumCapacity(2, false);
    AddPhotos(2, 7);
    struct Case {
        AlbumChoice choice;
        const char* count;
    };
    // A page holds 6 photos: the first three pages make 18, and album 2 with seven more has 10
    // pages, so 60.
    const Case cases[] = {
        {FreeAlbumSelector::Selector(), "0/18"},
        {std::make_shared<CharaAlbumSelector>(1), "5/18"},
        {std::make_shared<CharaAlbumSelector>(2), "7/60"},
    };
    for (const Case& c : cases) {
        AlbumSelectContent* row = Row(c.choice);
        EXPECT_EQ(Shown(row->countText), c.count) << c.choice->AlbumId();
        EXPECT_TRUE(Shows(row->countText.get()));
        EXPECT_TRUE(Shows(row->charaBack.get()));
        EXPECT_FALSE(Shows(row->labelBack.get()));
    }
    // The test device speaks English.
    EXPECT_EQ(Shown(Row(FreeAlbumSelector::Selector())->nameText), "Free Album");

    // The switch acts as a row is bound, so it is set before this row is made.
    AlbumSelectContent::disableCount = true;
    EXPECT_FALSE(Shows(Row(FreeAlbumSelector::Selector())->countText.get()));
}

TEST_F(AlbumSelectContentTest, ALabelRowCountsItsPhotosWithFilesOverAllAlbums) {
    Collect(1);
    AddPhotos(1, 2);
    AddPhotos(GameConst::FreeAlbumId, 2);
    // Three of the four photos get label 3, two in album 1 and one in the free album.
    Albums()->SetLabel(1, 0, 3, true);
    Albums()->SetLabel(1, 1, 3, true);
    Albums()->SetLabel(GameConst::FreeAlbumId, 0, 3, true);
    // A labelled photo whose file is gone does not count.
    std::filesystem::remove(PhotoFile::FilePath(Albums()->GetCharaAlbum(1)[1]->shotTime));

    const auto label = Albums()->GetLabelData(3);
    ASSERT_NE(label, nullptr);
    AlbumSelectContent* row = Row(std::make_shared<LabelSelector>(label));
    // Three labelled photos less the one without its file make 2; a label row shows no capacity.
    EXPECT_EQ(Shown(row->countText), "2");
    EXPECT_FALSE(Shows(row->charaBack.get()));
    ASSERT_TRUE(Shows(row->labelBack.get()));
    EXPECT_EQ(row->labelBack->color(), engine::Color(LabelColorList::Get(label->ColorId)));
}

TEST_F(AlbumSelectContentTest, TheOwnCreaturesHelpMarkStandsInForItsNewMarkUntilItsLesson) {
    Collect(HedgehogOds::MixCharaId);
    AddPhotos(HedgehogOds::MixCharaId, 1);
    // Without a new photo the new mark would be hidden in both cases, and the checks below would
    // tell nothing.
    ASSERT_TRUE(Albums()->HaveNew(HedgehogOds::MixCharaId));
    const auto own = std::make_shared<CharaAlbumSelector>(HedgehogOds::MixCharaId);

    AlbumSelectContent* row = Row(own);
    EXPECT_TRUE(Shows(row->helpIcon.get()));
    EXPECT_FALSE(Shows(row->newIcon.get())) << "the new mark is left as the template had it";

    // The flag alone does not redraw the row; Refresh reads it again and swaps the marks.
    Save()->SetProgressFlag(Progress::CharaAlbumTutorial, true, false);
    row->Refresh();
    EXPECT_FALSE(Shows(row->helpIcon.get()));
    EXPECT_TRUE(Shows(row->newIcon.get()));

    // Other albums never show the help mark.
    Save()->SetProgressFlag(Progress::CharaAlbumTutorial, false, false);
    // The flag is off again by now; left on, it would hide the help mark for this row whatever its
    // kind.
    Collect(1);
    EXPECT_FALSE(Shows(Row(std::make_shared<CharaAlbumSelector>(1))->helpIcon.get()));
}

TEST_F(AlbumSelectContentTest, IconsNameTheKindWithTwoDigitsOrTheFreeAlbum) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"icon00"}}, {12, {"icon12"}}, {GameConst::FreeAlbumId, {"icon_free"}}};
    for (const auto& [id, icons] : cases) {
        const auto choice = id == GameConst::FreeAlbumId ? FreeAlbumSelector::Selector()
                                                         : std::make_shared<CharaAlbumSelector>(id);
        EXPECT_EQ(choice->Icons(), icons) << id;
    }
    // The row shows one icon, fitted inside 80 x 80; the rest stay hidden.
    AlbumSelectContent* row = Row(std::make_shared<CharaAlbumSelector>(0));
    engine::Transform* holder = row->charaBack->transform()->GetChild(0);
    int shown = 0;
    for (int i = 0; i < holder->childCount(); ++i) {
        auto* image = holder->GetChild(i)->gameObject()->GetComponent<engine::Image>();
        // Shows is false for a null image, so children of the holder without one are skipped.
        if (!Shows(image)) continue;
        ++shown;
        const engine::Vector2 size = static_cast<engine::RectTransform*>(image->transform())->sizeDelta();
        EXPECT_LE(size.x, 80.0f);
        EXPECT_LE(size.y, 80.0f);
        // One side has to reach 80: a 160 x 120 picture would be shown at 80 x 60.
        EXPECT_TRUE(size.x == 80.0f || size.y == 80.0f);
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(AlbumSelectContentTest, ChoicesAreEqualByKindAndId) {
    const auto label3 = std::make_shared<LabelSelector>(AlbumLabel::CreatePreset(3, 3));
    struct Case {
        AlbumChoice a, b;
        bool same;
    };
    // What counts is the type of album and its id, not the object: the free album equals a
    // creature selector with its id, a creature and a label with id 3 differ, and labels are equal
    // despite other names and colours. Two nulls are equal.
    const Case cases[] = {
        {std::make_shared<CharaAlbumSelector>(3), std::make_shared<CharaAlbumSelector>(3), true},
        {std::make_shared<CharaAlbumSelector>(3), std::make_shared<CharaAlbumSelector>(4), false},
        {std::make_shared<CharaAlbumSelector>(GameConst::FreeAlbumId), FreeAlbumSelector::Selector(), true},
        {std::make_shared<CharaAlbumSelector>(3), label3, false},
        {std::make_shared<LabelSelector>(AlbumLabel::CreateCore(3, "mine", 5)), label3, true},
        {nullptr, nullptr, true},
        {label3, nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameChoice(c.a.get(), c.b.get()), c.same);
}

TEST_F(AlbumSelectContentTest, APlayersLabelNameShowsAsTypedAndLongOnesAreCutOnScreenOnly) {
    // The name has 28 characters, 11 of them markup. Unescaped, the markup would be taken as a
    // colour instead of being shown.
    const auto label = AlbumLabel::CreateCore(4, "<color=red>abcdefghijklmnopq", 2);
    AlbumSelectContent* row = Row(std::make_shared<LabelSelector>(label));
    const std::string shown = Shown(row->nameText);
    EXPECT_EQ(shown.find("<color"), std::string::npos) << "markup is escaped";
    EXPECT_NE(shown.find("…"), std::string::npos);
    EXPECT_EQ(*label->labelName, "<color=red>abcdefghijklmnopq") << "the stored name stays whole";

    // The limit is 15 characters, not bytes: this name has exactly 15 and stays, while the 16
    // kana, three bytes each in UTF-8, lose only the last one and gain the ellipsis.
    EXPECT_EQ(AlbumSelectContent::ElidedName("fifteen letters"), "fifteen letters");
    EXPECT_EQ(AlbumSelectContent::ElidedName("ぽめりんぽめりんぽめりんぽめりん"), "ぽめりんぽめりんぽめりんぽめり…");
}

TEST_F(AlbumSelectContentTest, ATapRunsTheSharedActionOnlyWhenOneIsSet) {
    AlbumSelectContent* row = Row(FreeAlbumSelector::Selector());
    // The base class has cleared clickAction, so Select must check for an empty one before
    // calling.
    row->Select();  // nothing set: nothing happens
    const IAlbumSelector* tapped = nullptr;
    AlbumSelectContent::clickAction = [&tapped](AlbumSelectContent& r) { tapped = r.choice().get(); };
    Frame();
    // The tap lands on the background, a part of the row, and has to reach the row's own action.
    Tap(row->charaBack->gameObject());
    // Selector hands out one shared object, so comparing addresses is enough.
    EXPECT_EQ(tapped, FreeAlbumSelector::Selector().get());
}

}  // namespace
}  // namespace LocalApplication::album_rows_test
