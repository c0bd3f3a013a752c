/*
 * Checks the frame that the layout screens share: the window on the bottom inset, the ways out of
 * layout mode, the tabs and lists of the background screen, and the switch from one screen to
 * another. Open starts a screen through SetLayoutAsync, and the tests then tap buttons or call the
 * state and compare the widgets with the statics of the layout state. Window, field button and
 * wheel texts live in those statics, so each way of leaving has to clear them, while a switch
 * keeps the window and replaces only the content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/CameraUtil.h"
#include "game/garden/layout/BackgroundListContent.h"
#include "game/garden/layout/GardenBackgroundState.h"
#include "game/garden/scenery/BackgroundContentPrefab.h"
#include "game/garden/stage/StageWorld.h"
#include "game/ui/builders/PressButton.h"

namespace LocalApplication {
namespace {

using State = HedgehogScene::LayoutStateBase;
using Flag = SaveDataManager::ProgressId;

// The smallest screen: the window and one content root.
class PlainScreen : public State {
public:
    // Keeps the content root that CreateWindow returns, which stands inside the window's frame.
    // The Ref turns false once the root is destroyed.
    void Enter() override { root = CreateWindow(); }
    engine::Ref<engine::RectTransform> root;
};

class LayoutScreensTest : public stage_test::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        BackgroundContentPrefab::Register();
        // Counts as seen, so that no tutorial opens over the background screen's lists.
        Save()->SetProgressFlag(Flag::BackgroundTutorial, true, false);
        stage = BuildStage();
        // An empty object is enough, as only its active flag is read: the background screen leaves
        // it shown and the plain one hides it.
        stage->moneyFrames = engine::GameObject::Create("MoneyFrames");
        stage->SetUiActive(true);
    }
    // Also covers a test that an ASSERT stopped with its screen open, since the static status
    // would otherwise reach the next test.
    void TearDown() override {
        HedgehogScene::EndLayoutMode();
        StageWorld::TearDown();
    }

    template <class S>
    S* Open() {
        // Serves for a first opening and for a switch from an open screen alike. The task is let
        // go, so Idle gives it time to make the state current; if that has not happened the result
        // is null. The pointer is not owned and lasts only as long as the status keeps the state.
        auto state = std::make_shared<S>();
        State::SetLayoutAsync(state, State::GardenStage).Forget();
        pointers->Idle();
        return HedgehogScene::layoutStatus && HedgehogScene::layoutStatus->current() == state ? state.get() : nullptr;
    }
    static void Expand() { Save()->SetProgressFlag(Flag::ExpandGarden, true, false); }
    static CameraController* Camera() { return CameraUtil::GetCameraComponent<CameraController>(); }
    // Tells buttons apart by the name of their sprite and passes over those without an image or a
    // sprite. Returns null when none matches, so a caller has to check before tapping.
    static PressButton* ButtonShowing(const char* sprite) {
        for (PressButton* b : engine::Object::FindObjectsOfType<PressButton>()) {
            if (b->image() && b->image()->sprite() && b->image()->sprite()->name() == sprite) return b;
        }
        return nullptr;
    }
    // Asks for the state in the hierarchy, so a widget under a hidden parent does not count as
    // shown, and neither does a destroyed one.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static engine::Toggle* Tab(const BackgroundState* state, int index) {
        return state->tabs->GetChild(index)->gameObject()->GetComponent<engine::Toggle>();
    }

    stage_test::TestStage* stage = nullptr;
};

TEST_F(LayoutScreensTest, TheWindowStandsOnTheBottomInsetWithItsPartsInOrder) {
    struct Case {
        const char* name;
        std::optional<engine::Rect> safeArea;
    };
    // The case without an inset comes first, because a safe area once set would still hold for it.
    // The 40 are screen pixels, so the expected inset is read from the scaled safe area.
    const Case cases[] = {{"no inset", std::nullopt}, {"an inset of 40 pixels", engine::Rect(0.0f, 40.0f, 375.0f, 600.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.safeArea) UseSafeArea(*c.safeArea);
        const float inset = c.safeArea ? Util::GetSafeArea()->scaledSafeArea().y : 0.0f;
        ASSERT_NE(Open<PlainScreen>(), nullptr);
        if (!c.safeArea) EXPECT_FLOAT_EQ(State::windowTop, 530.0f);
        if (c.safeArea) EXPECT_GT(inset, 0.0f);
        EXPECT_FLOAT_EQ(State::windowTop, inset + 530.0f);

        engine::RectTransform* window = State::parent();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->childCount(), 4);
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) names.push_back(window->GetChild(i)->gameObject()->name());
        EXPECT_EQ(names, (std::vector<std::string>{"Background", "Frame", "FieldButton", "SeasonWheel"}));
        auto* background = Rect(window->GetChild(0)->gameObject());
        // The window stands on top of the inset, so its background reaches down by the inset and
        // is taller by as much. An inset of 50 would give a y of -50 and a height of 580.
        EXPECT_FLOAT_EQ(background->anchoredPosition().y, -inset) << "down to the screen's physical bottom";
        EXPECT_FLOAT_EQ(background->rect().height, State::windowTop);
        EXPECT_EQ(State::fieldButton.get(), window->GetChild(2)->gameObject());
        EXPECT_TRUE(Camera()->overall());

        // Nothing stands on this stage: every season weighs a quarter.
        ASSERT_EQ(State::percentTexts().size(), 4u);
        for (const auto& [season, text] : State::percentTexts()) EXPECT_EQ(text->text(), "25%");
        // Each at its point of the wheel.
        auto* wheel = Rect(window->GetChild(3)->gameObject());
        // An anchor is a fraction of the wheel's rect. In a wheel 200 wide whose left edge is at
        // -100, an anchor of 0.75 gives -100 + 150 = 50, and the text has to stand there without
        // an offset.
        for (const auto& [season, text] : State::percentTexts()) {
            const engine::RectTransform* rt = text->rectTransform();
            const engine::Vector2 point = wheel->rect().min() + engine::Vector2::Scale(rt->anchorMin(), wheel->rect().size());
            EXPECT_NEAR(rt->localPosition().x, point.x, 0.01f);
            EXPECT_NEAR(rt->localPosition().y, point.y, 0.01f);
        }
        // Closes the window instead of switching, since a switch would keep the one built for the
        // old inset.
        HedgehogScene::EndLayoutMode();
        Frame();
    }
}

TEST_F(LayoutScreensTest, EveryWayOutEndsLayoutModeTheSameWay) {
    struct Exit {
        const char* name;
        std::function<void()> leave;
    };
    // Kept as functions that run after Open, because the buttons they look up do not exist before
    // the screen is built.
    const Exit exits[] = {
        {"the back key", [this] { pointers->Type("", true); }},
        {"the confirm button", [this] { Tap(ButtonShowing("icon_kettei")->gameObject()); }},
        {"the field button", [this] { Tap(State::fieldButton.get()); }},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        ASSERT_NE(Open<GardenBackgroundState>(), nullptr);
        EXPECT_FALSE(stage->sceneUi->activeSelf());
        EXPECT_TRUE(stage->moneyFrames->activeSelf()) << "items are bought on this screen";
        ASSERT_NE(ButtonShowing("icon_kettei"), nullptr);

        exit.leave();
        pointers->Idle();
        EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
        // Window and wheel texts are reached through statics, so they must be emptied here or the
        // next screen would find widgets that are gone.
        EXPECT_EQ(State::parent(), nullptr);
        EXPECT_TRUE(State::percentTexts().empty());
        EXPECT_FALSE(Camera()->overall());
        EXPECT_TRUE(stage->sceneUi->activeSelf());
        EXPECT_TRUE(stage->moneyFrames->activeSelf());
        EXPECT_EQ(ButtonShowing("icon_kettei"), nullptr) << "the screen's own buttons go too";
    }
}

TEST_F(LayoutScreensTest, BeforeTheExpansionOneTabAfterItThreePartsLists) {
    GardenBackgroundState* before = Open<GardenBackgroundState>();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->tabs->childCount(), 1);
    // Tells which list is shown: 0 is the background list and -1 the list of lists, while the next
    // test sees 1 once partsLists()[1] is open.
    EXPECT_EQ(before->currentList, 0);
    EXPECT_TRUE(Shown(before->go));
    EXPECT_FALSE(Shown(before->go2));
    EXPECT_EQ(before->lb->dataCount(), static_cast<int>(GardenBackgroundState::backgroundList()->list().size()));
    HedgehogScene::OpenPartsTab();
    EXPECT_EQ(before->currentList, 0) << "no parts tab to open";
    // The first state may be gone after this, so whatever is checked on it is read above.
    HedgehogScene::EndLayoutMode();
    Frame();

    Expand();
    GardenBackgroundState* after = Open<GardenBackgroundState>();
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->tabs->childCount(), 3);
    EXPECT_FALSE(after->tabs->GetChild(2)->gameObject()->activeSelf()) << "the third tab waits for an item list";
    HedgehogScene::OpenPartsTab();
    Frame();
    EXPECT_EQ(after->currentList, -1);
    EXPECT_EQ(after->lb2->dataCount(), 3);
    EXPECT_FALSE(Shown(after->go));
    EXPECT_TRUE(Shown(after->go2));
    EXPECT_TRUE(Tab(after, 1)->isOn());
    EXPECT_EQ(after->go2->GetComponentsInChildren<BackgroundListContent>().size(), 3u);
}

TEST_F(LayoutScreensTest, BackFromAnItemListReturnsToTheListOfListsThenEnds) {
    Expand();
    GardenBackgroundState* state = Open<GardenBackgroundState>();
    ASSERT_NE(state, nullptr);
    HedgehogScene::OpenPartsTab();
    Frame();
    // The cell is found by comparing its key with this list, not by its position, and cells
    // without a key are passed over.
    const auto& edges = GardenBackgroundState::partsLists()[1];
    BackgroundListContent* edgeCell = nullptr;
    for (BackgroundListContent* cell : state->go2->GetComponentsInChildren<BackgroundListContent>()) {
        if (cell->key && *cell->key == *edges) edgeCell = cell;
    }
    ASSERT_NE(edgeCell, nullptr);
    Tap(edgeCell->gameObject());
    pointers->Idle();
    EXPECT_EQ(state->currentList, 1);
    EXPECT_TRUE(state->tabs->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(Tab(state, 2)->isOn());
    EXPECT_FALSE(Tab(state, 1)->isOn());
    EXPECT_TRUE(Shown(state->backButton));
    EXPECT_FALSE(Shown(State::fieldButton)) << "the back button takes its place";
    EXPECT_TRUE(Shown(state->go));
    EXPECT_EQ(state->lb->dataCount(), static_cast<int>(edges->list().size()));

    Tap(state->backButton.get());
    Frame();
    // Going back from an item list climbs one level only. This has to hold before the state is
    // read again, since the end of layout mode would release it.
    ASSERT_TRUE(HedgehogScene::isLayoutMode());
    EXPECT_EQ(state->currentList, -1);
    EXPECT_TRUE(Tab(state, 1)->isOn());
    EXPECT_FALSE(state->tabs->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(state->backButton));
    EXPECT_TRUE(Shown(State::fieldButton));

    // Called on the state itself, as the back button is hidden at this level.
    state->Back();
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr) << "from the list of lists Back ends layout mode";
}

TEST_F(LayoutScreensTest, ASwitchKeepsTheWindowAndRebuildsTheScreen) {
    GardenBackgroundState* background = Open<GardenBackgroundState>();
    ASSERT_NE(background, nullptr);
    engine::RectTransform* window = State::parent();
    engine::GameObject* field = State::fieldButton.get();
    // Copied into a Ref before the switch, which may release the first state, so that the list's
    // destruction can be seen. The window and the field button are kept as plain pointers, only to
    // compare identity.
    engine::Ref<engine::GameObject> list = background->go;

    PlainScreen* plain = Open<PlainScreen>();
    ASSERT_NE(plain, nullptr);
    Frame();
    EXPECT_EQ(State::parent(), window);
    EXPECT_EQ(State::fieldButton.get(), field);
    EXPECT_FALSE(list) << "the old screen's widgets are gone";
    EXPECT_EQ(ButtonShowing("icon_kettei"), nullptr);
    EXPECT_FALSE(stage->moneyFrames->activeSelf());
    EXPECT_EQ(plain->root->parent(), window->GetChild(1)) << "the new content stands in the frame";

    GardenBackgroundState* again = Open<GardenBackgroundState>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->currentList, 0) << "back on the background tab";
}

TEST_F(LayoutScreensTest, LeavingTheSceneTakesTheWindowWithIt) {
    ASSERT_NE(Open<GardenBackgroundState>(), nullptr);
    // EndLayoutMode is not called here: the statics would outlive the stage, so its destruction
    // has to clear them and give the camera its normal view back.
    engine::Object::Destroy(stage->gameObject());
    Frame();
    EXPECT_EQ(HedgehogScene::layoutStatus, nullptr);
    EXPECT_EQ(State::parent(), nullptr);
    EXPECT_FALSE(Camera()->overall());
}

}  // namespace
}  // namespace LocalApplication
