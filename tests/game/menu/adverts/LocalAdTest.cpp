/*
 * Follows a house advert from the choice of an entry to its end. StartLocalAd holds an entry and
 * gets its picture, CanShowLocalAd tells when it is ready, ShowLocalAd puts up the panel, and the
 * cross or the loss of the scene takes it down. Entries come from the remote game list or, failing
 * that, from the built-in LocalAdList; Configure and OnePicture set up the one or the other. Links
 * that would open are collected in opened. Manager, lists, launcher and network state are static,
 * so the fixture restores them after each test.
 */
#include "game/menu/adverts/LocalAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AdvertsWorld.h"
#include "engine/remoteconfig/FakeRemoteConfig.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/menu/adverts/AdManager.h"
#include "game/menu/adverts/LocalAdList.h"
#include "game/menu/dialogs/DialogScene.h"
#include "game/menu/dialogs/DialogScreenshotScene.h"

namespace LocalApplication {
namespace {

using engine::Vector2;

// A file that cannot be opened gives an empty text and no exception.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A download that only ends when it is given up.
engine::Task<std::shared_ptr<engine::Texture2D>> NeverArrives(engine::CancellationToken token) {
    engine::CompletionSource<std::shared_ptr<engine::Texture2D>> source;
    // The callback works on its own copy of source, and cancelling that copy ends the wait below,
    // as both stand for the same task. The token is taken by value, so the coroutine keeps it
    // while suspended.
    auto registration = token.Register([source]() mutable { source.TrySetCanceled(); });
    co_return co_await source;
}

// Gives each test a fresh built-in list, a launcher that only records, and the resume loader to
// watch. No remote configuration exists until a test calls Configure.
class LocalAdTest : public dialog_test::DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        LocalAdList::Reset();
        // Returning true reports the link as opened. The function captures this fixture, so
        // TearDown has to remove it before the fixture is gone.
        engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        loader = PauseLoader::Instance();
        Frame();
    }
    // The manager goes first, as it may still hold an advert taken from the configuration or the
    // list. The configuration is withdrawn from its shared place while the member that owns it is
    // still alive.
    void TearDown() override {
        AdManager::Reset();
        AdRemoteConfig::SetInstance(nullptr);
        LocalAdList::Reset();
        engine::UrlOpener::SetLauncher({});
        engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        DialogScene::TearDown();
    }

    static AdManager& Manager() { return *AdManager::Instance(); }

    // The run's remote configuration holds this document.
    AdRemoteConfig& Configure(nlohmann::json document, AdPictureLoader loadPicture = {}) {
        // The old configuration is withdrawn and then destroyed before its service is replaced,
        // because it was built on a reference to that service.
        AdRemoteConfig::SetInstance(nullptr);
        config.reset();
        remote = std::make_unique<engine::FakeRemoteConfig>(std::move(document));
        AdRemoteConfig::Options options;
        options.bases = testing::TestBases();
        options.adLocale = [] { return AdLocale::Japan(); };
        options.loadPicture = std::move(loadPicture);
        config = std::make_unique<AdRemoteConfig>(*remote, std::move(options));
        AdRemoteConfig::SetInstance(config.get());
        return *config;
    }

    // A built-in list of one entry with a picture of that size.
    static void OnePicture(int width, int height, std::string link = "https://pomelin.example/one/") {
        // With one entry the choice is settled, so a test knows which picture and link it will
        // get.
        LocalAdList::SetAdList({std::make_shared<LocalAdData>(std::make_shared<engine::Texture2D>(width, height), link)});
    }

    // Loads and shows the held house advert; the panel's root, or null.
    engine::GameObject* ShowLoaded(std::function<void()> onAdClose) {
        // Null means either that the picture was not ready after two frames or that no advert is
        // held after showing, so callers assert on the result. The frames after ShowLocalAd let
        // the panel build and begin to take taps.
        Manager().StartLocalAd(AdType::vkGame, engine::TimeSpan::FromSeconds(5), {});
        Frames(2);
        if (!Manager().CanShowLocalAd()) return nullptr;
        Manager().ShowLocalAd(std::move(onAdClose));
        Frames(3);
        return Manager().localAd() ? Manager().localAd()->panel() : nullptr;
    }

