/*
 * Plays the garden's golden flower from placing to payout: where it stands, when it takes a tap,
 * and what an accepted offer costs and pays. The fixture puts the video service, the channel
 * weights and the picture downloads under the test's control, so each test decides whether an
 * offer ends in a video, a house advert or a failure. The advert tests open the garden with
 * OpenWithFlower, say Yes through AcceptOffer, wait with FramesUntil and then compare tickets,
 * gold, flower and resume loader. Much of the state is static and outlives a test, so TearDown has
 * to clear it.
 */
#include "game/menu/adverts/AdTicket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/FakeAdService.h"
#include "engine/async/CompletionSource.h"
#include "engine/device/Network.h"
#include "engine/remoteconfig/FakeRemoteConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/AssetBundleList.h"
#include "game/core/CameraUtil.h"
#include "game/core/GameConst.h"
#include "game/core/SoundId.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/StageSorting.h"
#include "game/menu/adverts/AdLoadingPanel.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/AdRemoteConfig.h"
#include "game/menu/adverts/AdTicketPrefab.h"
#include "game/menu/adverts/AdvertsWorld.h"
#include "game/menu/adverts/LocalAd.h"

namespace LocalApplication {
namespace {

using gardentest::ProgressId;

constexpr int kFramesPerSecond = 30;

// A layout screen that does nothing: layout mode is simply on.
class IdleLayoutState : public HedgehogScene::LayoutStateBase {};

// Puts the reward in place of the first "{0}", three characters long; a text without the mark
// comes back unchanged. Expected messages thus follow AdTicket::reward if it changes.
std::string WithReward(std::string text) {
    const auto at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, std::to_string(AdTicket::reward));
}

// Starts each test online, with a full day's tickets and admob as the only weighted channel, so an
// accepted offer leads to the video service unless the test calls UseChannels or changes the
// service.
class AdTicketTest : public gardentest::GardenWorld {
protected:
    // The base set-up comes first, because the save data used at the end belongs to the world it
    // prepares. AdManager is given the plain address of service, which TearDown takes back while
    // the member still exists.
    void SetUp() override {
        GardenWorld::SetUp();
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AdManager::SetServices(&service, nullptr);
        AdTicketPrefab::Install();
        UseChannels(nlohmann::json{{"admob", 1}, {"adVkGame", 0}, {"adVkGoods", 0}});
        Save().GetDailyData()->adTicketData->Reset(GameConst::DailyAdTicketCount);
    }
    // Layout mode is ended before the world goes down. The shared configuration and services are
    // withdrawn here because fixture members are destroyed only after TearDown, so the static
    // pointers never outlive what they point to.
    void TearDown() override {
        HedgehogScene::layoutStatus = nullptr;
        GardenWorld::TearDown();
        AdRemoteConfig::SetInstance(nullptr);
        AdManager::Reset();
        AdManager::SetServices(nullptr, nullptr);
    }

    // The channel weights (and house advert lists) the offers draw from.
    // Pictures of remote house adverts never arrive.
    void UseChannels(nlohmann::json document) {
        // Withdrawn before its service is replaced, so nothing can reach the old configuration
        // through the shared instance meanwhile.
        AdRemoteConfig::SetInstance(nullptr);
        remote = std::make_unique<engine::FakeRemoteConfig>(std::move(document));
        AdRemoteConfig::Options options;
        options.bases = testing::TestBases();
        options.adLocale = [] { return AdLocale::Japan(); };
        options.loadPicture = [this](std::string, engine::CancellationToken) {
            // Keeping the source leaves its task pending, and the size of pictures tells how many
            // downloads were asked for.
            pictures.push_back(std::make_shared<engine::CompletionSource<std::shared_ptr<engine::Texture2D>>>());
            return pictures.back()->Task();
        };
        adConfig = std::make_unique<AdRemoteConfig>(*remote, std::move(options));
        AdRemoteConfig::SetInstance(adConfig.get());
    }

