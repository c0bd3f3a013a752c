// Photo mode as a player reaches it: the garden's camera button opens it,
// the creature's target button opens the frame, a tap shoots and Yes keeps
// the shot in the free album (one record in album.dat, one 600 x 450 PNG in
// the photo folder); then the one-screen toggle and a tap copy the screen
// into the gallery folder under a name from the game clock's local time.
// One run on the manual clock in English, UTC; the pictures are kept under
// pictures/.
#include <algorithm>

#include "e2e/ChildProcess.h"
#include "e2e/EndToEnd.h"
#include "e2e/PhotoModeSaves.h"
#include "e2e/ScopedEnv.h"

namespace e2e {
namespace {

using nlohmann::json;

// The regular files of a folder with that extension.
std::vector<fs::path> Files(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> found;
    std::error_code ignored;
    if (!fs::is_directory(dir, ignored)) return found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    return found;
}

// Window points of the garden with photo mode open.
constexpr Point kCameraButton{402, 48};
constexpr Point kCreatureTarget{367, 560};  // the favourite space's creature
constexpr Point kYes{279, 520};              // the save question's Yes
constexpr Point kDoneOk{225, 510};
constexpr Point kOneScreenToggle{425, 35};
constexpr Point kOpenStage{200, 300};

// Frames of the run.
constexpr int kGardenShot = 260, kCameraTap = 270, kSelectShot = 290, kTargetTap = 300, kFrameShot = 320;
constexpr int kFrameTap = 330, kQuestionShot = 345, kYesTap = 360, kDoneShot = 380, kDoneTap = 390;
constexpr int kSelectAgainShot = 410, kToggleTap = 420, kScreenStateShot = 440, kScreenTap = 450;
constexpr int kBlackShot = 451, kGalleryDoneShot = 470, kLastFrame = 500;

TEST_F(EndToEnd, PhotoModeCreatureShotReachesItsAlbumAndAScreenShotTheGallery) {
    const ScopedEnv language("LANG", "en_US.UTF-8");
    const ScopedEnv zone("TZ", "UTC");
    Install(PhotoModeSaves::CameraGarden(NewGame()));
    const fs::path gallery = folder / "gallery";
    std::ofstream(data / "settings.json") << json{{"galleryFolder", gallery.string()}}.dump();
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kCameraButton, kCameraTap);
    AddTap(arguments, kCreatureTarget, kTargetTap);
    AddTap(arguments, kCreatureTarget, kFrameTap);
    AddTap(arguments, kYes, kYesTap);
    AddTap(arguments, kDoneOk, kDoneTap);
    AddTap(arguments, kOneScreenToggle, kToggleTap);
    AddTap(arguments, kOpenStage, kScreenTap);
    const auto shots =
        AddScreenshots(arguments, "photomode", {kGardenShot, kSelectShot, kFrameShot, kQuestionShot, kDoneShot,
                                                kSelectAgainShot, kScreenStateShot, kBlackShot, kGalleryDoneShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const auto sounds = Sounds(run);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se15_shutter"), 2) << "two shots";

    // One record, in the creature's kind album, and its 600 x 450 PNG.
    const json album = DecodeAlbum(data / "album.dat");
    ASSERT_TRUE(album.is_object()) << "album.dat decodes";
    int records = 0;
    for (const auto& [albumId, photos] : album["PhotoListCore"].items()) {
        records += static_cast<int>(photos.size());
        if (!photos.empty()) EXPECT_EQ(albumId, "1") << "the creature's kind album";
    }
    EXPECT_EQ(records, 1);
    const auto photos = Files(data / "photo", ".png");
    ASSERT_EQ(photos.size(), 1u);
    const auto photo = Picture(photos.front());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 600);
    EXPECT_EQ(photo->height(), 450);

    // The screen's copy, named by the game clock at the shot: --now plus the
    // frames run, in local time (UTC here).
    const auto copies = Files(gallery / "Pomelin", ".png");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().filename().string(), "231221_0300" + std::to_string(kScreenTap / 30) + ".png");
    const auto copy = Picture(copies.front());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), kWidth);
    EXPECT_EQ(copy->height(), kHeight);

    // The pictures: photo mode hides the scene's buttons; the question shows
    // the shot; the shot's black cover hides the screen while it is taken.
    const auto garden = Shot(shots, kSelectShot), question = Shot(shots, kQuestionShot), black = Shot(shots, kBlackShot);
    ASSERT_TRUE(garden && question && black);
    EXPECT_EQ(Count(*black, {0, 0, kWidth, kHeight}, [](engine::Color32 c) { return Brightness(c) < 30; }),
              kWidth * kHeight);
    EXPECT_GT(Changed(*garden, *question, {90, 230, 360, 560}), 0.5) << "the question covers the garden";
}

}  // namespace
}  // namespace e2e
