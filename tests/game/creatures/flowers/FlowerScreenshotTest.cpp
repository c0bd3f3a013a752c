// Pictures of the flower list's sort window and the flower timer as the game
// draws them, written to PNGs in the test's build folder for a look by eye;
// the checks are on what a fault would change.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/Settings.h"
#include "game/core/UtilScene.h"
#include "game/creatures/flowers/FlowerList.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/creatures/flowers/FlowerTimerPrefab.h"
#include "game/ui/CanvasScreenshotFixture.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication::flowers_test {
namespace {

// Sets up the canvas and draws it for the pictures. It does not build on FlowerWorld, so it has
// its own Frames, which steps the player loop by a thirtieth of a second.
class FlowerScreenshotTest : public testing_support::CanvasScreenshotTest {
protected:
    void SetUp() override {
        CanvasScreenshotTest::SetUp();
        // The object tagged Main is in place before the main canvas is asked for, and the language
        // is fixed so that the pictures show the same text on each run.
        engine::GameObject::Create("Main")->SetTag("Main");
        Settings::SetLanguage(LanguageCode::ja);
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        ShowPage();
    }
    void TearDown() override {
        // The window test changes the shared list instance, so its order and season are put back
        // here.
        FlowerList::Reset();
        CanvasScreenshotTest::TearDown();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
};

TEST_F(FlowerScreenshotTest, TheSortWindowsTwoPages) {
    // The instance is used without opening the list: the window needs only the order and filters,
    // which are set here so that both pages have a choice to show.
    FlowerList& list = FlowerList::instance();
    list.orderType = FlowerList::RarityOrder;
    list.seasonFilter = {Season::Summer};
    auto task = list.OpenSortWindow();
    // Ten frames make a third of a second, time for the popup to grow before the picture.
    Frames(10);
    Snap("flower_sort_window_order.png");
    engine::GameObject* filterPage = engine::GameObject::Find("filterMenu");
    EXPECT_EQ(filterPage, nullptr);  // hidden until its tab is chosen
    engine::GameObject* tab = engine::GameObject::Find("FilterTab");
    ASSERT_NE(tab, nullptr);
    tab->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frames(2);
    Snap("flower_sort_window_filter.png");
    filterPage = engine::GameObject::Find("filterMenu");
    ASSERT_NE(filterPage, nullptr);
    int ticked = 0;
    // Only toggles under the filter page are counted, so the chosen order and the tabs do not add
    // to the one tick.
    for (auto* toggle : filterPage->GetComponentsInChildren<engine::Toggle>()) ticked += toggle->isOn() ? 1 : 0;
    EXPECT_EQ(ticked, 1);  // summer
    EXPECT_EQ(engine::GameObject::Find("sortMenu"), nullptr);
}

TEST_F(FlowerScreenshotTest, TheTimerGaugeOverItsBackground) {
    // Registering makes the template known by name, so it has to come before Instantiate.
    FlowerTimerPrefab::Register();
    engine::GameObject* go = Util::Instantiate(FlowerTimerPrefab::kName, Util::GetSafeArea()->transform());
    ASSERT_NE(go, nullptr);
    go->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
    auto* timer = go->GetComponent<FlowerTimer>();
    ASSERT_NE(timer, nullptr);
    // Without a flower nothing drives the gauge, so its parts are set by hand. A fill of 0.6 is
    // past the half and gives blue.
    timer->timer->SetFillAmount(0.6f);
    timer->timer->SetColor(FlowerTimer::GaugeColor(0.6f));
    timer->waterIcon->SetColor(FlowerTimer::dryColor);
    Snap("flower_timer.png");
    EXPECT_FALSE(timer->IsRunning());  // no flower, no loops
}

}  // namespace
}  // namespace LocalApplication::flowers_test
