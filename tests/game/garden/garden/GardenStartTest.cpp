/*
 * Checks what the garden does when it opens: which music plays, whether guests and dialogs appear,
 * and what a waiting link, survey or present changes. The tests set progress flags, preferences
 * and service hooks first, call OpenGarden, let a few frames run for the delayed steps, and then
 * read the scene. Much of this state is static or saved and carries over from one opening to the
 * next, so loops over cases set it again each round.
 */
#include "game/garden/garden/GardenScene.h"

#include <gtest/gtest.h>

#include "engine/device/PlayerPrefs.h"
#include "game/data/save/ShareDataCore.h"
#include "game/core/scenes/TitleScene.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/garden/garden/GuestChara.h"
#include "game/garden/scenery/GardenBackground.h"

namespace LocalApplication::gardentest {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class GardenStartTest : public GardenWorld {
protected:
    // Mivi comes to the layout's first spot at the next garden start.
    static void MiviComes() { MiviData::Mivi.positionId = 0; }
};

TEST_F(GardenStartTest, TheMusicFollowsTheGuests) {
    const struct {
        bool mivi, garuno;
        const char* bgm;
    } cases[] = {{false, false, "bgm_main"},
                 {true, false, "bgm_main_mivi"},
                 {false, true, "bgm_main_garuno"},
                 {true, true, "bgm_main_mivi_garuno"}};
    ASSERT_NE(OpenGarden(), nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(GardenScene::BgmName(c.mivi, c.garuno), c.bgm);
        GardenScene::SetBgm(c.mivi, c.garuno);
        EXPECT_EQ(Bgm(), c.bgm);
    }
}

// The start is decided from the save each time: the opening lesson, the
// room lesson after the expansion, or the everyday garden with its guests
// and its dialogs.
TEST_F(GardenStartTest, TheGardenOpensInOneOfThreeWays) {
    const struct {
        const char* name;
        bool expanded, roomLessonRead;
        bool everyday;
    } cases[] = {
        {"expanded, room lesson due", true, false, false},
        {"expanded, room lesson read", true, true, true},
        {"the small garden", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written in every round, since the save is shared by the cases. The room
        // lesson is due only with the expansion done and the lesson unread, so the small garden
        // counts as everyday although its lesson flag is off too.
        Save().SetProgressFlag(ProgressId::ExpandGarden, c.expanded, true);
        Save().SetProgressFlag(ProgressId::RoomTutorial, c.roomLessonRead, true);
        GardenBackground::RemoveBackgroundItem();
        MiviComes();
        int seeds = 0, loginCards = 0;
        // Counts only calls with -1, so exactly one reset of the seed is expected, whichever way
        // the garden opens.
        CreatureServices::setFieldSeedId = [&seeds](int id) { seeds += id == -1; };
        MenuServices::showMainBonusAsync = [&loginCards]() -> engine::Task<void> {
            ++loginCards;
            co_return;
        };
        ASSERT_NE(OpenGarden(), nullptr);
        Frames(3);
        EXPECT_EQ(seeds, 1);
        EXPECT_EQ(Bgm(), c.everyday ? "bgm_main_mivi" : "bgm_main");
        // The guest was announced in every round, so a count of 0 shows that the lesson kept it
        // out.
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(IGuestSeat::kTag).size(), c.everyday ? 1u : 0u);
        EXPECT_EQ(loginCards, c.everyday ? 1 : 0) << "the day's dialogs run in the everyday garden only";
    }
}

class GardenNewGameTest : public GardenStartTest {
protected:
    // Set in the constructor because the fixture's SetUp runs after it and would otherwise prepare
    // a save with the lesson finished.
    GardenNewGameTest() { finishTutorial = false; }
};

TEST_F(GardenNewGameTest, ANewGameOpensTheLessonWithThePlainMusicAndNoGuestOrDialog) {
    MiviComes();
    ASSERT_NE(OpenGarden(), nullptr);
    Frames(3);
    EXPECT_EQ(Bgm(), "bgm_main");
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag(IGuestSeat::kTag).empty());
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    // The visitor waits for the lesson's end too.
    LoadingSceneServices::choiceFreeChara();
    EXPECT_EQ(GardenScene::freeChara(), nullptr);
}

TEST_F(GardenStartTest, AGiftLinkIsConsumedBeforeTheCheckerReadsItAndNoDialogShows) {
    std::vector<std::string> checked;
    ShareServices::hasGiftChecker = [] { return true; };
    ShareServices::checkGiftUrl = [&checked](const std::string& url) {
        checked.push_back(url);
        // Checked inside the hook, as only here can the order be seen: the link must already be
        // gone when the checker runs, so the same link is not taken up again at a later start.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(GardenScene::kDeepLinkKey));
        return false;
    };
    const struct {
        // The second link is one byte over the limit: it is removed from the preferences like the
        // first but never reaches the checker.
        std::string link;
        bool handedOver;
    } cases[] = {{"pomelin://gift?id=1", true}, {std::string(GardenScene::kMaxDeepLinkBytes + 1, 'a'), false}};
    for (const auto& c : cases) {
        checked.clear();
        engine::PlayerPrefs::SetString(GardenScene::kDeepLinkKey, c.link);
        ASSERT_NE(OpenGarden(), nullptr);
        Frames(3);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(GardenScene::kDeepLinkKey));
        // An empty list is expected for the oversized link; checked is cleared each round so the
        // first link cannot leak in.
        EXPECT_EQ(checked, c.handedOver ? std::vector<std::string>{c.link} : std::vector<std::string>{});
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "the day's dialogs wait for the next start";
    }
}

