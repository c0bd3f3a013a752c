/*
 * Tests the static steps of the loading scene and then the scene itself, with a clock that is
 * moved by hand. The goods lottery, the guest rolls and the removal of old gift pictures are
 * called directly on a prepared save, while the later tests load "Loading" and step it frame by
 * frame until it asks for the garden or shows a failure. Save data, service hooks and the scene
 * loader's state are reached through statics, so a test first sets these up and only then runs the
 * step it checks.
 */
#include "game/core/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "engine/device/FaultInjectingFileSystem.h"
#include "engine/device/FileSystem.h"
#include "engine/ui/Button.h"
#include "game/core/AppPath.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/FirstScenes.h"
#include "game/core/scenes/FirstScenesWorld.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/SharePicture.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/data/save/ShareDataCore.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::scenetest {
namespace {

using engine::TimeSpan;

class LoadingSceneTest : public FirstScenesWorld {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test starts on
    // half-loaded data. The scenes are registered and the time is loaded only after the frames
    // that finish the loading.
    void SetUp() override {
        FirstScenesWorld::SetUp();
        GameInit::BeforeSceneLoad();
        ASSERT_TRUE(FramesUntilLoaded());
        FirstScenes::Register();
        TimeUtil::Load();
    }
    static SaveDataManager& Save() { return *SaveDataManager::Instance(); }
    void Advance(TimeSpan span) { clock->Advance(span); }
    // The scene from its start; the frame it was built in.
    int StartLoading() {
        // LoadScene only asks for the switch, and the new scene is active after the next frame.
        // The number returned is therefore the frame to count the scene's timings from.
        engine::SceneManager::LoadScene("Loading");
        Frame();
        EXPECT_EQ(Active(), "Loading");
        return frame;
    }
    // A creature on a plot of the garden with that many bloomed flowers of the kind.
    static void PlantFlowers(int flowerKind, int count) {
        // A variation of the kind will do whichever it is, because the count checked at the end is
        // taken by flower kind.
        const auto* variation =
            FlowerVariationOds::GetData([flowerKind](const FlowerVariationOds& v) { return v.FlowerId() == flowerKind; });
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, already
        // marked as failed.
        ASSERT_NE(variation, nullptr);
        auto chara = Save().EntryChara(0, 5, true);  // twelve holes
        ASSERT_NE(chara, nullptr);
        Save().AddField(0, true);
        Save().SetChara(0, chara, true);
        // Slots are filled from 0 upwards, so count has to stay within the twelve holes of the
        // creature.
        for (int slot = 0; slot < count; ++slot)
            Save().SetCharaFlower(chara, slot, Save::FlowerData::CreateData(*variation, Save::GrowthType::Planted, 0, 1), true);
        ASSERT_EQ(Save().GetCharaFlowerCount(flowerKind, {}), count);
    }
};

// More than five minutes of clock time between two lotteries; none before
// the first one, which runs at once with no time since.
TEST_F(LoadingSceneTest, TheGoodsLotteryRunsOnlyAfterFiveMinutes) {
    // The value starts at a whole day so that the zero expected below can only have been written
    // by the call.
    TimeSpan between = TimeSpan::FromDays(1);
    EXPECT_TRUE(LoadingScene::CheckBetweenTime(between));
    EXPECT_EQ(between, TimeSpan()) << "the first lottery of a save";
    // This stores the time of the first lottery, from which all the cases below are measured.
    LoadingScene::SetPlayingCharas();
    const engine::DateTime first = Save().GetLastLotteryGoodsTime();
    ASSERT_NE(first, engine::DateTime::MinValue());

    // The limit itself does not count as passed: 299 s and 300 s are too early, 301 s is enough.
    const struct {
        TimeSpan since;
        bool runs;
    } cases[] = {
        {TimeSpan::FromSeconds(4 * 60 + 59), false},
        {TimeSpan::FromMinutes(5), false},
        {TimeSpan::FromSeconds(5 * 60 + 1), true},
    };
    TimeSpan elapsed;
    for (const auto& c : cases) {
        // Each case gives its time since the first lottery, so the clock moves only by the
        // difference: 299 s, then 1 s, then 1 s.
        Advance(c.since - elapsed);
        elapsed = c.since;
        EXPECT_EQ(LoadingScene::CheckBetweenTime(between), c.runs) << c.since;
        EXPECT_NEAR(between.TotalSeconds(), c.since.TotalSeconds(), 0.01);
        // Calling this after an early check does not restart the count, because the stored time
        // stays as it was. Otherwise the third case would see 1 s instead of 301 s.
        LoadingScene::SetPlayingCharas();
        if (c.runs) {
            EXPECT_EQ(Save().GetLastLotteryGoodsTime(), TimeUtil::GetCheckedCurrentTime(false));
        } else {
            EXPECT_EQ(Save().GetLastLotteryGoodsTime(), first) << "an early visit keeps the old time";
        }
    }
}

// The chance is 5 % a bloomed flower, at most 30 %: the rolls of 7 flowers
// are those of 30 %, drawn from the same generator.
TEST_F(LoadingSceneTest, AGuestComesWithFivePercentAFlowerUpToThirty) {
    int came = 0, absent = 0;
    std::vector<bool> rolls;
    // Each call of CheckGuest ends in one of the two callbacks, so the vector holds one entry a
    // call, in order, and can be compared with a series of plain rolls.
    const LoadingSceneServices::Guest guest{[&] {
                                                 ++came;
                                                 rolls.push_back(true);
                                                 return true;
                                             },
                                             [&] {
                                                 ++absent;
                                                 rolls.push_back(false);
                                             }};
    constexpr int kRolls = 300;
    // With no flower of the kind the chance is 0 times 5 %, so all 300 calls have to end in the
    // absent callback.
    for (int i = 0; i < kRolls; ++i) LoadingScene::CheckGuest(guest, FlowerKindOds::MivijarashiId);
    EXPECT_EQ(came, 0) << "without foxtails it never comes";
    EXPECT_EQ(absent, kRolls);

    // Seven flowers would give 35 %, the first count that goes past the limit of 30 %.
    PlantFlowers(FlowerKindOds::MivijarashiId, 7);
    Util::SetRandomSeed(0, 12345u);
    // The generator is copied by value. The expected rolls are drawn from the copies, which leaves
    // generator 0 at its seed for the calls of CheckGuest below.
    Xorshift copy = Util::GetRandom(0);
    std::vector<bool> at30, at35;
    Xorshift copy35 = copy;
    for (int i = 0; i < kRolls; ++i) {
        at30.push_back(Util::RandomTrueByPercent(copy, 30));
        at35.push_back(Util::RandomTrueByPercent(copy35, 35));
    }
    // Had both chances given the same series for this seed, a match with the 30 % rolls would not
    // show that the limit was applied.
    ASSERT_NE(at30, at35) << "the rolls tell 30 % from 35 %";
    rolls.clear();
    for (int i = 0; i < kRolls; ++i) LoadingScene::CheckGuest(guest, FlowerKindOds::MivijarashiId);
    // The match also needs CheckGuest to draw from generator 0 exactly as one percent roll does.
    // One more draw a call would shift the whole series.
    EXPECT_EQ(rolls, at30);

    // A guest the garden has not made yet is left alone.
    LoadingScene::CheckGuest({}, FlowerKindOds::MivijarashiId);
}

class SharePictureCleanUp : public LoadingSceneTest {
protected:
    // A gift sent that long ago, in the history, with its picture on disk.
    std::filesystem::path SentAgo(TimeSpan ago) {
        auto gift = std::make_shared<Save::ShareDataCore>();
        // The share time is set before the path is asked for, since the gift carries nothing else
        // here that could tell its picture from another.
        gift->ShareTime = TimeUtil::GetCurrentTime(false) - ago;
        Save().AddShareHistory(gift, true);
        return Touch(SharePicture::PhotoPath(*gift));
    }
    static std::filesystem::path Touch(const std::filesystem::path& file) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before its path is returned. The text is no real image, as only the file's
        // existence is looked at.
        std::ofstream(file) << "png";
        return file;
    }
    static std::filesystem::path Tmp(const char* name) { return std::filesystem::path(AppPath::GetTmpDirectory()) / name; }
};

