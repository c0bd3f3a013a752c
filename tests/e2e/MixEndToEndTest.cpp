// Re-colouring as a player meets it after the opening lesson: with a mix
// ticket held, the scene "Mix" is asked for by name (the item scene that
// leads there comes later), the samples are re-drawn, one is chosen and both
// questions answered yes; back in the garden the player's own creature on
// the favourite space wears the chosen look, and the ticket is used.
#include "e2e/EndToEnd.h"
#include "e2e/GardenSaves.h"
#include "e2e/SaveQueries.h"

namespace e2e {
namespace {

namespace saves = GardenSaves;
using SaveQueries::ItemCount;
using nlohmann::json;

// The first look a new game's creature is given: part 0 of every type.
constexpr int kFirstLook = 0x40000000;

// Window points of the scene "Mix" and its dialogs.
constexpr Point kMessageOk{225, 475};   // the opening messages' button
constexpr Point kChange{225, 730};      // the change button
constexpr Point kBackSample{225, 440};  // the middle sample at the back
constexpr Point kFirstYes{278, 490};    // "change to this look?"
constexpr Point kSecondYes{278, 480};   // "from the left look to the right one?"
constexpr Point kDoneOk{225, 460};      // "changed"
// The favourite space's creature in the garden.
constexpr EndToEnd::Box kOwnCreature{310, 540, 430, 620};
// The middle of the selection dialog, where the chosen look stands.
constexpr EndToEnd::Box kChosenLook{150, 250, 300, 350};

constexpr int kGardenShot = 195, kMixRequest = 200, kFirstOk = 240, kSecondOk = 270, kChangeTap = 290;
constexpr int kRedrawnShot = 430, kSampleTap = 440, kQuestionShot = 470, kFirstYesTap = 480, kSecondYesTap = 520;
constexpr int kDoneTap = 560, kGardenRequest = 620, kAfterShot = 750, kLastFrame = 760;

// The own creature (kind -1) on the favourite space, wearing the first look,
// with the lesson's mix ticket.
json OwnCreatureGarden(json save) {
    save = saves::CreatureGarden(std::move(save));
    for (auto& pair : save["CharaDataCore"])
        if (pair.is_array() && pair.size() == 2 && pair[0].value("DataIdCore", -1) == 0) pair[1]["CharaIdCore"] = -1;
    save["MixHedgehogPattern"] = kFirstLook;
    return save;
}

TEST_F(EndToEnd, MixRedrawsTheSamplesAndTheChosenLookIsWornInTheGardenForOneTicket) {
    Install(OwnCreatureGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    arguments.insert(arguments.end(), {"--load-scene", "Mix@" + std::to_string(kMixRequest)});
    AddTap(arguments, kMessageOk, kFirstOk);
    AddTap(arguments, kMessageOk, kSecondOk);
    AddTap(arguments, kChange, kChangeTap);
    AddTap(arguments, kBackSample, kSampleTap);
    AddTap(arguments, kFirstYes, kFirstYesTap);
    AddTap(arguments, kSecondYes, kSecondYesTap);
    AddTap(arguments, kDoneOk, kDoneTap);
    arguments.insert(arguments.end(), {"--load-scene", "Garden@" + std::to_string(kGardenRequest)});
    const auto shots = AddScreenshots(arguments, "mix", {kGardenShot, kRedrawnShot, kQuestionShot, kAfterShot});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    EXPECT_NE(run.log.find("switched to \"Mix\""), std::string::npos) << run.log;
    // The samples dived and came up again, a sample was chosen, both
    // questions were answered.
    for (const char* sound : {"se18_moguru", "se19_tobidasu", "se01_sentaku", "se03_kettei"})
        EXPECT_TRUE(Plays(run, sound)) << sound;

    const json save = DecodeSave(Main());
    ASSERT_TRUE(save.is_object());
    const int look = save.value("MixHedgehogPattern", -1);
    EXPECT_NE(look, kFirstLook) << "a new look was saved";
    EXPECT_EQ(look & 0x40000000, 0x40000000) << "a pattern id";
    EXPECT_EQ(ItemCount(save, saves::kTutorialItem), 0) << "the one mix ticket was used";

    const auto before = Shot(shots, kGardenShot), redrawn = Shot(shots, kRedrawnShot),
               question = Shot(shots, kQuestionShot), after = Shot(shots, kAfterShot);
    ASSERT_TRUE(before && redrawn && question && after);
    EXPECT_GT(Changed(*redrawn, *question, kChosenLook), 0.2) << "the chosen look on its question";
    EXPECT_GT(Changed(*before, *after, kOwnCreature), 0.1) << "the own creature wears the new look";
}

}  // namespace
}  // namespace e2e
