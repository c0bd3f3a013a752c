#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ads/FakeAdService.h"
#include "engine/core/PendingWork.h"
#include "engine/core/PlayerLoop.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Network.h"
#include "engine/device/TimeZone.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCode.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/GameClockState.h"
#include "game/menu/adverts/AdLoadingPanel.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/LocalAd.h"
#include "game/ui/builders/PressButton.h"
#include "MenuWorld.h"
#include "adverts/AdvertsWorld.h"
#include "dialogs/PanelQueries.h"

namespace LocalApplication::menu_test {
namespace {

using engine::TimeSpan;
namespace PanelQueries = dialog_test::PanelQueries;

// At about one leaflet in five menus, sixty menus without one have a chance of 0.8^60, roughly one
// in 650,000. A null from OpenWithLeaflet can therefore be read as no leaflet being on offer.
constexpr int kLeafletTries = 60;

// The menu with the fake advertising service behind the advert manager, a
// remote configuration whose pictures the test answers by hand, and a game
// clock that moves a frame's time each frame (and more when told).
class MenuAdvertsTest : public MenuWorld {
protected:
    // A download the configuration has asked for. Its task stays pending until the test completes
    // the source, so a test decides when and whether the picture arrives.
    struct PictureRequest {
        std::string url;
        engine::CompletionSource<std::shared_ptr<engine::Texture2D>> source;
    };

    // The time zone, clock and game state are in place before the menu world starts and the time
    // is loaded, so nothing reads the device's real time.
    void SetUp() override {
        engine::TimeZone::SetLocal(engine::TimeZone::Utc());
        clock = std::make_shared<engine::ManualClock>(
            engine::DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        MenuWorld::SetUp();
        TimeUtil::Load();
        // Moves the game clock by a thirtieth of a second per frame, whatever length the frame
        // itself is given. The lambda shares ownership of the clock.
        engine::PlayerLoop::Add(engine::FramePhase::Input, [c = clock] {
            c->Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 30));
        });
        // Kept so that TearDown can put it back. The tests compare Japanese texts literally.
        language = Settings::Language();
        Settings::SetLanguage(LanguageCode::ja);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Records the address and reports success, so no link leaves the test.
        engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // A fixed seed makes the leaflet rolls repeat from run to run.
        Util::SetRandomSeed(0, 20231221);
        AdManager::SetServices(&ads, nullptr);
        loader = PauseLoader::Instance();
        // The advertising service's channel only, so that a leaflet asks
        // for an interstitial.
        Configure({{"admob", 1}, {"adVkGame", 0}, {"adVkGoods", 0}});
        Frame();
    }
    // Detaches the advert manager from the fake service first, then closes the menu world, and
    // only afterwards withdraws and frees the configuration. The process-wide settings go back
    // last, so the next test does not inherit them.
    void TearDown() override {
        AdManager::Reset();
        AdManager::SetServices(nullptr, nullptr);
        MenuWorld::TearDown();
        AdRemoteConfig::SetInstance(nullptr);
        config.reset();
        engine::UrlOpener::SetLauncher(nullptr);
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Settings::SetLanguage(language);
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::TimeZone::SetLocal(engine::TimeZone::System());
    }

    void Configure(nlohmann::json document) {
        // Withdrawn before service and config are replaced, so that the shared instance does not
        // point at a freed configuration.
        AdRemoteConfig::SetInstance(nullptr);
        service = std::make_unique<engine::FakeRemoteConfig>(std::move(document));
        AdRemoteConfig::Options options;
        options.bases = testing::TestBases();
        options.adLocale = [] { return AdLocale::Japan(); };
        // Queues the request and hands back its pending task. The requests keep the order in which
        // they were made, which AnswerPicture relies on.
        options.loadPicture = [this](std::string url, engine::CancellationToken) {
            requests.push_back(std::make_shared<PictureRequest>(PictureRequest{url, {}}));
            return requests.back()->source.Task();
        };
        config = std::make_unique<AdRemoteConfig>(*service, std::move(options));
        AdRemoteConfig::SetInstance(config.get());
    }
    // Answers the oldest picture request: a picture, or a failed download.
    std::shared_ptr<engine::Texture2D> AnswerPicture(bool ok = true) {
        // Needs a waiting request, so callers check the count first. The local pointer keeps the
        // request alive once it is out of the list, and the list is already up to date if
        // completing it leads to another request.
        auto request = requests.front();
        requests.erase(requests.begin());
        if (!ok) {
            request->source.TrySetException(std::make_exception_ptr(std::runtime_error("404")));
            return nullptr;
        }
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        request->source.TrySetResult(texture);
        return texture;
    }