TEST_F(GardenStartTest, WithoutACheckerTheLinkWaitsAndTheDayGoesOn) {
    // Set before the garden opens, so the dialog's text is the English one searched for below.
    Settings::SetLanguage(LanguageCode::en_us);
    engine::PlayerPrefs::SetString(GardenScene::kDeepLinkKey, "pomelin://gift?id=1");
    ASSERT_NE(OpenGarden(), nullptr);
    Frames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GardenScene::kDeepLinkKey), "pomelin://gift?id=1");
    EXPECT_TRUE(Contains(NewestText(), "gold petals")) << NewestText();
}

// A survey window left open reopens two frames in, instead of the day's
// dialogs; a creature that is gone is forgotten.
TEST_F(GardenStartTest, TheSurveyWindowReturns) {
    UseFakeCreatures();
    const auto key = Save().EntryChara(0, true);
    GardenVisitor::freeChara = key;
    const auto gone = Save().EntryChara(1, true);
    // The key outlives the data it names, which is how a survey can point to a creature that is
    // gone.
    Save().RemoveCharaData(gone, true);
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        auto surveyed = present ? key : gone;
        int unset = 0;
        CareServices::currentSurveyChara = [&surveyed] { return surveyed; };
        // Clears the variable that the other hook reads, so once forgotten the creature is not
        // reported again.
        CareServices::unsetCurrentSurveyChara = [&unset, &surveyed] {
            ++unset;
            surveyed.reset();
        };
        ASSERT_NE(OpenGarden(), nullptr);
        auto* visitor = engine::GameObject::FindWithTag("Character")->GetComponent<FakeChara>();
        ASSERT_NE(visitor, nullptr);
        // One call on the component found after this opening: the visitor is placed once per
        // start.
        EXPECT_EQ(visitor->wanderings, 1);
        Frames(3);
        EXPECT_EQ(visitor->details, present ? 1 : 0);
        EXPECT_EQ(unset, present ? 0 : 1);
        // Holds in both rounds: even a survey whose creature is gone keeps the day's dialogs away
        // at this start.
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    }
}

TEST_F(GardenStartTest, ThePresentButtonShowsWhileAPresentWaitsAndBobs) {
    GardenScene* scene = OpenGarden();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->presentButton);
    EXPECT_FALSE(scene->presentButton->activeSelf());

    auto present = std::make_shared<Save::ShareDataCore>();
    Save().AddInBoxPresent(present, true);
    // Adding the present does not touch the button by itself here; the check reads the inbox again
    // and shows it.
    scene->CheckPresentButton();
    EXPECT_TRUE(scene->presentButton->activeSelf());
    // The bob moves the button's first child, so its height is measured there and not on the
    // button.
    engine::Transform* picture = scene->presentButton->transform()->GetChild(0);
    const float rest = picture->localPosition().y;
    float highest = rest;
    for (int i = 0; i < 60; ++i) {
        Frame();
        highest = std::max(highest, picture->localPosition().y);
    }
    // The height is sampled once a frame and can miss the exact peak, hence the tolerance.
    EXPECT_NEAR(highest - rest, GardenScene::kPresentBob, 1.0f);
    scene->CheckPresentButton();  // no second tween on the picture
    // A second tween started from a raised position would shift the resting point, which this
    // comparison would reveal.
    Frames(60);
    EXPECT_NEAR(picture->localPosition().y, rest, 1.0f) << "back at rest after whole cycles";
}

// With no screen open, ending layout mode does nothing.
TEST_F(GardenStartTest, NoneEndsNothingWhileNoScreenIsOpen) {
    ASSERT_NE(OpenGarden(), nullptr);
    GardenScene::SetLayoutMode(GardenLayoutMode::None);
    EXPECT_FALSE(HedgehogScene::isLayoutMode());
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    // No finger on the stage: no goods place under it.
    IGoodsPlace* place = reinterpret_cast<IGoodsPlace*>(this);
    // The pointer goes in non-null and is only compared, so finding it null afterwards shows that
    // the call itself cleared it.
    EXPECT_FALSE(GardenScene::GetTouchingGoodsPlace(place));
    EXPECT_EQ(place, nullptr);
}

TEST_F(GardenStartTest, TheTitleResetsTheGardensCamera) {
    // The remembered camera move is static and would outlast the garden; setting it first makes
    // sure the reset has something to clear.
    GardenScene::beforeCameraMove.Set({1.0f, 0.5f}, 2);
    TitleScene::ResetCaches();
    EXPECT_FALSE(GardenScene::beforeCameraMove.Changed);
}

}  // namespace
}  // namespace LocalApplication::gardentest
