// The arrangement scene as a tester reaches it (no flow of the game loads
// it): asked for by name after the title, a creature chosen, a tulip planted
// on it in the care view, the hole frames' lesson seen, submitted, scored,
// shared and ended. The save file is read back with savetool: the
// arrangement left nothing in it but the lesson, neither the temporary
// creature nor the tulip it took.
#include "e2e/ArrangementSaves.h"
#include "e2e/EndToEnd.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

using nlohmann::json;

// Window points of the scene and its windows.
constexpr Point kChoose{225, 656};     // the main window's choose button
constexpr Point kFirstCell{117, 264};  // the creature choice's first cell
constexpr Point kFreeHole{222, 570};   // a hole on the care board
constexpr Point kPlantCell{155, 112};  // the planting window's first flower
constexpr Point kFrameToggle{57, 60};  // the hole frame toggle, whose lesson is new
constexpr Point kLessonOk{224, 473};
constexpr Point kSubmit{400, 750};
constexpr Point kShare{135, 750};      // the result's share button
constexpr Point kEnd{315, 740};        // and its end button
// The photo, the stars and the score on the result screen.
constexpr EndToEnd::Box kPhoto{60, 90, 390, 330};
constexpr EndToEnd::Box kStars{150, 400, 300, 450};
constexpr EndToEnd::Box kScore{120, 575, 330, 640};

constexpr int kSceneRequest = 200, kChooseShot = 240, kChooseTap = 250, kListShot = 280, kCellTap = 290;
constexpr int kCareShot = 320, kHoleTap = 330, kPlantShot = 350, kPlantTap = 360, kPlantedShot = 390, kToggleTap = 395;
constexpr int kLessonShot = 410;
constexpr int kSubmitTap = 470, kCurtainShot = 570, kResultShot = 1070, kShareTap = 1075, kEndTap = 1090;
constexpr int kAgainShot = 1130, kLastFrame = 1140;

TEST_F(EndToEnd, ArrangementScoresAPlantedCreatureAndLeavesTheSaveAsItWas) {
    const auto IntoArrangement = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--random-seed", "7"});
        AddTap(arguments, kTitle, kTitleTapFrame);
        arguments.insert(arguments.end(), {"--load-scene", "Arrangement@" + std::to_string(kSceneRequest)});
        return arguments;
    };
    const json fixture = ArrangementSaves::ArrangingGarden(NewGame());
    // The file as the arrangement finds it, the garden's own writes included.
    Install(fixture);
    ASSERT_EQ(Run(IntoArrangement(Offline(kChooseShot))).status, 0);
    const json atStart = DecodeSave(Main());
    ASSERT_TRUE(atStart.is_object());

    Install(fixture);
    auto arguments = IntoArrangement(Offline(kLastFrame));
    AddTap(arguments, kChoose, kChooseTap);
    AddTap(arguments, kFirstCell, kCellTap);
    AddTap(arguments, kFreeHole, kHoleTap);
    AddTap(arguments, kPlantCell, kPlantTap);
    AddTap(arguments, kFrameToggle, kToggleTap);
    for (int frame : {420, 440, 460}) AddTap(arguments, kLessonOk, frame);
    AddTap(arguments, kSubmit, kSubmitTap);
    AddTap(arguments, kShare, kShareTap);
    AddTap(arguments, kEnd, kEndTap);
    const auto shots = AddScreenshots(arguments, "arrangement",
                                      {kChooseShot, kListShot, kCareShot, kPlantShot, kPlantedShot, kLessonShot, kCurtainShot,
                                       kResultShot, kAgainShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string scene = "switched to \"Arrangement\"";
    ASSERT_NE(run.log.find(scene), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(scene), run.log.rfind(scene)) << "the end button loads the scene again";
    // The creature was chosen, the tulip planted and the result began.
    for (const char* sound : {"se03_kettei", "se01_sentaku"}) EXPECT_TRUE(Plays(run, sound)) << sound;

    const json save = DecodeSave(Main());
    // The lesson seen while arranging is kept; nothing else of it.
    json expected = atStart;
    expected["Progress"]["0"] = ArrangementSaves::FlagWord(atStart) | (1 << ArrangementSaves::kFrameLesson);
    EXPECT_EQ(save, expected) << "nothing of the arrangement reached the file";
    EXPECT_EQ(SaveQueries::ItemCount(save, CareSaves::kTulipItem), CareSaves::kHeldTulips) << "the tulip came back";

    // The photo went to the share sheet with the hashtag and the download line.
    std::vector<fs::path> posts;
    for (const auto& entry : fs::directory_iterator(data / "share-outbox")) posts.push_back(entry.path());
    ASSERT_EQ(posts.size(), 1u);
    std::ifstream text(posts[0] / "text.txt");
    const std::string posted((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    EXPECT_EQ(posted.rfind("#Pomelin\n\n", 0), 0u) << posted;
    EXPECT_NE(posted.find("dl"), std::string::npos) << posted;
    EXPECT_TRUE(fs::exists(posts[0] / "share.png"));

    const auto planted = Shot(shots, kPlantedShot), curtain = Shot(shots, kCurtainShot),
               result = Shot(shots, kResultShot), again = Shot(shots, kAgainShot), choose = Shot(shots, kChooseShot);
    ASSERT_TRUE(planted && curtain && result && again && choose);
    EXPECT_GT(Changed(*curtain, *result, kPhoto), 0.3) << "the curtain rose over the photo";
    EXPECT_GT(Changed(*curtain, *result, kStars), 0.1) << "a star came";
    const auto dark = [](engine::Color32 c) { return Brightness(c) < 200; };
    EXPECT_GT(Count(*curtain, kScore, dark), 300) << "the drum roll under the curtain";
    EXPECT_GT(Count(*result, kScore, dark), 300) << "the score";
    EXPECT_LT(Changed(*choose, *again, {0, 470, 450, 800}), 0.05) << "the main window again";
}

}  // namespace
}  // namespace e2e