    // The service's reports have been sent and handed to the main loop.
    static void Settle() {
        // Waits up to five seconds of real time for background work, then gives the main loop two
        // frames to act on it.
        engine::PendingWork::WaitIdle(5.0);
        Frames(2);
    }
    static void CloseNewest() {
        engine::Object::Destroy(PanelBuilder::NewestPanel());
        Frame();
    }
    // Coarse frames: the waits count seconds, not frames.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 4.0) + 1, 0.25); }

    engine::GameObject* Leaflet() const { return ButtonOf(MenuButton::kLeafletSprite); }
    // Opens the menu until its roll leaves a leaflet, at most tries times;
    // the menu stays open when one came.
    engine::GameObject* OpenWithLeaflet(int tries = kLeafletTries) {
        // A menu without a leaflet is closed again before the next try. Each such try takes two
        // frames, so sixty of them use 120 / 30 = 4 s of game time.
        for (int i = 0; i < tries; ++i) {
            menu->OpenMenu();
            Frame();
            if (engine::GameObject* leaflet = Leaflet()) {
                Frames(9);
                return leaflet;
            }
            CloseNewest();
        }
        return nullptr;
    }

    // Wants the exact text on an active object. Objects already marked for destruction can still
    // be found, so they are left out.
    static bool Shows(const std::string& text) {
        for (engine::Text* t : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (!t->gameObject()->IsBeingDestroyed() && t->gameObject()->activeInHierarchy() && t->text() == text)
                return true;
        }
        return false;
    }
    static bool Loading() { return Shows(AdLoadingPanel::kText); }
    static std::vector<engine::GameObject*> Icons() {
        std::vector<engine::GameObject*> icons;
        // Gives the icons in the order of the search. The icon test expects that order to run from
        // left to right.
        for (PressButton* button : engine::Object::FindObjectsOfType<PressButton>()) {
            engine::GameObject* go = button->gameObject();
            if (go->name() == MenuButton::kIconAdvertName && !go->IsBeingDestroyed()) icons.push_back(go);
        }
        return icons;
    }
    static engine::GameObject* HouseAdvertPanel() {
        LocalAd* ad = AdManager::Instance()->localAd();
        return ad ? ad->panel() : nullptr;
    }

    // Taps the leaflet and answers Yes; the dialog that follows is left open.
    void ReadLeaflet(engine::GameObject* leaflet) {
        // Checks the question before answering it, so a tap that missed the leaflet fails here and
        // not in a later step.
        Tap(leaflet);
        Frames(2);
        ASSERT_EQ(PanelQueries::Text(), PanelQueries::Localized(MenuButton::kLeafletQuestion));
        Tap(PanelQueries::Button("check"));
        Frames(2);
    }