    // The close button (whose label is the cross) or the picture.
    static engine::GameObject* Find(engine::GameObject* panel, const char* what) {
        // Any word other than "close" looks for the picture, so a misspelt name finds the picture
        // and not nothing.
        for (auto* child : panel->GetComponentsInChildren<engine::RectTransform>(true)) {
            if (child->gameObject()->name() == (std::string(what) == "close" ? LocalAd::kCloseName
                                                                             : LocalAd::kPictureName))
                return child->gameObject();
        }
        return nullptr;
    }
    static engine::GameObject* Picture(engine::GameObject* panel) {
        // The named object need not carry the image itself, so the RawImage is looked for in it
        // and below it. The panel must have that object; the caller asserts this first.
        auto* raw = Find(panel, "picture")->GetComponentInChildren<engine::RawImage>();
        return raw ? raw->gameObject() : nullptr;
    }

    std::vector<std::string> opened;
    PauseLoader* loader = nullptr;
    std::unique_ptr<engine::FakeRemoteConfig> remote;
    // Declared after remote and so destroyed before it, which keeps the service alive as long as
    // the configuration built on it.
    std::unique_ptr<AdRemoteConfig> config;
};

// The built-in list steps in both when the remote game list is empty and when the device is
// offline. Its pictures are already in memory, yet the loaded action does not run inside
// StartLocalAd but on the next frame, and only once, so a caller can finish its own set-up first.
TEST_F(LocalAdTest, WithoutRemoteEntriesTheBuiltInListServesAndTheLoadedActionWaitsAFrame) {
    const auto& builtIn = LocalAdList::AdList();
    ASSERT_EQ(builtIn.size(), 2u) << "the bundle's list";
    std::vector<std::string> links;
    std::vector<std::pair<int, int>> sizes;
    for (const auto& entry : builtIn) {
        links.push_back(entry->linkUrl());
        // Finding the prefix at position 0 means that the link starts with it.
        EXPECT_EQ(entry->linkUrl().rfind("https://pomelin.example/", 0), 0u) << entry->linkUrl();
        ASSERT_NE(entry->texture(), nullptr);
        sizes.emplace_back(entry->texture()->width(), entry->texture()->height());
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{640, 700}, {640, 480}}));
    ASSERT_TRUE(Configure(nlohmann::json::object()).gameList().empty());
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online, empty game list" : "offline");
        engine::Network::SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : engine::NetworkReachability::NotReachable);
        int loaded = 0;
        EXPECT_TRUE(Manager().StartLocalAd(AdType::vkGame, [&] { ++loaded; }));
        ASSERT_NE(Manager().localAd(), nullptr);
        // Either of the two entries may be chosen, so the test only asks that the link is one of
        // theirs.
        EXPECT_NE(std::find(links.begin(), links.end(), Manager().localAd()->adData()->linkUrl()), links.end());
        EXPECT_EQ(loaded, 0);
        EXPECT_FALSE(Manager().CanShowLocalAd());
        Frame();
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(Manager().CanShowLocalAd());
        Frames(3);
        EXPECT_EQ(loaded, 1);
    }
}

TEST_F(LocalAdTest, PicturesAreFittedInto640By700KeepingTheirProportions) {
    struct Case {
        Vector2 picture, shown;
    };
    // The scale is the smaller of 640 / width and 700 / height, and it enlarges as well as
    // reduces. For 320 x 350 both are 2; for 1280 x 700 the width decides with 0.5, giving 640 x
    // 350; for 100 x 1400 the height decides with 0.5, giving 50 x 700.
    for (const Case& c : {Case{{320, 350}, {640, 700}}, Case{{1280, 700}, {640, 350}}, Case{{640, 480}, {640, 480}},
                          Case{{100, 1400}, {50, 700}}}) {
        EXPECT_VEC2_EQ(LocalAd::FitPicture(c.picture), c.shown);
    }
    OnePicture(320, 350);
    engine::GameObject* panel = ShowLoaded({});
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Find(panel, "picture"), nullptr);
    engine::GameObject* picture = Picture(panel);
    ASSERT_NE(picture, nullptr);
    EXPECT_VEC2_EQ(Rect(picture)->rect().size(), Vector2(640, 700));
}