    // The garden open with a golden flower standing, and the resume loader
    // the loading scene leaves behind.
    AdTicket* OpenWithFlower() {
        // Null tells the caller that the garden did not open, so tests assert on the result before
        // using the flower.
        if (!OpenGarden()) return nullptr;
        // The start of the day's messages (a first start's gift) go first.
        for (int i = 0; i < 10; ++i) {
            // Each turn gives the next message five frames to appear and confirms it; the loop
            // ends when none is up. The limit of ten keeps a message that will not close from
            // hanging the test.
            Frames(5);
            if (!PanelBuilder::NewestPanel()) break;
            PressOk();
        }
        // Read anew at each opening, since some tests open the garden more than once and a pointer
        // from an earlier opening may be stale.
        loader = PauseLoader::Instance();
        // The garden's own placing is a random draw, so the flower is asked for outright. If the
        // draw has already placed one, this adds no second.
        AdTicket::Create();
        Frames(1);
        return AdTicket::Existing();
    }

    // A finger on the middle of the flower's picture.
    void TapFlower(AdTicket* flower) {
        engine::Camera* camera = CameraUtil::GetMainCamera();
        ASSERT_NE(camera, nullptr);
        const engine::Transform* t = flower->transform();
        // The flower's position is at the foot of its picture. Half the height is turned by the
        // flower's rotation before it is added, so the point stays on the picture although it is
        // tilted.
        const engine::Vector3 middle = t->position() + t->rotation() * engine::Vector3{0.0f, AdTicketPrefab::kHeight * 0.5f, 0.0f};
        const engine::Vector3 point = camera->WorldToScreenPoint(middle);
        Tap(engine::Vector2{point.x, point.y});
    }

    // Tap, then Yes to the offer.
    void AcceptOffer(AdTicket* flower) {
        TapFlower(flower);
        // A failed assertion leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(NewestText(), WithReward(AdTicket::kOfferText));
        PressOk();
    }

    static int TicketsLeft() { return Save().GetDailyData()->adTicketData->Count; }
    static bool Showing(const char* text) {
        for (auto* shown : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (shown->text() == text) return true;
        }
        return false;
    }
    // The house advert's "×".
    static engine::GameObject* HouseAdvertClose() {
        // Gives null while there is no advert, no panel or no cross, so it can be polled from
        // FramesUntil. The label only identifies the button; the object returned is the button
        // above it, which is what takes the tap.
        LocalAd* ad = AdManager::Instance()->localAd();
        engine::GameObject* panel = ad ? ad->panel() : nullptr;
        if (!panel) return nullptr;
        for (auto* text : panel->GetComponentsInChildren<engine::Text>()) {
            if (text->text() == "×") return text->gameObject()->GetComponentInParent<PressButton>()->gameObject();
        }
        return nullptr;
    }
    // The flower stays for another try, with nothing spent.
    void ExpectNothingSpent(AdTicket* flower, long long gold) {
        // Holds only for a test that began with the full daily count, as SetUp leaves it. The gold
        // is compared with the amount the caller noted before accepting.
        EXPECT_EQ(TicketsLeft(), GameConst::DailyAdTicketCount);
        EXPECT_EQ(Save().GetGold(), gold);
        EXPECT_EQ(AdTicket::Existing(), flower);
        EXPECT_FALSE(AdTicket::IsLoading());
        EXPECT_TRUE(loader->enabled());
    }

    engine::ads::FakeAdService service;
    // Declared before adConfig, which is built on it: members are destroyed in reverse order, so
    // the configuration goes first.
    std::unique_ptr<engine::FakeRemoteConfig> remote;
    std::unique_ptr<AdRemoteConfig> adConfig;
    std::vector<std::shared_ptr<engine::CompletionSource<std::shared_ptr<engine::Texture2D>>>> pictures;
    PauseLoader* loader = nullptr;
};

TEST_F(AdTicketTest, TheFlowerStandsOnATicketSpotAndFollowsTheBackground) {
    AdTicket* flower = OpenWithFlower();
    ASSERT_NE(flower, nullptr);
    const std::vector<engine::Vector3> small = GardenBackground::backgroundItem()->AdTicketPositions();
    // With a single spot the flower's place is certain and can be compared exactly. After the
    // expansion the test only asks that the flower stands on one of the spots.
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(flower->transform()->position(), small[0]);
    EXPECT_EQ(flower->transform()->rotation(), AdTicket::rot());
    EXPECT_EQ(flower->GetComponent<engine::SpriteRenderer>()->sortingOrder(), StageSorting::OrderAt(small[0].z));
    AdTicket::Create();
    Frames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<AdTicket>().size(), 1u) << "one flower a garden";