    // What one read brought in, as differences and not balances, with the text of the dialog that
    // announced it.
    struct Read {
        std::int64_t silver = 0;
        std::int64_t gold = 0;
        std::string text;
    };
    // One whole read: the petals, the dialog, the loading panel and an
    // interstitial the player closes.
    Read ReadAndWatch() {
        // The petals are already in the save while their dialog is open. Closing the dialog brings
        // up the loading panel, and closing the interstitial takes away that panel and the leaflet
        // and turns the pause loader on again. The checks here do not abort, because a fatal
        // assertion cannot be used in a function that returns a value.
        Read read;
        engine::GameObject* leaflet = OpenWithLeaflet();
        EXPECT_NE(leaflet, nullptr);
        if (!leaflet) return read;
        // Taken after the leaflet is found and before it is read, so the differences belong to
        // this read alone.
        const int silver = Save()->GetSilver(), gold = Save()->GetGold();
        ReadLeaflet(leaflet);
        read.silver = Save()->GetSilver() - silver;
        read.gold = Save()->GetGold() - gold;
        read.text = PanelQueries::Text();
        EXPECT_FALSE(loader->enabled());
        EXPECT_FALSE(Loading());
        Tap(PanelQueries::Button("check"));
        Frames(2);
        EXPECT_TRUE(Loading());
        Settle();
        EXPECT_TRUE(ads.showing());
        EXPECT_TRUE(ads.FinishShown(false));
        Settle();
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Leaflet(), nullptr);
        EXPECT_TRUE(loader->enabled());
        CloseNewest();
        return read;
    }
    // Fills the stock of seeds 1 and 2. With 999 of both, the day's fourth leaflet has no seed to
    // give and falls back to silver.
    static void HoldGoldLeafletSeeds(int count) {
        for (int id : {1, 2}) {
            const SeedOds* seed = SeedOds::GetData(id);
            ASSERT_NE(seed, nullptr);
            Save()->AddItem(seed->ItemId(), 1, false);
            Save()->SetItem(seed->ItemId(), count, false);
        }
    }
    // The amount is random from 40 to 50, both included, and the dialog must name the very amount
    // credited: 44 petals in the save need a 44 in the text.
    static void ExpectSilverRead(const Read& read) {
        EXPECT_GE(read.silver, 40);
        EXPECT_LE(read.silver, 50);
        EXPECT_EQ(read.gold, 0);
        EXPECT_EQ(read.text, "銀の花びらが" + std::to_string(read.silver) + "枚ついていました");
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::ads::FakeAdService ads;
    // Declared before config, which keeps a reference to it. Members are destroyed in reverse
    // order, so the configuration goes first.
    std::unique_ptr<engine::FakeRemoteConfig> service;
    std::unique_ptr<AdRemoteConfig> config;
    std::vector<std::shared_ptr<PictureRequest>> requests;
    std::vector<std::string> opened;
    PauseLoader* loader = nullptr;
    LanguageCode language{};
};

// No leaflet is tapped, so no read is used up and every menu rolls afresh. Two hundred menus at
// one in five should give about 40, and the limits of 21 to 64 leave room for chance.
TEST_F(MenuAdvertsTest, TheLeafletComesOnAboutOneMenuInFiveWhileAReadIsLeft) {
    int leaflets = 0;
    for (int i = 0; i < 200; ++i) {
        menu->OpenMenu();
        Frame();
        if (engine::GameObject* leaflet = Leaflet()) {
            ++leaflets;
            auto* rect = Rect(leaflet);
            // Anchored to the top centre with the pivot on its own lower edge, so the leaflet
            // stands up from the menu with its bottom 15 units below the top edge and 90 to the
            // right of the centre.
            EXPECT_VEC2_EQ(rect->anchorMin(), Vector2(0.5f, 1.0f));
            EXPECT_VEC2_EQ(rect->anchorMax(), Vector2(0.5f, 1.0f));
            EXPECT_VEC2_EQ(rect->pivot(), Vector2(0.5f, 0.0f));
            EXPECT_VEC2_EQ(rect->anchoredPosition(), Vector2(90.0f, -15.0f));
        }
        CloseNewest();
    }
    EXPECT_GT(leaflets, 20);
    EXPECT_LT(leaflets, 65);
}

TEST_F(MenuAdvertsTest, ThreeSilverLeafletsThenOneGoldThenNoneThatDay) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectSilverRead(ReadAndWatch());
        // Within 30 s of a read no menu offers one.
        EXPECT_EQ(OpenWithLeaflet(), nullptr);
        // One second past the 30 s pause. The search above uses only about 4 s, so it stays within
        // that pause.
        clock->Advance(TimeSpan::FromSeconds(31));
    }
    const Read gold = ReadAndWatch();
    EXPECT_EQ(gold.gold, 1);
    EXPECT_EQ(gold.silver, 0);
    EXPECT_EQ(gold.text, "金の花びらが1個ついていました");

    // With the pause over, only the day's spent reads can keep the leaflet away.
    clock->Advance(TimeSpan::FromSeconds(31));
    EXPECT_EQ(OpenWithLeaflet(), nullptr);
}

TEST_F(MenuAdvertsTest, TheDaysFourthLeafletGivesSilverWhileBothSeedsAreFull) {
    HoldGoldLeafletSeeds(999);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectSilverRead(ReadAndWatch());
        clock->Advance(TimeSpan::FromSeconds(31));
    }
    const SeedOds* seed = nullptr;
    // With both seeds full, the read is not counted as one that gives a seed.
    EXPECT_FALSE(MenuButton::IsSeedInterstitial(seed));
}

// Refuses twice on the same leaflet, first with the close button and then with a Yes while
// offline. Neither may cost the read, change the petals or reach the advertising service.
TEST_F(MenuAdvertsTest, NoAndOfflineYesSpendNothingAndKeepTheLeaflet) {
    engine::GameObject* leaflet = OpenWithLeaflet();
    ASSERT_NE(leaflet, nullptr);
    const int silver = Save()->GetSilver(), gold = Save()->GetGold();

    Tap(leaflet);
    Frames(2);
    Tap(PanelQueries::Button("close_00"));
    Frames(2);

    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    ReadLeaflet(leaflet);
    EXPECT_EQ(PanelQueries::Text(), PanelQueries::Localized(MenuButton::kNetworkText));
    // Only its button closes the message.
    TapBeside();
    Frames(2);
    ASSERT_NE(PanelQueries::Button("check"), nullptr);
    Tap(PanelQueries::Button("check"));
    Frames(2);

    EXPECT_EQ(Save()->GetSilver(), silver);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_TRUE(Save()->IsRemainingInterstitial());
    EXPECT_TRUE(loader->enabled());
    EXPECT_FALSE(Loading());
    // The same object, not a new leaflet from another roll.
    EXPECT_EQ(Leaflet(), leaflet);
    EXPECT_TRUE(ads.requestedUnits().empty());
}

