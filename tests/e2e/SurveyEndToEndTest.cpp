// The survey window as a player meets it, from the program's start in the
// small garden after every lesson: the menu of the creature on plot 0 opens
// its survey window (its picture, a button on each of its three flowers and
// the toggles), and the window's back button closes it again, leaving the
// garden and the save as they were.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using nlohmann::json;

constexpr Point kCreature{105, 480};      // the creature standing on plot 0
constexpr Point kSurveyButton{291, 228};  // the menu's fifth button
constexpr Point kBackButton{30, 768};     // the survey window's lower left
// The survey window, and the creature's picture inside it.
constexpr EndToEnd::Box kWindow{60, 130, 390, 600};
constexpr EndToEnd::Box kPicture{110, 300, 350, 560};

constexpr Point kTulip{212, 348};         // the bloom on hole 0 in the window
constexpr Point kLabelBook{305, 300};     // its name label's picture-book button
constexpr Point kBookBack{40, 40};        // the card's back button
constexpr int kMenuTap = 330, kSurveyTap = 370, kSurveyShot = 400, kBackTap = 420, kClosedShot = 450,
              kLastFrame = 460;
constexpr int kTulipTap = 400, kLabelBookTap = 430, kCardShot = 500, kBookBackTap = 510, kReopenedShot = 630,
              kBookLastFrame = 640;

// Pixels of the white page inside the window box.
bool IsPage(engine::Color32 c) { return c.r + c.g + c.b > 3 * 245; }
constexpr int kHalfWindow = (kWindow.x1 - kWindow.x0) * (kWindow.y1 - kWindow.y0) / 2;

// The garden of the creatures' run with a second own creature on plot 0:
// two tulips in bloom and a plant growing from the everyday seed.
json SurveyGarden(json save) {
    save = saves::CreatureGarden(std::move(save));
    const json growing = {{"$type", "GrowthDataCore"}, {"FlowerIdCore", 2},
                          {"FinishTime", "2023-12-22T05:03:05.0000000Z"}, {"FeedIdCore", 1000},
                          {"WateredDate", saves::kToday}, {"GrowingTypeCore", 0}};
    saves::PlantCreature(save, 1, 0, 5, 0,
                         {{"0", saves::Flower(1, saves::kToday - 1, saves::kToday)},
                          {"6", growing},
                          {"10", saves::Flower(3, saves::kToday - 1, saves::kToday)}});
    return save;
}

TEST_F(EndToEnd, SurveyOpensFromTheCreaturesMenuAndClosesWithItsBackButton) {
    Install(SurveyGarden(NewGame()));
    const json before = DecodeSave(Main());
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kCreature, kMenuTap);
    AddTap(arguments, kSurveyButton, kSurveyTap);
    AddTap(arguments, kBackButton, kBackTap);
    const auto shots = AddScreenshots(arguments, "survey", {kMenuTap, kSurveyShot, kClosedShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const auto garden = Shot(shots, kMenuTap), survey = Shot(shots, kSurveyShot), closed = Shot(shots, kClosedShot);
    ASSERT_TRUE(garden && survey && closed);
    // The white window stands over the garden with the creature inside.
    EXPECT_GT(Changed(*garden, *survey, kWindow), 0.5) << "the survey window";
    EXPECT_GT(Count(*survey, kWindow, IsPage), kHalfWindow) << "its white page";
    EXPECT_GT(Changed(*survey, *closed, kPicture), 0.3) << "closed again";
    EXPECT_TRUE(Plays(run, "se04_cancel")) << "the back button's sound";

    // Looking changes nothing in the save.
    const json after = DecodeSave(Main());
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["CharaDataCore"], before["CharaDataCore"]);
    EXPECT_EQ(after["FieldDataCore"], before["FieldDataCore"]);
}

// A bloom's name label leads to its picture-book card; back from there the
// garden opens the window of the remembered creature again.
TEST_F(EndToEnd, SurveyReopensInTheGardenAfterTheBloomsPictureBookCard) {
    Install(SurveyGarden(NewGame()));
    auto arguments = Offline(kBookLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kCreature, kMenuTap);
    AddTap(arguments, kSurveyButton, kSurveyTap);
    AddTap(arguments, kTulip, kTulipTap);
    AddTap(arguments, kLabelBook, kLabelBookTap);
    AddTap(arguments, kBookBack, kBookBackTap);
    const auto shots = AddScreenshots(arguments, "survey-book", {kMenuTap, kCardShot, kReopenedShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    const std::size_t book = run.log.find("switched to \"Illustration\"");
    ASSERT_NE(book, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("switched to \"Garden\"", book), std::string::npos) << "back in the garden";
    const auto garden = Shot(shots, kMenuTap), card = Shot(shots, kCardShot), reopened = Shot(shots, kReopenedShot);
    ASSERT_TRUE(garden && card && reopened);
    EXPECT_GT(Changed(*garden, *card, kWindow), 0.5) << "the card";
    EXPECT_GT(Count(*reopened, kWindow, IsPage), kHalfWindow) << "the survey window again";
    EXPECT_LT(Count(*garden, kWindow, IsPage), kHalfWindow / 4);
}

}  // namespace
}  // namespace e2e