    // The expansion lays out another background: the flower takes one of its spots.
    Save().SetProgressFlag(ProgressId::ExpandGarden, true, true);
    // The flag is set first, then the old background is removed, so that the next one is laid out
    // for the expanded garden. Only then is the flower told to find its place again.
    GardenBackground::RemoveBackgroundItem();
    MenuServices::organizeAdTicketPosition();
    const std::vector<engine::Vector3> expanded = GardenBackground::backgroundItem()->AdTicketPositions();
    EXPECT_NE(std::find(expanded.begin(), expanded.end(), flower->transform()->position()), expanded.end());
    EXPECT_EQ(flower->transform()->rotation(), AdTicket::rot());

    // A background with no spot (here: no layout to read) has no flower.
    AssetBundleList::Unload();
    // With the bundles unloaded, the next background finds no layout and offers no spot. The
    // standing flower is then removed, and asking for a new one creates nothing.
    GardenBackground::RemoveBackgroundItem();
    MenuServices::organizeAdTicketPosition();
    Frames(1);
    EXPECT_EQ(AdTicket::Existing(), nullptr);
    MenuServices::createAdTicket();
    Frames(1);
    EXPECT_EQ(AdTicket::Existing(), nullptr);
}

// With tickets left, ten openings must place a flower at least once but not each time, which shows
// that chance decides. With none left the count must be zero whatever is drawn.
TEST_F(AdTicketTest, TheGardenPlacesAFlowerOnlyWhileTicketsAreLeft) {
    for (bool ticketsLeft : {true, false}) {
        SCOPED_TRACE(ticketsLeft ? "tickets left" : "four used today");
        if (!ticketsLeft) {
            for (int i = 0; i < GameConst::DailyAdTicketCount; ++i) {
                Save().DecrementRemainingAdTicket(true);
                clock->Advance(engine::TimeSpan::FromSeconds(31));
            }
        }
        // The garden's draw is a random one; the same seed, the same draws.
        Util::SetRandomSeed(0, 20240401u);
        int placed = 0;
        for (int opening = 0; opening < 10; ++opening) {
            // Earlier loads stay in switches, so its size is noted first. Waiting only for
            // isLoading to turn false could end before this load has begun.
            const std::size_t loads = switches.size();
            SceneLoader::LoadScene(StagioScene::Garden);
            ASSERT_TRUE(FramesUntil([&] { return switches.size() > loads && !SceneLoader::isLoading(); }));
            placed += AdTicket::Existing() != nullptr;
        }
        if (ticketsLeft) {
            EXPECT_GT(placed, 0);
            EXPECT_LT(placed, 10);
        } else {
            EXPECT_EQ(placed, 0);
        }
    }
}

// The first case shows that the simulated tap reaches the flower and brings up the offer. Without
// it, the silence in the other cases would prove nothing.
TEST_F(AdTicketTest, TapsAreIgnoredWhileTheGardenIsBusy) {
    struct Case {
        const char* name;
        std::function<void(AdTicket*)> arrange;
        bool asks;
    };
    const Case cases[] = {
        {"nothing going on: the offer", [](AdTicket*) {}, true},
        {"layout mode",
         [](AdTicket*) {
             HedgehogScene::layoutStatus =
                 std::make_shared<HedgehogScene::LayoutStatus>(std::make_shared<IdleLayoutState>());
         },
         false},
        {"a creature operation", [](AdTicket*) { CreatureServices::isOperating = [] { return true; }; }, false},
        {"picking a creature", [](AdTicket*) { GardenScene::CharaSelecting = true; }, false},
        {"switched off", [](AdTicket* flower) { flower->SetEnabled(false); }, false},
    };
    AdTicket* flower = OpenWithFlower();
    ASSERT_NE(flower, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(flower);
        Frames(2);
        TapFlower(flower);
        if (c.asks) {
            EXPECT_EQ(NewestText(), WithReward(AdTicket::kOfferText));
            EXPECT_FALSE(flower->enabled()) << "switched off while asking";
            EXPECT_NE(SoundManager::Instance()->FindSeSound(SoundId::se01_sentaku), nullptr);
            // No is the last button of the newest panel.
            PressButton* no = NewestButtons().back();
            Tap(no->gameObject());
            Frames(2);
            EXPECT_TRUE(flower->enabled()) << "back on after No";
        } else {
            EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
        }
        // All cases share one flower, so each kind of block is lifted after each of them,
        // including the switched-off flower itself.
        HedgehogScene::layoutStatus = nullptr;
        CreatureServices::Reset();
        GardenScene::CharaSelecting = false;
        flower->SetEnabled(true);
    }
}