TEST_F(MenuAdvertsTest, TheLoadingPanelOutlastsTheBackKey) {
    engine::GameObject* leaflet = OpenWithLeaflet();
    ASSERT_NE(leaflet, nullptr);
    // The service has no advert to give, so the loading panel stays up long enough to try the back
    // key on it.
    ads.fill = false;
    ReadLeaflet(leaflet);
    Tap(PanelQueries::Button("check"));
    Frames(2);
    ASSERT_TRUE(Loading());
    // The back key closes the menu beneath, never the loading panel.
    EXPECT_TRUE(PanelBuilder::CloseNewestPanel());
    Frames(10);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(menu->frame(), nullptr);
}

// When the interstitial does not come (or fails), a house advert stands in;
// whatever happens, the closing action runs once and the petals stay.
TEST_F(MenuAdvertsTest, AnAdvertThatDoesNotComeGivesWayAndTheLeafletStillCloses) {
    enum class Outcome { HouseAdvert, NetworkMessage, ClosedAtOnce };
    const struct {
        const char* name;
        bool fill;
        bool failShow;
        bool pictureArrives;
        Outcome outcome;
    } cases[] = {
        // First, while the picture is not in the cache yet.
        {"neither: the network message", false, false, false, Outcome::NetworkMessage},
        {"no interstitial: a house advert", false, false, true, Outcome::HouseAdvert},
        {"show failure counts as a close", true, true, true, Outcome::ClosedAtOnce},
    };
    // Set once: the held house advert keeps its entry, which the
    // configuration owns.
    Configure({{"admob", 1},
               {"adVkGame", 0},
               {"adVkGoods", 0},
               {"gameImageUrls", "https://pictures.test/game.png"},
               {"gameAndroidUrls", "https://games.test/page"}});
    // Every case spends one of the day's three silver reads. A fourth case would get the gold
    // leaflet, and the check for silver gained would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        ads.fill = c.fill;
        ads.failShow = c.failShow;
        engine::GameObject* leaflet = OpenWithLeaflet();
        ASSERT_NE(leaflet, nullptr);
        const int silver = Save()->GetSilver();
        ReadLeaflet(leaflet);
        const int given = Save()->GetSilver() - silver;
        EXPECT_GT(given, 0);
        Tap(PanelQueries::Button("check"));

        // An interstitial did arrive here and only its showing failed, so the closing action runs
        // without the wait or a house advert.
        if (c.outcome == Outcome::ClosedAtOnce) {
            Settle();
        } else {
            Frames(2);
            ASSERT_TRUE(Loading());
            // For a limit in whole seconds this stops roughly 0.7 s short of it. The panel must
            // still be waiting, and no picture may have been asked for.
            Seconds(MenuButton::kLeafletAdSeconds - 1.0);
            EXPECT_TRUE(Loading()) << "gave up early";
            EXPECT_TRUE(requests.empty());
            // Seven frames of a quarter second, 1.75 s, which carries the wait about a second past
            // the limit and starts the house advert's download.
            Seconds(1.5);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests.front()->url, "https://pictures.test/game.png");
            if (c.pictureArrives) {
                AnswerPicture();
                Frames(2);
                ASSERT_NE(HouseAdvertPanel(), nullptr);
                EXPECT_TRUE(Loading()) << "the closing action ran before the advert closed";
                // Stands for the player closing the house advert, which is what lets the closing
                // action run.
                AdManager::Instance()->DestroyLocalAd();
                Frames(2);
            } else {
                // The picture is left unanswered, so the wait for it has to run out as well before
                // the network message comes.
                Seconds(MenuButton::kLeafletAdSeconds + 1.0);
                EXPECT_EQ(HouseAdvertPanel(), nullptr);
            }
        }

        // Compares two truth values: the message must show in the network case and must not show
        // in the others.
        EXPECT_EQ(PanelQueries::Text() == PanelQueries::Localized(MenuButton::kNetworkText),
                  c.outcome == Outcome::NetworkMessage);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Leaflet(), nullptr);
        EXPECT_TRUE(loader->enabled());
        EXPECT_EQ(Save()->GetSilver(), silver + given);
        // Nothing of the advert comes back later.
        Seconds(2.0);
        EXPECT_EQ(HouseAdvertPanel(), nullptr);
        while (PanelBuilder::NewestPanel()) CloseNewest();
        // Passes the pause after a read, so the next case can be offered a leaflet.
        clock->Advance(TimeSpan::FromSeconds(31));
    }
}

