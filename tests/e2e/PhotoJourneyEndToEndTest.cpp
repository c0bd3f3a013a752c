// One photo's whole life as a player lives it, in three runs on one data
// folder: the garden's camera takes it into its creature's album; the album
// (reached through the menu) makes it the favourite, shares it to the outbox
// and gives it a label; a second visit moves it to the free album; a third
// deletes it there, goes back to the garden and copies the screen into the
// gallery. The album file is read back between the runs, since a move drops
// the favourite and a deletion the record. Manual clock, English, UTC; the
// pictures are kept under pictures/.
#include <algorithm>

#include "e2e/AlbumSaves.h"
#include "e2e/ChildProcess.h"
#include "e2e/EndToEnd.h"
#include "e2e/PhotoJourneySaves.h"
#include "e2e/ScopedEnv.h"

namespace e2e {
namespace {

using nlohmann::json;
namespace saves = AlbumSaves;

// Window points of the garden with photo mode open.
constexpr Point kCameraButton{402, 48};
constexpr Point kCreatureTarget{367, 560};
constexpr Point kYes{279, 520};
constexpr Point kDoneOk{225, 510};
constexpr Point kOneScreenToggle{425, 35};
constexpr Point kOpenStage{200, 300};
// The menu, the album scene's list and grid.
constexpr Point kMenuButton{392, 742};
constexpr Point kAlbumButton{145, 497};
constexpr Point kFreeRow{225, 145};  // the creature tab's first row
constexpr Point kKindRow{225, 241};
constexpr Point kFirstCell{130, 250};
constexpr Point kSceneBack{27, 768};
// The photo viewer and what it opens.
constexpr Point kFavourite{114, 230};
constexpr Point kShare{338, 278};
constexpr Point kDelete{134, 520};
constexpr Point kMove{224, 520};
constexpr Point kLabel{313, 520};
constexpr Point kFirstChoiceRow{225, 160};  // the free album, or "None"
constexpr Point kSecondChoiceRow{225, 271};
constexpr Point kLabelConfirm{410, 757};
constexpr Point kMovedOk{225, 460};
constexpr Point kDeleteYes{296, 460};

constexpr EndToEnd::Box kMiddle{60, 120, 390, 620};
constexpr EndToEnd::Box kFirstCellBox{90, 200, 200, 310};
constexpr EndToEnd::Box kMedal{98, 210, 130, 250};
constexpr EndToEnd::Box kLabelPlate{130, 425, 320, 465};

// Every run: the title, then into the album scene through the menu.
constexpr int kMenuTap = 270, kAlbumTap = 300;
// The first run: photo mode, then the album.
constexpr int kCameraTap = 270, kSelectShot = 290, kTargetTap = 300, kFrameShot = 320, kFrameTap = 330, kQuestionShot = 345;
constexpr int kYesTap = 360, kDoneShot = 380, kDoneTap = 390, kCloseKey = 420, kClosedShot = 440;
constexpr int kJourneyMenuTap = 450, kJourneyAlbumTap = 480, kListShot = 560, kKindTap = 570, kAlbumShot = 600;
constexpr int kCellTap = 610, kViewerShot = 650, kFavouriteTap = 660, kFavouriteShot = 700, kShareTap = 710;
constexpr int kSharedShot = 750, kLabelTap = 760, kChoiceShot = 800, kChoiceTap = 810, kConfirmTap = 860;
constexpr int kLabelledShot = 900, kFirstRunEnd = 910;
// The second run: the move.
constexpr int kVisitListShot = 360, kVisitRowTap = 380, kVisitAlbumShot = 420, kVisitCellTap = 430;
constexpr int kVisitViewerShot = 470, kMoveTap = 480, kMoveChoiceShot = 520, kMoveRowTap = 530, kMovedShot = 570;
constexpr int kMovedOkTap = 580, kMovedAlbumShot = 610, kSecondRunEnd = 620;
// The third run: the deletion, the garden and the gallery copy.
constexpr int kDeleteTap = 480, kDeleteShot = 520, kDeleteYesTap = 530, kDeletedShot = 560, kBackTap = 580;
constexpr int kBackListShot = 610, kBackAgainTap = 620, kGardenShot = 690, kCameraAgainTap = 700;
constexpr int kToggleTap = 730, kOneScreenShot = 750, kScreenTap = 760, kSavedShot = 790, kThirdRunEnd = 800;


// The records of every album, by album id.
std::map<int, std::vector<json>> Records(const json& album) {
    std::map<int, std::vector<json>> records;
    if (!album.is_object()) return records;
    for (const auto& [albumId, photos] : album["PhotoListCore"].items())
        for (const auto& photo : photos) records[std::stoi(albumId)].push_back(photo);
    return records;
}

std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> found;
    std::error_code ignored;
    if (!fs::is_directory(dir, ignored)) return found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "231221_0300SS.png": the gallery's name for a copy taken that many frames
// after kNow, within its first minute.
std::string GalleryName(int frame) {
    const int seconds = frame / 30;
    return "231221_0300" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds) + ".png";
}

struct Journey : EndToEnd {
    static void IntoAlbum(std::vector<std::string>& arguments, Point row, int rowTap) {
        arguments.insert(arguments.end(), {"--random-seed", "7"});
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kMenuButton, kMenuTap);
        AddTap(arguments, kAlbumButton, kAlbumTap);
        AddTap(arguments, row, rowTap);
    }
};