// The ticket is spent in both cases, but gold is paid only for a video watched to its end. The
// flower also goes in both: after the message when watched, without any message when left early.
TEST_F(AdTicketTest, ARewardedVideoUsesOneTicketAndPaysOnlyWhenWatched) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched to the end" : "left early");
        AdTicket* flower = OpenWithFlower();
        ASSERT_NE(flower, nullptr);
        // The first pass spends a ticket, so the count is filled again to make the same
        // expectation hold for the second.
        Save().GetDailyData()->adTicketData->Reset(GameConst::DailyAdTicketCount);
        const long long gold = Save().GetGold();
        AcceptOffer(flower);
        ASSERT_TRUE(FramesUntil([this] { return service.showing(); }));
        EXPECT_FALSE(AdTicket::IsLoading());
        EXPECT_FALSE(Showing(AdLoadingPanel::kText));
        EXPECT_FALSE(loader->enabled());
        EXPECT_FALSE(flower->enabled());

        // Ends the video on show. Once it has ended there is nothing left to finish, so the later
        // call returns false and cannot pay a second time.
        ASSERT_TRUE(service.FinishShown(watched));
        Frames(3);
        EXPECT_TRUE(loader->enabled());
        EXPECT_EQ(TicketsLeft(), GameConst::DailyAdTicketCount - 1);
        EXPECT_EQ(Save().GetGold(), gold + (watched ? AdTicket::reward : 0));
        if (watched) {
            EXPECT_EQ(NewestText(), WithReward(AdTicket::kReceivedText));
            EXPECT_EQ(AdTicket::Existing(), flower) << "the flower goes with the message";
            PressOk();
        } else {
            EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "no message";
        }
        EXPECT_EQ(AdTicket::Existing(), nullptr);
        // Reports after the end change nothing.
        EXPECT_FALSE(service.FinishShown(true));
        Frames(3);
        EXPECT_EQ(Save().GetGold(), gold + (watched ? AdTicket::reward : 0));
    }
}

TEST_F(AdTicketTest, AHouseAdvertClosedAtOnceCountsAsWatched) {
    // Only the house channel has weight, so the draw cannot pick a video.
    UseChannels(nlohmann::json{{"admob", 0}, {"adVkGame", 1}, {"adVkGoods", 0}});
    for (long long start : {0LL, static_cast<long long>(GameConst::MaxGold)}) {
        SCOPED_TRACE(start);
        AdTicket* flower = OpenWithFlower();
        ASSERT_NE(flower, nullptr);
        Save().GetDailyData()->adTicketData->Reset(GameConst::DailyAdTicketCount);
        // Set after the opening messages are gone, so that the advert starts from exactly this
        // amount.
        Save().SetGold(start, true);
        AcceptOffer(flower);
        ASSERT_TRUE(FramesUntil([] { return HouseAdvertClose() != nullptr; }));
        EXPECT_FALSE(AdTicket::IsLoading());
        Frames(3);  // the "×" takes taps from its second frame on
        Tap(HouseAdvertClose());
        Frames(3);
        EXPECT_EQ(HouseAdvertClose(), nullptr);
        EXPECT_EQ(TicketsLeft(), GameConst::DailyAdTicketCount - 1);
        // From 0 the gold rises by the full reward. From the maximum it stays where it is,
        // although the message still names the full reward.
        EXPECT_EQ(Save().GetGold(), std::min<long long>(start + AdTicket::reward, GameConst::MaxGold));
        EXPECT_EQ(NewestText(), WithReward(AdTicket::kReceivedText)) << "the message says 2 all the same";
        PressOk();
        EXPECT_EQ(AdTicket::Existing(), nullptr);
        EXPECT_TRUE(loader->enabled());
    }
}