TEST_F(LocalAdTest, APictureTapOpensTheLinkAndTheCrossClosesOnce) {
    OnePicture(640, 700);
    int closed = 0;
    bool loaderOnAtClose = false;
    engine::GameObject* panel = ShowLoaded([&] {
        ++closed;
        // Noted inside the action, because a check afterwards could not tell whether the loader
        // came back on before the action ran or after it.
        loaderOnAtClose = loader->enabled();
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(loader->enabled());

    // Following the link does not end the advert: it stays held, and the close action has not run.
    Tap(Find(panel, "picture"));
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://pomelin.example/one/"});
    EXPECT_NE(Manager().localAd(), nullptr);
    EXPECT_EQ(closed, 0);

    engine::GameObject* close = Find(panel, "close");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->GetComponentInChildren<engine::Text>(), nullptr);
    EXPECT_EQ(close->GetComponentInChildren<engine::Text>()->text(), "×");
    EXPECT_VEC2_EQ(Rect(close)->rect().size(), Vector2(100, 100));
    Tap(close);
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(loaderOnAtClose);
    EXPECT_EQ(Manager().localAd(), nullptr);
    EXPECT_FALSE(Manager().CanShowLocalAd());
    // Nothing more runs, whatever comes next.
    Manager().DestroyLocalAd();
    Frames(2);
    EXPECT_EQ(closed, 1);
}

// The close action belongs to the player's tap on the cross. An advert that loses its panel to a
// scene change or a world reset must end without it, or whatever the caller does on closing would
// run in a world that is gone.
TEST_F(LocalAdTest, AnAdvertEndingWithItsSceneRunsNothing) {
    for (bool worldReset : {false, true}) {
        SCOPED_TRACE(worldReset ? "world reset" : "scene change");
        // The new scene's controller, which the advert's watch binds to.
        if (!engine::GameObject::FindWithTag("Main")) engine::GameObject::Create("Main")->SetTag("Main");
        OnePicture(640, 700);
        int closed = 0;
        ASSERT_NE(ShowLoaded([&] { ++closed; }), nullptr);
        if (worldReset) {
            engine::World::Reset();
        } else {
            ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
            Frames(3);
            ASSERT_EQ(switches, std::vector<std::string>{"Room"});
        }
        EXPECT_EQ(closed, 0);
        // The manager still holds the advert at this point; only its panel has gone. Code that
        // asks for the panel therefore has to expect null even while localAd() is not.
        EXPECT_EQ(Manager().localAd()->panel(), nullptr);
        Frames(2);
        EXPECT_EQ(closed, 0);
    }
}

// The tap is taken but the launcher is never called, and the advert stays up so that the player
// can still close it.
TEST_F(LocalAdTest, APictureTapOpensNothingButHttps) {
    OnePicture(640, 700, "javascript:alert(1)");
    engine::GameObject* panel = ShowLoaded({});
    ASSERT_NE(panel, nullptr);
    Tap(Find(panel, "picture"));
    Frames(2);
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(Manager().localAd(), nullptr);
}

TEST_F(LocalAdTest, ARemotePictureThatMissesTheTimeLimitLeavesTheAdvertUnloaded) {
    int asked = 0;
    // One remote entry makes the manager use the remote list, and so the loader given here. Its
    // download ends only through the token, so nothing but the time limit can finish it.
    const AdRemoteConfig& config = Configure({{"gameImageUrls", "vkm:a"}, {"gameAndroidUrls", "id1"}},
                                             [&asked](std::string, engine::CancellationToken token) {
                                                 ++asked;
                                                 return NeverArrives(token);
                                             });
    ASSERT_EQ(config.gameList().size(), 1u);
    int loaded = 0;
    ASSERT_TRUE(Manager().StartLocalAd(AdType::vkGame, engine::TimeSpan::FromSeconds(1), [&] { ++loaded; }));
    EXPECT_EQ(asked, 1);
    // These frames outlast the limit of one second, after which the loaded action still must not
    // have run.
    Frames(45);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Manager().CanShowLocalAd());
    // Showing an advert that has not loaded puts up nothing: it stays held, without a panel.
    Manager().ShowLocalAd({});
    ASSERT_NE(Manager().localAd(), nullptr);
    EXPECT_EQ(Manager().localAd()->panel(), nullptr);
}

