/*
 * Checks how a picture is copied to the device gallery: the permission is tested first, then
 * requested, and after a refusal a dialog offers the settings page. The first fixture replaces
 * each of these steps with functions over a shared Player and uses a fake gallery, so tasks
 * normally finish at once. The second leaves the dialog to the game itself and steps frames until
 * it closes. Services and gallery backend are static, so each fixture sets them in SetUp and
 * clears them in TearDown.
 */
#include "game/photo/gallery/PhotoSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AppInfo.h"
#include "engine/device/FakeGallery.h"
#include "engine/device/Gallery.h"

namespace LocalApplication {
namespace {

// The player's side of the permission: whether it is held, what a request
// answers, and whether the settings page grants it.
struct Player {
    bool granted = false;
    // Makes the request itself set granted, so later permission checks see it as held too.
    bool grantsWhenAsked = false;
    int requests = 0;
    // The text of each dialog shown, in order; empty means the player was never sent to the
    // settings.
    std::vector<std::string> dialogs;
    bool choosesYes = true;
    bool grantsInSettings = false;
    int settingsOpened = 0;
};

// Awaits nothing, so code that waits on it goes on without needing a frame.
engine::Task<bool> Answer(bool value) { co_return value; }
engine::Task<void> Done() { co_return; }

class PhotoSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppInfo::Set(engine::AppIdentity{.productName = "Pomelin"});
        engine::Gallery::SetBackend(gallery);
        PhotoSaver::Services services;
        // The lambdas share the Player object, so a test may overwrite its contents but must not
        // point player at a new one, which they would not see.
        services.hasPermission = [p = player] { return p->granted; };
        services.requestPermission = [p = player] {
            ++p->requests;
            if (p->grantsWhenAsked) p->granted = true;
            return Answer(p->granted);
        };
        services.askYesNo = [p = player](std::string text, std::function<void()> onYes) {
            p->dialogs.push_back(std::move(text));
            // The yes action runs before the dialog's task is returned, so the settings have been
            // opened by the time the copy goes on.
            if (p->choosesYes) onYes();
            return Done();
        };
        services.openSettings = [p = player] {
            ++p->settingsOpened;
            if (p->grantsInSettings) p->granted = true;
        };
        // Reads the member on each call, so a test can move the clock between copies. It also
        // holds this, so the services must be cleared before the fixture goes.
        services.localNow = [this] { return now; };
        PhotoSaver::SetServices(std::move(services));
    }
    void TearDown() override {
        PhotoSaver::SetServices({});
        engine::Gallery::SetBackend(nullptr);
        engine::AppInfo::Set({});
    }
    // For tasks that should be finished already. An unfinished one fails the test and gives false,
    // without asking for a result that is not there.
    static bool Run(engine::Task<bool> task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() && task.Result();
    }
    static std::shared_ptr<engine::Texture2D> Picture() { return std::make_shared<engine::Texture2D>(3, 2); }

    std::shared_ptr<engine::FakeGallery> gallery = std::make_shared<engine::FakeGallery>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    engine::DateTime now{2025, 2, 3, 14, 5, 9, engine::DateTimeKind::Local};
};