TEST_F(AdTicketTest, OfflineOrAFailedShowSpendsNothingAndTheFlowerStays) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    };
    // Being offline has its own message. A video that loads but cannot be shown is reported as a
    // failed load.
    const Case cases[] = {
        {"offline",
         [] { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); },
         AdTicket::kNetworkText},
        {"the video fails to show", [this] { service.failShow = true; }, AdTicket::kLoadFailedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdTicket* flower = OpenWithFlower();
        ASSERT_NE(flower, nullptr);
        const long long gold = Save().GetGold();
        // Trouble starts only after the garden is open. Even offline the flower still makes its
        // offer, and the message follows the Yes.
        c.arrange();
        AcceptOffer(flower);
        ASSERT_TRUE(FramesUntil([&] { return NewestText() == c.message; }, 60));
        PressOk();
        ExpectNothingSpent(flower, gold);
        EXPECT_TRUE(flower->enabled());
        EXPECT_FALSE(Showing(AdLoadingPanel::kText));
        TapFlower(flower);
        EXPECT_EQ(NewestText(), WithReward(AdTicket::kOfferText)) << "it can be tapped again";
        // This Yes is given while the trouble still lasts. Afterwards network, service and manager
        // are put back, so the next case does not inherit them.
        PressOk();
        Frames(3);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        service.failShow = false;
        AdManager::Reset();
    }
}

// No video within 20 s, then a house advert whose picture does not come
// within its own 20 s. Meanwhile the garden rests.
TEST_F(AdTicketTest, AnAdvertThatNeverComesEndsAsAFailedLoadAfterBothTimeLimits) {
    service.fill = false;
    // Only admob has weight, so the draw itself cannot pick a house advert; one appears only as
    // the replacement for the missing video. The game list needs an entry, because a built-in
    // picture would be there without any download.
    UseChannels(nlohmann::json{{"admob", 1},
                               {"adVkGame", 0},
                               {"adVkGoods", 0},
                               {"gameImageUrls", "https://app.test/ad.png"},
                               {"gameAndroidUrls", "https://app.test/game"}});
    AdTicket* flower = OpenWithFlower();
    ASSERT_NE(flower, nullptr);
    const long long gold = Save().GetGold();
    AcceptOffer(flower);

    EXPECT_TRUE(AdTicket::IsLoading());
    EXPECT_TRUE(MenuServices::isAdTicketLoading());
    EXPECT_TRUE(Showing(AdLoadingPanel::kText));
    EXPECT_FALSE(loader->enabled());
    Back();
    Frames(2);
    EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr) << "the back key does nothing, not even the quit question";
    EXPECT_TRUE(Showing(AdLoadingPanel::kText));

    // Twenty seconds at 30 frames a second are 600 frames. That uses up the video's limit, and the
    // single picture request shows that the replacement has started while loading goes on.
    Frames(static_cast<int>(AdTicket::kTimeoutSeconds) * kFramesPerSecond);
    EXPECT_EQ(pictures.size(), 1u) << "the house advert is asked for after the video's time limit";
    EXPECT_TRUE(AdTicket::IsLoading());
    // The house advert has a limit of its own, another 600 frames, and 30 more are allowed for the
    // message to appear.
    ASSERT_TRUE(FramesUntil([] { return NewestText() == AdTicket::kLoadFailedText; },
                            static_cast<int>(AdTicket::kTimeoutSeconds) * kFramesPerSecond + 30));
    PressOk();
    ExpectNothingSpent(flower, gold);
    EXPECT_TRUE(flower->enabled());
}

}  // namespace
}  // namespace LocalApplication