// Gifts of 23 and 25 hours lie on either side of the age at which a picture is dropped. A picture
// with a fitting name but no gift in the history goes as well.
TEST_F(SharePictureCleanUp, PicturesOfGiftsThatCanNoLongerBeSentGoOneAFrame) {
    const auto recent = SentAgo(TimeSpan::FromHours(23));
    const auto old = SentAgo(TimeSpan::FromHours(25));
    const auto stray = Touch(Tmp("share_20200101-000000.png"));
    // Each of these misses the pattern in one way: another name, no full date and time, another
    // extension, or a letter ahead of the prefix. The clean-up has to leave them alone.
    const auto foreign = {Touch(Tmp("photo.png")), Touch(Tmp("share_2020.png")), Touch(Tmp("share_20200101-000000.txt")),
                          Touch(Tmp("xshare_20200101-000000.png"))};

    LoadingScene::RemoveExpiredPhotosAsync().Forget();
    // The task runs up to its first wait inside the call, which covers one deletion. Which of the
    // two files comes first is left open, so the test only counts how many are gone.
    const int goneAtOnce = !std::filesystem::exists(old) + !std::filesystem::exists(stray);
    EXPECT_EQ(goneAtOnce, 1) << "one file, then a frame";
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_FALSE(std::filesystem::exists(stray)) << "not in the history at all";
    EXPECT_TRUE(std::filesystem::exists(recent)) << "can still be sent again";
    for (const auto& file : foreign) EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST_F(SharePictureCleanUp, AFileThatCannotBeDeletedEndsTheWalkQuietly) {
    const auto first = Touch(Tmp("share_20200101-000000.png"));
    const auto second = Touch(Tmp("share_20200102-000000.png"));
    engine::FaultInjectingFileSystem faults;
    // Declared after the file system it refers to, so it is destroyed first and the faulty one is
    // never in place after its own end.
    engine::ScopedFileSystem scoped(faults);
    faults.Fail(engine::FaultInjectingFileSystem::Call::Unlink, "", EACCES);
    LoadingScene::RemoveExpiredPhotosAsync().Forget();
    Frames(3);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

// A name needs the lower-case prefix, eight digits, a hyphen, six digits and the lower-case
// extension. The row with seven digits on both sides has the right length, so checking length
// alone would let it through.
TEST(SharePictureName, OnlyTheNamesGiftPicturesTake) {
    const struct {
        const char* name;
        bool picture;
    } cases[] = {
        {"share_20231221-030000.png", true}, {"share_20231221-030000.PNG", false}, {"share_20231221_030000.png", false},
        {"share_2023122-0300000.png", false}, {"share_20231221-03000a.png", false}, {"share_20231221-0300000.png", false},
        {"Share_20231221-030000.png", false}, {"share_.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SharePicture::IsPictureName(c.name), c.picture) << c.name;
}

// The bar is display only, full after one second, and the garden is asked
// for in the frame it fills; the resume reload is off until then.
TEST_F(LoadingSceneTest, TheBarFillsOverASecondAndTheGardenIsRequestedAsItFills) {
    const int built = StartLoading();
    auto* scene = Util::GetMain<LoadingScene>();
    ASSERT_TRUE(scene && scene->slider);
    EXPECT_FALSE(scene->slider->interactable());
    EXPECT_EQ(scene->slider->maxValue(), 1.0f);
    // Starting below zero lets the first value of an empty bar pass the check that the bar never
    // runs backwards.
    float last = -1.0f;
    // The limit of 60 frames, two seconds, ends the loop if the request never comes. The assertion
    // after it then reports that.
    while (!SceneLoader::isLoading() && frame < built + 60) {
        Frame();
        ASSERT_NE(PauseLoader::Existing(), nullptr);
        // The state is asked again because the frame just run may have made the request, and from
        // then on the bar is full and the loader enabled.
        if (!SceneLoader::isLoading()) {
            EXPECT_FALSE(PauseLoader::Existing()->enabled());
            EXPECT_LT(scene->slider->value(), 1.0f);
        }
        EXPECT_GE(scene->slider->value(), last);
        last = scene->slider->value();
    }
    ASSERT_TRUE(SceneLoader::isLoading());
    EXPECT_EQ(scene->slider->value(), 1.0f) << "full in the frame of the request";
    EXPECT_TRUE(PauseLoader::Existing()->enabled());
    // One second is 30 frames, and the tolerance of a frame and a half accepts 29 to 31.
    EXPECT_NEAR((frame - built) / 30.0, 1.0, 1.5 / 30.0);
    EXPECT_TRUE(FramesUntil([] { return Active() == "Garden"; }, 30));

    // What the visit prepared reached the file.
    EXPECT_EQ(Save().GetRoomLength(), 5);
    EXPECT_NE(Save().GetLastLotteryGoodsTime(), engine::DateTime::MinValue());
}

TEST_F(LoadingSceneTest, AVisitRollsTheGuestsAndTheVisitorAndClearsThePictureBooksEntry) {
    std::vector<std::string> calls;
    // The lambdas record the call and, through the comma operator, still return true. They hold
    // the local vector by reference, so they are valid only while this test body runs.
    LoadingSceneServices::mivi = {[&] { return calls.push_back("mivi comes"), true; }, [&] { calls.push_back("mivi absent"); }};
    LoadingSceneServices::garuno = {[&] { return calls.push_back("garuno comes"), true; },
                                    [&] { calls.push_back("garuno absent"); }};
    LoadingSceneServices::choiceFreeChara = [&] { calls.push_back("visitor"); };
    LoadingSceneServices::clearIllustrationDetail = [&] { calls.push_back("picture book"); };
    StartLoading();
    Frame();
    // No flowers were planted, so both guests are certain to be absent and no seed is needed.
    // Comparing the whole vector checks the order and that each call came once.
    EXPECT_EQ(calls, (std::vector<std::string>{"picture book", "mivi absent", "garuno absent", "visitor"}));
}

// A new game counts its offline week from the build time: by June the clock
// has run out and the scene only says so, then goes back to the title.
TEST_F(LoadingSceneTest, AnExpiredClockShowsTheFailureAndItsOkLeadsBackToTheTitle) {
    // The save has to be created before the clock moves, or its start time would already lie in
    // June and nothing would have expired.
    Save().Data();  // the new game, written
    Advance(engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc) - engine::DeviceClock::UtcNow());
    // The time is loaded again so that the expiry is judged by the moved clock.
    TimeUtil::Load();
    ASSERT_TRUE(TimeUtil::IsExpired());
    StartLoading();
    // The bar takes about 30 frames, so after 40 an ordinary visit would already have asked for
    // the garden.
    Frames(40);
    EXPECT_EQ(Active(), "Loading") << "no garden while the clock has run out";
    EXPECT_EQ(PauseLoader::Existing(), nullptr) << "the resume loader is left as it was";
    // A visit that runs leaves 5 here, as the bar test shows; 1 is the value of the untouched new
    // game.
    EXPECT_EQ(Save().GetRoomLength(), 1) << "nothing of the visit ran";
    engine::GameObject* panel = PanelBuilder::NewestPanel();
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Button*> buttons = panel->GetComponentsInChildren<engine::Button>();
    std::erase_if(buttons, [panel](engine::Button* b) { return b->gameObject() == panel; });  // the dim panel's own
    ASSERT_EQ(buttons.size(), 1u) << "one OK button";
    Tap(buttons.front()->gameObject());
    EXPECT_TRUE(FramesUntil([] { return Active() == "Title"; }, 30));
}

}  // namespace
}  // namespace LocalApplication::scenetest