TEST_F(PhotoSaverTest, NamesCopiesByTheLocalTimeAndNeverReplacesOne) {
    player->granted = true;
    EXPECT_TRUE(Run(PhotoSaver::SaveAsync(Picture())));
    EXPECT_TRUE(Run(PhotoSaver::SaveAsync(Picture())));
    // The overload for ready bytes draws on the same names, so the third copy within one second
    // gets _3.
    EXPECT_TRUE(Run(PhotoSaver::Save({1, 2, 3})));
    // A new second needs no suffix.
    now = engine::DateTime(2025, 12, 31, 23, 59, 59, engine::DateTimeKind::Local);
    EXPECT_TRUE(Run(PhotoSaver::SaveAsync(Picture())));
    EXPECT_EQ(gallery->Names(), (std::vector<std::string>{"Pomelin/250203_140509.png", "Pomelin/250203_140509_2.png",
                                                          "Pomelin/250203_140509_3.png", "Pomelin/251231_235959.png"}));
    const auto* png = gallery->Picture("Pomelin", "250203_140509.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(*png, Picture()->EncodeToPNG());
    EXPECT_EQ(player->requests, 0);  // held already: nobody is asked
    EXPECT_TRUE(player->dialogs.empty());
}

TEST_F(PhotoSaverTest, WithoutThePermissionTheGalleryIsNeverTried) {
    // In the second case the player does grant the permission in the settings, yet the copy still
    // ends as false: it is not taken up again, and a new save has to be started.
    struct Case {
        const char* name;
        bool grantsWhenAsked, choosesYes, grantsInSettings;
        bool saved;
        int settingsOpened;
    } cases[] = {
        {"granted when asked", true, true, false, true, 0},
        {"refused, then allowed in the settings", false, true, true, false, 1},
        {"refused, settings declined", false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // Resets the counters and the list of dialogs as well, and takes the permission away again
        // after the first case granted it.
        SCOPED_TRACE(c.name);
        *player = Player{.grantsWhenAsked = c.grantsWhenAsked, .choosesYes = c.choosesYes,
                         .grantsInSettings = c.grantsInSettings};
        // The gallery is shared by all the cases, so its count is compared before and after.
        const int before = gallery->SaveCount();
        EXPECT_EQ(Run(PhotoSaver::SaveAsync(Picture())), c.saved);
        EXPECT_EQ(player->requests, 1);
        EXPECT_EQ(gallery->SaveCount() - before, c.saved ? 1 : 0);
        EXPECT_EQ(player->settingsOpened, c.settingsOpened);
        EXPECT_EQ(player->dialogs, c.saved ? std::vector<std::string>{}
                                           : std::vector<std::string>{PhotoSaver::kPermissionText});
    }
}

TEST_F(PhotoSaverTest, AFailingGalleryOrNothingToSaveIsFalse) {
    player->granted = true;
    gallery->SetFailing(true);
    EXPECT_FALSE(Run(PhotoSaver::SaveAsync(Picture())));
    gallery->SetFailing(false);
    // The gallery works again here, so false comes from the missing picture, and on the next line
    // from the empty bytes.
    EXPECT_FALSE(Run(PhotoSaver::SaveAsync(nullptr)));
    EXPECT_FALSE(Run(PhotoSaver::Save({})));

    // The answer waits for the gallery's callback.
    gallery->SetHolding(true);
    // Permission is held and no dialog is needed, so the gallery is the one thing this task can be
    // waiting for.
    auto held = PhotoSaver::Save({7});
    EXPECT_FALSE(held.IsCompleted());
    gallery->Release();
    EXPECT_TRUE(Run(std::move(held)));
}

}  // namespace
}  // namespace LocalApplication

// The game's own dialog, on the window tests' scene.
#include "engine/core/Object.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/windows/WindowScene.h"

namespace LocalApplication {
namespace {

class PhotoSaverDialogTest : public window_test::WindowScene {
protected:
    void SetUp() override {
        WindowScene::SetUp();
        engine::Gallery::SetBackend(gallery);
        PhotoSaver::Services refused;
        refused.hasPermission = [] { return false; };
        refused.requestPermission = [] { return Answer(false); };
        refused.openSettings = [this] { ++settingsOpened; };
        PhotoSaver::SetServices(std::move(refused));
    }
    void TearDown() override {
        PhotoSaver::SetServices({});
        engine::Gallery::SetBackend(nullptr);
        WindowScene::TearDown();
    }
    // Finds a button by the name of its picture, passing over those without image or sprite. Null
    // means none is there, which the test also uses to show that the dialog has closed.
    static PressButton* ButtonWithSprite(const std::string& sprite) {
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == sprite) return b;
        }
        return nullptr;
    }

    std::shared_ptr<engine::FakeGallery> gallery = std::make_shared<engine::FakeGallery>();
    int settingsOpened = 0;
};

TEST_F(PhotoSaverDialogTest, TheRefusalDialogEndsTheCopyWhenItCloses) {
    auto saving = PhotoSaver::SaveAsync(std::make_shared<engine::Texture2D>(2, 2));
    // One frame lets the dialog appear; the copy must still be waiting for the answer.
    Frame();
    EXPECT_FALSE(saving.IsCompleted());
    PressButton* yes = ButtonWithSprite("check");
    ASSERT_NE(yes, nullptr);
    Tap(yes->gameObject());
    // The settings open on the tap itself, while the copy ends only once the dialog has closed,
    // hence the two frames that follow.
    EXPECT_EQ(settingsOpened, 1);
    Frame();
    Frame();
    ASSERT_TRUE(saving.IsCompleted());
    EXPECT_FALSE(saving.Result());
    EXPECT_EQ(ButtonWithSprite("check"), nullptr);
    // Opening the settings did not grant anything, so the gallery was never tried.
    EXPECT_EQ(gallery->SaveCount(), 0);
}

}  // namespace
}  // namespace LocalApplication