TEST_F(EndToEnd, PhotoJourneyFromTheGardensCameraThroughTheAlbumToTheGallery) {
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const ScopedEnv zone("TZ", "UTC");
    Install(PhotoJourneySaves::JourneyGarden(NewGame()));
    const fs::path gallery = folder / "gallery";
    std::ofstream(data / "settings.json") << json{{"galleryFolder", gallery.string()}}.dump();
    const fs::path albumFile = data / "album.dat", photoFolder = data / "photo";

    // Shot in the garden, kept, and looked at in its album: favourite,
    // shared, labelled.
    auto first = Offline(kFirstRunEnd);
    first.insert(first.end(), {"--random-seed", "7"});
    AddTap(first, kTitle, kTitleTapFrame);
    AddTap(first, kCameraButton, kCameraTap);
    AddTap(first, kCreatureTarget, kTargetTap);
    AddTap(first, kCreatureTarget, kFrameTap);
    AddTap(first, kYes, kYesTap);
    AddTap(first, kDoneOk, kDoneTap);
    AddKey(first, "Escape", kCloseKey);
    AddTap(first, kMenuButton, kJourneyMenuTap);
    AddTap(first, kAlbumButton, kJourneyAlbumTap);
    AddTap(first, kKindRow, kKindTap);
    AddTap(first, kFirstCell, kCellTap);
    AddTap(first, kFavourite, kFavouriteTap);
    AddTap(first, kShare, kShareTap);
    AddTap(first, kLabel, kLabelTap);
    AddTap(first, kSecondChoiceRow, kChoiceTap);
    AddTap(first, kLabelConfirm, kConfirmTap);
    const auto shots = AddScreenshots(
        first, "journey-1",
        {kSelectShot, kFrameShot, kQuestionShot, kDoneShot, kClosedShot, kListShot, kAlbumShot, kViewerShot, kFavouriteShot,
         kSharedShot, kChoiceShot, kLabelledShot});
    const Result run = Run(first);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("switched to \"Album\"")) << run.log;

    const json kept = DecodeAlbum(albumFile);
    auto records = Records(kept);
    ASSERT_EQ(records[saves::kKind].size(), 1u) << "the shot in its creature's album";
    const json photo = records[saves::kKind].front();
    EXPECT_EQ(photo.value("LabelId", -2), 0) << "the first preset label";
    EXPECT_EQ(kept["BestShotIndices"].value(std::to_string(saves::kKind), -1), 0) << "the album's favourite";
    const std::string photoName = saves::Shot{photo.value("ShotTimeCore", "").substr(0, 19)}.FileName();
    const auto picture = Picture(photoFolder / photoName);
    ASSERT_NE(picture, nullptr) << photoName;
    EXPECT_EQ(picture->width(), 600);
    EXPECT_EQ(picture->height(), 450);
    // One post, with the photo's copy and the text.
    const auto posts = Entries(data / "share-outbox");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Bytes(posts.front() / photoName), Bytes(photoFolder / photoName));
    EXPECT_FALSE(Bytes(posts.front() / "text.txt").empty());

    const auto album = Shot(shots, kAlbumShot), viewer = Shot(shots, kViewerShot),
               favourite = Shot(shots, kFavouriteShot), labelled = Shot(shots, kLabelledShot);
    ASSERT_TRUE(album && viewer && favourite && labelled);
    EXPECT_GT(Changed(*album, *viewer, kMiddle), 0.3) << "the viewer over the grid";
    EXPECT_GT(Changed(*viewer, *favourite, kMedal), 0.3) << "the medal lit";
    EXPECT_GT(Changed(*favourite, *labelled, kLabelPlate), 0.3) << "the label's plate in the viewer";

    // A second visit moves it to the free album: its label goes with it, the
    // favourite does not.
    auto second = Offline(kSecondRunEnd);
    Journey::IntoAlbum(second, kKindRow, kVisitRowTap);
    AddTap(second, kFirstCell, kVisitCellTap);
    AddTap(second, kMove, kMoveTap);
    AddTap(second, kFirstChoiceRow, kMoveRowTap);
    AddTap(second, kMovedOk, kMovedOkTap);
    const auto moveShots = AddScreenshots(
        second, "journey-2",
        {kVisitListShot, kVisitAlbumShot, kVisitViewerShot, kMoveChoiceShot, kMovedShot, kMovedAlbumShot});
    const Result move = Run(second);
    ASSERT_EQ(move.status, 0) << move.log;

    const json moved = DecodeAlbum(albumFile);
    records = Records(moved);
    EXPECT_TRUE(records[saves::kKind].empty());
    ASSERT_EQ(records[saves::kFreeAlbum].size(), 1u);
    EXPECT_EQ(records[saves::kFreeAlbum].front().value("ShotTimeCore", ""), photo.value("ShotTimeCore", ""));
    EXPECT_EQ(records[saves::kFreeAlbum].front().value("LabelId", -2), 0);
    EXPECT_TRUE(moved["BestShotIndices"].empty()) << moved.dump();
    EXPECT_TRUE(fs::exists(photoFolder / photoName));
    const auto kindGrid = Shot(moveShots, kVisitAlbumShot), emptied = Shot(moveShots, kMovedAlbumShot);
    ASSERT_TRUE(kindGrid && emptied);
    EXPECT_GT(Changed(*kindGrid, *emptied, kFirstCellBox), 0.3) << "the photo left the creature's grid";

    // A third deletes it from the free album, goes back to the garden and
    // copies the screen into the gallery.
    auto third = Offline(kThirdRunEnd);
    Journey::IntoAlbum(third, kFreeRow, kVisitRowTap);
    AddTap(third, kFirstCell, kVisitCellTap);
    AddTap(third, kDelete, kDeleteTap);
    AddTap(third, kDeleteYes, kDeleteYesTap);
    AddTap(third, kSceneBack, kBackTap);
    AddTap(third, kSceneBack, kBackAgainTap);
    AddTap(third, kCameraButton, kCameraAgainTap);
    AddTap(third, kOneScreenToggle, kToggleTap);
    AddTap(third, kOpenStage, kScreenTap);
    const auto lastShots = AddScreenshots(third, "journey-3",
                                          {kVisitAlbumShot, kVisitViewerShot, kDeleteShot, kDeletedShot,
                                           kBackListShot, kGardenShot, kOneScreenShot, kSavedShot});
    const Result last = Run(third);
    ASSERT_EQ(last.status, 0) << last.log;
    EXPECT_TRUE(last.Has("request \"Garden\" from \"Album\"")) << last.log;

    for (const auto& [albumId, photos] : Records(DecodeAlbum(albumFile)))
        EXPECT_TRUE(photos.empty()) << "album " << albumId;
    EXPECT_TRUE(Entries(photoFolder).empty());
    const auto freeGrid = Shot(lastShots, kVisitAlbumShot), deleted = Shot(lastShots, kDeletedShot);
    ASSERT_TRUE(freeGrid && deleted);
    EXPECT_GT(Changed(*freeGrid, *deleted, kFirstCellBox), 0.3) << "the free album's grid emptied";

    const auto copies = Entries(gallery / "Pomelin");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().filename().string(), GalleryName(kScreenTap));
    const auto copy = Picture(copies.front());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), kWidth);
    EXPECT_EQ(copy->height(), kHeight);
}

}  // namespace
}  // namespace e2e
