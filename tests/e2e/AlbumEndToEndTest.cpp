// The album as a player reaches it from the garden's menu: the creature tab
// lists the free album and the met kinds, a row opens its album, a photo
// opens in the viewer and gets a label through the label choice window (the
// label id reaches the album file); a later visit deletes it, its record and
// PNG gone. Another run opens the label tab, the label settings and a
// label's edit window.
// Runs on the manual clock in English, UTC; the pictures are kept under
// pictures/.
#include "e2e/AlbumSaves.h"
#include "e2e/ChildProcess.h"
#include "e2e/EndToEnd.h"
#include "e2e/ScopedEnv.h"

namespace e2e {
namespace {

namespace saves = AlbumSaves;
using nlohmann::json;

// Window points of the menu, the album scene and what it opens.
constexpr Point kMenuButton{392, 742};
constexpr Point kAlbumButton{145, 497};   // the menu's row 3, left
constexpr Point kKindRow{225, 241};       // the creature tab's second row: kind 1
constexpr Point kFirstCell{130, 250};     // the album's first photo
constexpr Point kCellPhoto{143, 255};     // inside the first cell's picture
constexpr Point kLabelButton{313, 556};   // the viewer's label button
constexpr Point kFirstLabelRow{225, 271}; // the label choice's row after "None"
constexpr Point kLabelConfirm{410, 757};
constexpr Point kDeleteButton{135, 520};
constexpr Point kDialogYes{296, 460};
constexpr Point kLabelTab{300, 45};
constexpr Point kSettingButton{409, 53};
constexpr Point kSettingsFirstRow{225, 160};
// The middle of the screen, where the lists, the grid and the viewer stand.
constexpr EndToEnd::Box kMiddle{60, 120, 390, 620};

constexpr int kMenuTap = 270, kAlbumTap = 300, kListShot = 360, kRowTap = 380, kAlbumShot = 420, kCellTap = 430;
constexpr int kViewerShot = 470, kLabelTap = 480, kChoiceShot = 520, kChoiceTap = 530, kConfirmTap = 580;
constexpr int kLabelledShot = 615, kFirstRunEnd = 630;
constexpr int kDeleteTap = 480, kDialogShot = 520, kYesTap = 530, kDeletedShot = 580, kSecondRunEnd = 600;
constexpr int kLabelTabTap = 380, kLabelListShot = 420, kSettingTap = 430, kSettingsShot = 470, kEditTap = 480;
constexpr int kEditShot = 520, kThirdRunEnd = 540;

// Oldest first, as the album lists them; the first is the one labelled and
// deleted.
const std::vector<saves::Shot> kKindShots = {{"2023-12-20T10:00:00"}, {"2023-12-20T11:30:00"}, {"2023-12-21T02:15:00"}};
const std::vector<saves::Shot> kFreeShots = {{"2023-12-19T08:00:00"}};
constexpr engine::Color32 kOrange{240, 180, 90, 255}, kWhite{250, 250, 250, 255};

void WritePhotos(const fs::path& photoFolder) {
    const engine::Color32 colours[] = {kOrange, kWhite, {120, 90, 60, 255}, {230, 120, 160, 255}};
    int i = 0;
    for (const auto& shots : {kKindShots, kFreeShots})
        for (const saves::Shot& shot : shots) {
            const engine::Color32 c = colours[i++];
            ASSERT_TRUE(saves::WritePhoto(photoFolder / shot.FileName(), c.r, c.g, c.b));
        }
}


// The label of each of the kind's photos, by shot time.
std::map<std::string, int> KindLabels(const json& album) {
    std::map<std::string, int> labels;
    if (!album.is_object()) return labels;
    for (const auto& photo : album["PhotoListCore"][std::to_string(saves::kKind)])
        labels[photo.value("ShotTimeCore", "")] = photo.value("LabelId", -2);
    return labels;
}

std::string ShotTime(const saves::Shot& shot) { return shot.time + ".0000000Z"; }

// The taps of every run here, reached through the suite's own helpers.
struct AlbumWay : EndToEnd {
    // From the title into the album scene through the menu.
    static void Add(std::vector<std::string>& arguments) {
        arguments.insert(arguments.end(), {"--random-seed", "7"});
        AddTap(arguments, kTitle, kTitleTapFrame);
        AddTap(arguments, kMenuButton, kMenuTap);
        AddTap(arguments, kAlbumButton, kAlbumTap);
    }
};

TEST_F(EndToEnd, AlbumListsTheKindsAPhotoGetsALabelAndALaterVisitDeletesIt) {
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const ScopedEnv zone("TZ", "UTC");
    Install(saves::AlbumGarden(NewGame()));
    fs::remove(data / "album.back");
    ASSERT_TRUE(EncodeSave(saves::AlbumFile(kKindShots, kFreeShots), data / "album.dat"));
    WritePhotos(data / "photo");

    auto arguments = Offline(kFirstRunEnd);
    AlbumWay::Add(arguments);
    AddTap(arguments, kKindRow, kRowTap);
    AddTap(arguments, kFirstCell, kCellTap);
    AddTap(arguments, kLabelButton, kLabelTap);
    AddTap(arguments, kFirstLabelRow, kChoiceTap);
    AddTap(arguments, kLabelConfirm, kConfirmTap);
    const auto shots =
        AddScreenshots(arguments, "album", {kListShot, kAlbumShot, kViewerShot, kChoiceShot, kLabelledShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("switched to \"Album\"")) << run.log;

    const std::map<std::string, int> labelled = KindLabels(DecodeAlbum(data / "album.dat"));
    ASSERT_EQ(labelled.size(), 3u);
    EXPECT_EQ(labelled.at(ShotTime(kKindShots[0])), 0) << "the first preset label";
    EXPECT_EQ(labelled.at(ShotTime(kKindShots[1])), saves::kNoLabel);

    const auto list = Shot(shots, kListShot), album = Shot(shots, kAlbumShot), viewer = Shot(shots, kViewerShot),
               choice = Shot(shots, kChoiceShot);
    ASSERT_TRUE(list && album && viewer && choice);
    EXPECT_GT(Changed(*list, *album, kMiddle), 0.2) << "the album's grid in place of the list";
    EXPECT_TRUE(Near(Pixel(*album, kCellPhoto), kOrange, 20)) << "the oldest photo first";
    EXPECT_GT(Changed(*album, *viewer, kMiddle), 0.3) << "the viewer over the grid";
    EXPECT_GT(Changed(*viewer, *choice, kMiddle), 0.3) << "the label choice over the viewer";

    // A later visit: the same photo, deleted from its viewer.
    auto again = Offline(kSecondRunEnd);
    AlbumWay::Add(again);
    AddTap(again, kKindRow, kRowTap);
    AddTap(again, kFirstCell, kCellTap);
    AddTap(again, kDeleteButton, kDeleteTap);
    AddTap(again, kDialogYes, kYesTap);
    const auto later = AddScreenshots(again, "album-delete", {kViewerShot, kDialogShot, kDeletedShot});
    const Result second = Run(again);
    ASSERT_EQ(second.status, 0) << second.log;

    const std::map<std::string, int> left = KindLabels(DecodeAlbum(data / "album.dat"));
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(left.count(ShotTime(kKindShots[0])), 0u);
    EXPECT_FALSE(fs::exists((data / "photo") / kKindShots[0].FileName()));
    EXPECT_TRUE(fs::exists((data / "photo") / kKindShots[1].FileName()));
    const auto deleted = Shot(later, kDeletedShot);
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(Near(Pixel(*deleted, kCellPhoto), kWhite, 20)) << "the next photo moves up";
}

TEST_F(EndToEnd, AlbumLabelTabOpensTheSettingsAndALabelsEditWindow) {
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const ScopedEnv zone("TZ", "UTC");
    Install(saves::AlbumGarden(NewGame()));
    fs::remove(data / "album.back");
    ASSERT_TRUE(EncodeSave(saves::AlbumFile(kKindShots, kFreeShots), data / "album.dat"));
    WritePhotos(data / "photo");

    auto arguments = Offline(kThirdRunEnd);
    AlbumWay::Add(arguments);
    AddTap(arguments, kLabelTab, kLabelTabTap);
    AddTap(arguments, kSettingButton, kSettingTap);
    AddTap(arguments, kSettingsFirstRow, kEditTap);
    const auto shots = AddScreenshots(arguments, "album-labels", {kListShot, kLabelListShot, kSettingsShot, kEditShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const auto kinds = Shot(shots, kListShot), labels = Shot(shots, kLabelListShot),
               settings = Shot(shots, kSettingsShot), edit = Shot(shots, kEditShot);
    ASSERT_TRUE(kinds && labels && settings && edit);
    EXPECT_GT(Changed(*kinds, *labels, kMiddle), 0.2) << "the label rows and background";
    EXPECT_GT(Changed(*labels, *settings, kMiddle), 0.2) << "the settings list over the dimmed scene";
    EXPECT_GT(Changed(*settings, *edit, kMiddle), 0.1) << "the edit window over the settings list";
    // Nothing was confirmed: the labels stay the presets.
    const json album = DecodeAlbum(data / "album.dat");
    ASSERT_TRUE(album.is_object());
    for (const auto& label : album["LabelListCore"]) EXPECT_TRUE(label["LabelNameCore"].is_null());
}

}  // namespace
}  // namespace e2e