// Five icons are configured but only three pictures requested. The middle download fails, and its
// place stays empty: the others keep x = -130 and 130 and do not close up.
TEST_F(MenuAdvertsTest, TheFirstThreeIconsWithPicturesHangBelowTheButtons) {
    Configure({{"iconUrls", "https://i.test/0.png,https://i.test/1.png,https://i.test/2.png,https://i.test/3.png,"
                            "https://i.test/4.png"},
               {"iconAndroidUrls", "https://l.test/0,https://l.test/1,https://l.test/2,https://l.test/3,"
                                   "https://l.test/4"}});
    ASSERT_EQ(config->iconList().size(), 5u);
    menu->OpenMenu();
    Frames(2);
    ASSERT_EQ(requests.size(), 3u);
    const auto first = AnswerPicture();
    AnswerPicture(false);  // its download fails: that icon is left out
    const auto third = AnswerPicture();
    Frames(3);

    const std::vector<engine::GameObject*> icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    const struct {
        float x;
        std::shared_ptr<engine::Texture2D> picture;
    } expected[] = {{-130.0f, first}, {130.0f, third}};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        auto* rect = Rect(icons[i]);
        EXPECT_VEC2_EQ(rect->sizeDelta(), Vector2(110.0f, 110.0f));
        EXPECT_VEC2_EQ(rect->anchorMin(), Vector2(0.5f, 0.0f));
        EXPECT_VEC2_EQ(rect->pivot(), Vector2(0.5f, 1.0f));
        // The anchor is the parent's lower edge and the pivot the icon's upper edge, so the icon
        // hangs 25 units below the buttons.
        EXPECT_VEC2_EQ(rect->anchoredPosition(), Vector2(expected[i].x, -25.0f));
        auto* raw = icons[i]->GetComponent<engine::RawImage>();
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->texture(), expected[i].picture);
        EXPECT_EQ(icons[i]->GetComponent<engine::Image>(), nullptr);
        // The picture itself takes the button's feedback, as the icon has no Image component.
        EXPECT_EQ(icons[i]->GetComponent<PressButton>()->targetGraphic(), raw);
    }

    // A tap asks before leaving the app.
    Tap(icons[1]);
    Frames(2);
    EXPECT_EQ(PanelQueries::Text(), PanelQueries::Localized(MenuButton::kOtherSiteText));
    EXPECT_TRUE(opened.empty());
    Tap(PanelQueries::Button("check"));
    Frames(2);
    // The third link, so an icon keeps its own address although the one before it was left out.
    EXPECT_EQ(opened, std::vector<std::string>{"https://l.test/2"});
}

// Counts as loaded and gives its picture at once, so a missing icon cannot be put down to a slow
// or failed download.
class StubAdvert final : public IAdData {
public:
    explicit StubAdvert(std::string link) : link_(std::move(link)) {}
    const std::string& linkUrl() const override { return link_; }
    bool isLoaded() const override { return true; }
    engine::Task<std::shared_ptr<engine::Texture2D>> GetTextureAsync(engine::CancellationToken) override {
        co_return std::make_shared<engine::Texture2D>(2, 2);
    }

private:
    std::string link_;
};

// Covers both ends of showing an icon: refused from the start for want of a link, and given up
// when the menu has gone while its picture was on the way.
TEST_F(MenuAdvertsTest, NoIconWithoutALinkOrOnceTheMenuIsGone) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    MenuButton::ShowIconAsync(std::make_shared<StubAdvert>(""), 0.0f, holder->transform()).Forget();
    Frames(2);
    EXPECT_EQ(holder->transform()->childCount(), 0);

    // The menu closes before the picture arrives.
    Configure({{"iconUrls", "https://i.test/0.png"}, {"iconAndroidUrls", "https://l.test/0"}});
    menu->OpenMenu();
    Frames(2);
    ASSERT_EQ(requests.size(), 1u);
    // Closes the menu with the request still pending. The answer below then resumes the icon's
    // task after its parent is gone, and it must create nothing.
    CloseNewest();
    AnswerPicture();
    Frames(2);
    EXPECT_TRUE(Icons().empty());
}

}  // namespace
}  // namespace LocalApplication::menu_test