TEST_F(LocalAdTest, AnEmptyBuiltInListHoldsNothing) {
    LocalAdList::SetAdList({});
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    int loaded = 0;
    // StartLocalAd returns true even though there is no entry to hold, so its result does not
    // promise an advert. Callers have to rely on the loaded action or on CanShowLocalAd.
    EXPECT_TRUE(Manager().StartLocalAd(AdType::vkGoods, engine::TimeSpan::FromSeconds(1), [&] { ++loaded; }));
    Frames(45);
    EXPECT_EQ(Manager().localAd(), nullptr);
    EXPECT_FALSE(Manager().CanShowLocalAd());
    EXPECT_EQ(loaded, 0);
}

TEST_F(LocalAdTest, TheListAssetIsCheckedForEntriesPicturesAndHttpsLinks) {
    // The list that ships with the game has to pass the same check as the samples below.
    EXPECT_EQ(LocalAdList::Validate(ReadFile(POMELIN_LOCAL_AD_LIST)), std::vector<std::string>{});
    struct Case {
        const char* text;
        std::size_t errors;
    };
    // Each faulty sample has one fault and must give exactly one error: no object at the top, an
    // empty list, an entry that is no object, a link without https, a missing picture name, or
    // text that does not parse. The last sample shows that a complete entry gives none.
    for (const Case& c : {Case{"[]", 1}, Case{"{\"adList\": []}", 1}, Case{"{\"adList\": [1]}", 1},
                          Case{"{\"adList\": [{\"texture\": \"a\", \"link\": \"http://x.test/\"}]}", 1},
                          Case{"{\"adList\": [{\"link\": \"https://x.test/\"}]}", 1}, Case{"not json", 1},
                          Case{"{\"adList\": [{\"texture\": \"a\", \"link\": \"https://x.test/\"}]}", 0}}) {
        EXPECT_EQ(LocalAdList::Validate(c.text).size(), c.errors) << c.text;
    }
    // Reading keeps only the entries whose picture the bundle has.
    const auto entries = LocalAdList::Read(
        "{\"adList\": [{\"texture\": \"a\", \"link\": \"https://x.test/a\"},"
        " {\"texture\": \"gone\", \"link\": \"https://x.test/b\"}]}",
        [](const std::string& name) { return name == "a" ? std::make_shared<engine::Texture2D>(2, 2) : nullptr; });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->linkUrl(), "https://x.test/a");
}

// Draws the advert and reads back pixels, which the object checks above cannot replace. The
// manager and the list are reset before the scene goes, as both are static and would carry over
// into the next test.
class LocalAdPictureTest : public dialog_test::DialogScreenshotScene {
protected:
    void TearDown() override {
        AdManager::Reset();
        LocalAdList::Reset();
        DialogScreenshotScene::TearDown();
    }
};

TEST_F(LocalAdPictureTest, TheAdvertCoversTheScreenInBlackWithItsPictureAndAWhiteCross) {
    const auto builtIn = LocalAdList::AdList();
    ASSERT_EQ(builtIn.size(), 2u);
    LocalAdList::SetAdList({builtIn[1]});  // 640 x 480, shown as it is
    AdManager& manager = *AdManager::Instance();
    manager.StartLocalAd(AdType::vkGoods, {});
    // The loaded action waits a frame even for a built-in picture, so the advert cannot be shown
    // before this one has run.
    engine::PlayerLoop::RunFrame(1.0 / 30.0);
    ASSERT_TRUE(manager.CanShowLocalAd());
    manager.ShowLocalAd({});
    for (int i = 0; i < 3; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    Snap("local_ad.png");

    const engine::Color32 black{0, 0, 0, 255};
    // Positions count from the middle of the screen, with y upwards. The 640 x 480 picture reaches
    // 320 to each side and 240 up and down, so (0, 300) lies above it and (-300, 200) just inside
    // its corner.
    EXPECT_EQ(At(0, 300), black) << "above the picture";
    EXPECT_EQ(At(-360, -600), black) << "the page underneath is covered";
    EXPECT_NE(At(0, 0), black) << "the picture";
    EXPECT_NE(At(-300, 200), black) << "the picture's corner";
    int white = 0;
    // The corner holds 50 x 50 = 2500 pixels, and more than 20 of them must be nearly white. A
    // limit of 200 for each colour, rather than 255, also counts the softened edges of the
    // strokes.
    for (int x = kWidth - 50; x < kWidth; ++x)
        for (int y = kHeight - 50; y < kHeight; ++y) {
            const engine::Color32 p = screen->Pixel(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    EXPECT_GT(white, 20) << "the cross in the upper right corner";
}

}  // namespace
}  // namespace LocalApplication
