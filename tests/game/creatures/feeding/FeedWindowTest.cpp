// The feed window on a running room, driven by scripted touches: its parts,
// the cells, the dish row, the pair marks, and how opening and closing it
// steer the box's meals.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/feeding/FeedContent.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CameraUtil.h"
#include "game/creatures/feeding/FeedWorld.h"
#include "game/menu/dialogs/LessonWindows.h"

namespace LocalApplication::feedtest {
namespace {

using Type = engine::RawInput::PointerEventType;
using ProgressId = SaveDataManager::ProgressId;

// Base fixture for the window tests: FeedWorld supplies the room, the creature and the recorded
// meals, and this class adds opening, reading and dragging. Both feeding lessons are marked as
// read here, so no lesson window lies over the cells when a test taps. FeedLessonTest clears the
// same flags again.
class FeedWindowTest : public FeedWorld {
protected:
    void SetUp() override {
        FeedWorld::SetUp();
        Save().SetProgressFlag(ProgressId::FeedBoxTutorial, true, true);
        Save().SetProgressFlag(ProgressId::CrossBreedingTutorial, true, true);
    }
    // Opened as a tap opens it, inside a frame.
    engine::GameObject* OpenWindow(FeedBox* box, bool flowers = false) {
        // The box opens its window from inside the Update phase, as a real tap would, and three
        // more frames pass before the panel is handed back. The result is null when no panel came,
        // so callers assert on it before touching cells or dishes.
        InFrame([box, flowers] { box->CreateFeedWindow(flowers, false); });
        Frames(3);
        return box->feedPanel.get();
    }
    void CloseWindow(FeedBox* box) {
        // Closing destroys the panel itself rather than pressing a button. The frame afterwards is
        // needed for the destruction to be carried out; after it box->feedPanel reads null and the
        // box may choose a meal again.
        if (box->feedPanel) engine::Object::Destroy(box->feedPanel.get());
        Frame();
    }
    // The dish row's dishes in row order.
    static std::vector<FeedDish*> Row() {
        std::vector<FeedDish*> dishes;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(FeedDish::Tag)) {
            if (auto* dish = go->GetComponent<FeedDish>()) dishes.push_back(dish);
        }
        // The tag search promises no order, so the dishes are sorted by position(). Tests index
        // this row and compare it with the saved list, which makes row[0] the first dish.
        std::sort(dishes.begin(), dishes.end(), [](auto* a, auto* b) { return a->position() < b->position(); });
        return dishes;
    }
    // An empty dish reads as -1 and keeps its place, unlike in RoomDishes(), which lists just the
    // filled ones. Two seeds on three dishes give {s, s, -1} here and {s, s} there.
    static std::vector<int> Shown() {
        std::vector<int> ids;
        for (FeedDish* dish : Row()) ids.push_back(dish->feedData ? dish->feedData->ItemId() : -1);
        return ids;
    }
    // The cell of that feed on the page in view (the endless list keeps
    // copies on the pages beside it).
    static FeedContent* Cell(const IFeedOds* feed) {
        for (FeedContent* cell : engine::Object::FindObjectsOfType<FeedContent>()) {
            // The button is needed below to find the cell's place on the screen, so a cell without
            // one is passed over.
            if (cell->feed() != feed || !cell->button) continue;
            const engine::Vector2 p = ScreenCenter(cell->button->gameObject());
            if (p.x > 0.0f && p.x < kWidth && p.y > 0.0f && p.y < kHeight) return cell;
        }
        return nullptr;
    }
    // One frame with these events and finger 0 held at the end (or not).
    void Step(std::vector<engine::RawInput::PointerEvent> events, std::optional<engine::Vector2> held) {
        // One hand-built input frame. The events are what changed in this frame, the pointer list
        // is what is still down at its end; a release therefore passes no held point, or the
        // finger would count as lifted and down at once.
        engine::RawInput::Frame f;
        f.events = std::move(events);
        if (held) f.pointers.push_back({0, held->x, held->y});
        f.screenWidth = kWidth;
        f.screenHeight = kHeight;
        engine::RawInput::Set(std::move(f));
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        // The game clock moves by the same thirtieth of a second as the frame, so waits measured
        // in time and waits measured in frames stay together.
        clock->Advance(engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 30));
        // Step drives the player loop directly, so it has to keep the frame count itself; the
        // recorded meals take their frame number from it.
        ++frame;
    }
    // Presses at the first point, moves through the others two frames each,
    // and lets go at the last.
    void DragThrough(const std::vector<engine::Vector2>& points) {
        // The press is held still for one extra frame before the first move. The list must hold at
        // least one point, since front() and back() are read unchecked. A drag over two points
        // takes nine frames: two to press, three for the leg, one to let go and three to settle.
        Step({{Type::Down, 0, points.front().x, points.front().y}}, points.front());
        Step({}, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const engine::Vector2 from = points[i - 1], to = points[i];
            // Each leg is split at its middle, so the finger arrives in two moves rather than one
            // jump, then rests a frame on the target. From (100, 200) to (300, 200) it passes
            // (200, 200).
            const engine::Vector2 mid = (from + to) * 0.5f;
            Step({{Type::Move, 0, mid.x, mid.y}}, mid);
            Step({{Type::Move, 0, to.x, to.y}}, to);
            Step({}, to);
        }
        Step({{Type::Up, 0, points.back().x, points.back().y}}, std::nullopt);
        Frames(3);
    }
    static engine::Vector2 At(const engine::Component* c) { return ScreenCenter(c->gameObject()); }
    // A point inside the take-back band at the bottom of the screen.
    static engine::Vector2 Band() { return {kWidth / 2.0f, 20.0f}; }
    // Gives an empty string for a null object, a missing Image or an Image without a sprite, so a
    // wrong part shows up as a failed comparison instead of a crash.
    static std::string SpriteOf(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
};

// One room serves four windows in turn, so each pass also shows that the window before it was
// cleared away completely. Two and three dishes share a tray.
TEST_F(FeedWindowTest, TheWindowStacksItsPartsAndTheTrayFollowsTheDishCount) {
    const struct {
        int dishes;
        const char* tray;
    } cases[] = {{1, "sara3"}, {2, "sara2"}, {3, "sara2"}, {4, "sara"}};
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dishes);
        // The count is written before the window opens, because the row and the tray are checked
        // as they stand right after opening.
        Save().Data()->DishCount = c.dishes;
        engine::GameObject* panel = OpenWindow(box);
        ASSERT_NE(panel, nullptr);
        // The parts are fetched by child index: 1 is the tray, 2 the back button's object and 3
        // the take-back band. Fewer than four children would make GetChild(3) invalid, so the test
        // stops here first.
        ASSERT_GE(panel->transform()->childCount(), 4);
        EXPECT_EQ(SpriteOf(panel->transform()->GetChild(1)->gameObject()), c.tray);
        EXPECT_EQ(static_cast<int>(Row().size()), c.dishes);
        engine::GameObject* back = panel->transform()->GetChild(2)->gameObject();
        engine::GameObject* band = panel->transform()->GetChild(3)->gameObject();
        EXPECT_TRUE(back->activeSelf());
        EXPECT_FALSE(band->activeSelf());
        // The back object and the band take turns: turning the recovery area on hides the one and
        // shows the other.
        box->SetRecoveryArea(true);
        EXPECT_FALSE(back->activeSelf());
        EXPECT_TRUE(band->activeSelf());
        CloseWindow(box);
        EXPECT_EQ(box->feedPanel.get(), nullptr);
        EXPECT_EQ(PanelBuilder::NewestPanel(), nullptr);
    }
}

// Both labels are looked for below the sort button, inactive children included. The search is for
// a part of the text, so the wording around "No." and "OFF" may change without breaking the test.
TEST_F(FeedWindowTest, TheFlowerTabsLabelsNameTheOrderAndTheFilter) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(OpenWindow(box, true), nullptr);
    ASSERT_NE(box->sortButton, nullptr);
    std::vector<std::string> texts;
    for (engine::Text* text : box->sortButton->GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text());
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("No.") != std::string::npos; }),
              texts.end())
        << "the sort button names the order";
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("OFF") != std::string::npos; }),
              texts.end())
        << "the filter label says it is off";
}

// Each dish stands in the middle of its equal share of the row, at (i + 0.5) / 3: 0.5 / 3 is a
// sixth, 1.5 / 3 a half and 2.5 / 3 five sixths. Anchors are compared rather than pixels, so the
// result does not hang on the width of the row.
TEST_F(FeedWindowTest, ThreeDishesStandAtASixthAHalfAndFiveSixthsOfTheRow) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    Save().Data()->DishCount = 3;
    ASSERT_NE(OpenWindow(box), nullptr);
    const auto row = Row();
    ASSERT_EQ(row.size(), 3u);
    const float expected[] = {1.0f / 6.0f, 0.5f, 5.0f / 6.0f};
    for (int i = 0; i < 3; ++i) {
        auto* rt = static_cast<engine::RectTransform*>(row[static_cast<std::size_t>(i)]->transform());
        EXPECT_NEAR(rt->anchorMin().x, expected[i], 1e-5f);
        EXPECT_NEAR(rt->anchorMin().y, 0.5f, 1e-5f);
    }
}

// The meal chosen before the window opened is forgotten; the window's own
// re-check runs first when it closes, so a meal that was waiting for it eats
// the dish the player left first.
TEST_F(FeedWindowTest, ClosingTheWindowChoosesAnewBeforeAWaitingMealEats) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const FlowerVariationOds* flower = Flower(1);
    const int seed = FreeSeed()->ItemId();
    Dishes({seed, flower->ItemId()});
    // A short wait that ends while the window is open.
    std::uint64_t quick = 1;
    // The seed is searched for by making the same draw the box will make, so no particular output
    // of the generator is written into the test. A first draw of 9 or less counts as the short
    // wait; the second search below takes 10 or more.
    for (; quick < 1000; ++quick) {
        Xorshift r(quick);
        if (Util::RandomInt(r, 19) <= 9) break;
    }
    // The box has been running since the room loaded and may hold a choice of its own. Its check
    // is stopped and its feed dropped, so that the choice made below comes from the chosen random
    // seed.
    box->StopCheck();
    box->feed.reset();
    Util::SetRandomSeed(0, quick);
    box->CheckFeed(true);
    // Without a meal already chosen here, the check after opening would pass without proving that
    // the window forgets it.
    ASSERT_TRUE(box->SettingFeed());

    ASSERT_NE(OpenWindow(box), nullptr);
    EXPECT_FALSE(box->SettingFeed());
    // Swaps the room's dishes 0 and 1 while the window is open, so the flower now stands first and
    // the seed second.
    Save().SwapRoomFeed(0, 0, 1, true);
    // Runs five frames past the wait for a first meal. The meal that was due must stay away for as
    // long as the window is open.
    Frames(FeedBox::FirstMealFrames + 5);
    EXPECT_TRUE(meals.empty());

    // The re-check draws a long wait; only the order makes the meal come now.
    std::uint64_t slow = 1;
    for (; slow < 1000; ++slow) {
        Xorshift r(slow);
        if (Util::RandomInt(r, 19) > 9) break;
    }
    Util::SetRandomSeed(0, slow);
    CloseWindow(box);
    Frames(3);
    // Exactly one meal came, and it was the flower the swap had put first. Had the old choice
    // survived, the seed would have been eaten and the flower left in the dish.
    ASSERT_EQ(meals.size(), 1u);
    EXPECT_EQ(meals[0].feed, flower);
    EXPECT_EQ(RoomDishes(), std::vector<int>{seed});
}

TEST_F(FeedWindowTest, TappingTheFreeSeedFillsTheFirstEmptyDishAndCountsNothing) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    Save().Data()->DishCount = 3;
    Dishes({});
    // Dishes({}) passes a dish count of 0 to UpgradePlaceDish, so the wanted count is written
    // again after it.
    Save().Data()->DishCount = 3;
    ASSERT_NE(OpenWindow(box), nullptr);
    FeedContent* cell = Cell(FreeSeed());
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->text.get(), nullptr);
    EXPECT_EQ(cell->text->text(), FeedContent::InfinityText);
    EXPECT_TRUE(cell->button->interactable());
    // Read before the taps, because the test is about the difference: the free seed fills two
    // dishes and its stored count must not move.
    const int held = Save().GetItemCount(FreeSeed()->ItemId());
    Tap(cell->button->gameObject());
    // The second tap on the same cell goes to the next empty dish, not over the first; the third
    // dish stays empty.
    Tap(cell->button->gameObject());
    const int s = FreeSeed()->ItemId();
    EXPECT_EQ(RoomDishes(), (std::vector<int>{s, s}));
    EXPECT_EQ(Shown(), (std::vector<int>{s, s, -1}));
    EXPECT_EQ(Save().GetItemCount(s), held);
}

// A count of -1 stands for an endless supply and reads as the infinity text. Zero is an ordinary
// count and still gets its sign.
TEST_F(FeedWindowTest, CountsReadWithThousandsSeparators) {
    EXPECT_EQ(FeedContent::CountText(1234), "× 1,234");
    EXPECT_EQ(FeedContent::CountText(0), "× 0");
    EXPECT_EQ(FeedContent::CountText(-1), FeedContent::InfinityText);
}

// Layout 0 has a two-hole slot and no four-hole one; the tree needs a back.
TEST_F(FeedWindowTest, FlowerCellsThatCannotBeEatenAreDisabledAndSayWhy) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const struct {
        const char* name;
        const FlowerVariationOds* flower;
        bool enabled;
        const char* dialog;
    } cases[] = {
        {"a slot of its size", Flower(2), true, nullptr},
        {"no slot of its size", Flower(4), false, FeedContent::ShapeText},
        {"a big tree", Flower(10), false, FeedContent::CannotEatText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.flower, nullptr);
        // Two of each flower are held, so a cell that is disabled further down is disabled for the
        // flower's shape and not for want of stock.
        Save().SetItem(c.flower, 2, true);
    }
    ASSERT_NE(OpenWindow(box, true), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedContent* cell = Cell(c.flower);
        ASSERT_NE(cell, nullptr);
        // Checks both the cell's own verdict and the state its button took from it; the two must
        // agree.
        EXPECT_EQ(cell->IsInteractable(), c.enabled);
        EXPECT_EQ(cell->button->interactable(), c.enabled);
        if (!c.dialog) continue;
        const engine::Vector2 from = At(cell->button.get());
        // A disabled cell gives its reason when it is dragged, here 150 units downwards, so the
        // test pulls it instead of tapping it.
        DragThrough({from, from + engine::Vector2(0.0f, -150.0f)});
        EXPECT_EQ(NewestText(), c.dialog);
        // The dialog must be gone before the next case, or it would cover the next cell and
        // NewestText() could read the old message.
        PressOk();
    }
}

TEST_F(FeedWindowTest, DraggingASeedHeldTwiceFillsTheFirstTwoDishesEnteredAndPacksThemLeft) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const SeedOds* seed = Seed(1);
    Save().SetItem(seed, 2, true);
    Dishes({});
    // Written after Dishes({}), which hands on a count of 0.
    Save().Data()->DishCount = 4;
    ASSERT_NE(OpenWindow(box), nullptr);
    FeedContent* cell = Cell(seed);
    ASSERT_NE(cell, nullptr);
    auto row = Row();
    ASSERT_EQ(row.size(), 4u);
    // Over dishes 3, 1 and 0: the first two entered fill.
    DragThrough({At(cell->button.get()), At(row[3]), At(row[1]), At(row[0])});
    const int s = seed->ItemId();
    EXPECT_EQ(RoomDishes(), (std::vector<int>{s, s}));
    EXPECT_EQ(Save().GetItemCount(s), 0);
    EXPECT_EQ(Shown(), (std::vector<int>{s, s, -1, -1}));
    // The feed being dragged is kept in a static, so it has to be cleared on letting go; left set,
    // it would carry over into the next drag.
    EXPECT_EQ(FeedDish::currentFeed(), nullptr);
}

TEST_F(FeedWindowTest, TicksToggleOnFilledDishesAndTickedDishesGoBackTogether) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const SeedOds* a = Seed(1);
    const FlowerVariationOds* b = Flower(1);
    // Both stocks start at 0, so the count of 2 at the end can come from nothing but the two
    // dishes given back.
    Save().SetItem(a, 0, true);
    Save().SetItem(b, 0, true);
    Dishes({a->ItemId(), b->ItemId(), a->ItemId()});
    Save().Data()->DishCount = 4;
    ASSERT_NE(OpenWindow(box), nullptr);
    auto row = Row();
    ASSERT_EQ(row.size(), 4u);
    // An empty dish does not tick; a second tap unticks.
    Tap(row[3]->gameObject());
    EXPECT_TRUE(FeedDish::selectingList().empty());
    Tap(row[1]->gameObject());
    EXPECT_TRUE(row[1]->IsChecked());
    // A ticked dish is tinted half grey, and unticking must bring back plain white.
    EXPECT_EQ(row[1]->image->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    Tap(row[1]->gameObject());
    EXPECT_FALSE(row[1]->IsChecked());
    EXPECT_EQ(row[1]->image->color(), engine::Color::white());

    // Ticked 0 and 2; dragging an unticked dish does nothing.
    Tap(row[0]->gameObject());
    Tap(row[2]->gameObject());
    // Dish 1 is filled but not ticked. While other dishes are ticked, pulling it to the band must
    // neither return it nor take the ticked ones along.
    DragThrough({At(row[1]), Band()});
    EXPECT_EQ(RoomDishes().size(), 3u);
    // Pulling one ticked dish carries the whole selection: 0 and 2 both leave, and the flower
    // moves from place 1 to place 0. The selection must be empty afterwards, since it would
    // otherwise name dishes that now hold something else.
    DragThrough({At(row[2]), Band()});
    EXPECT_EQ(RoomDishes(), std::vector<int>{b->ItemId()});
    EXPECT_EQ(Shown(), (std::vector<int>{b->ItemId(), -1, -1, -1}));
    EXPECT_EQ(Save().GetItemCount(a->ItemId()), 2);
    EXPECT_TRUE(FeedDish::selectingList().empty());
}

TEST_F(FeedWindowTest, ADishDroppedOnAFilledDishSwapsAndOnAnEmptyOneStays) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const int a = Seed(1)->ItemId(), b = FreeSeed()->ItemId(), c = Flower(1)->ItemId();
    Dishes({a, b, c});
    // Dishes() has set up three dishes for three feeds; the fourth is added here to have an empty
    // one to drop on.
    Save().Data()->DishCount = 4;
    ASSERT_NE(OpenWindow(box), nullptr);
    auto row = Row();
    // Dragging place 2 onto place 0 trades the two and leaves the middle alone: {a, b, c} becomes
    // {c, b, a}.
    DragThrough({At(row[2]), At(row[0])});
    EXPECT_EQ(RoomDishes(), (std::vector<int>{c, b, a}));
    EXPECT_EQ(Shown(), (std::vector<int>{c, b, a, -1}));
    // Dish 3 is empty. Moving the feed there would leave a hole at place 1, which the packed list
    // cannot hold, so nothing changes.
    DragThrough({At(row[1]), At(row[3])});
    EXPECT_EQ(RoomDishes(), (std::vector<int>{c, b, a}));
    EXPECT_EQ(Shown(), (std::vector<int>{c, b, a, -1}));
}

TEST_F(FeedWindowTest, PairMarksJoinTheDishesEatenTogether) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    const int two = Flower(2)->ItemId(), four = Flower(4)->ItemId();
    // The sizes alternate, so the pairs are places 0 with 2 and 1 with 3, and their spans overlap.
    // Each pair has one cord and a star at either end, which makes two cords and four stars.
    Dishes({two, four, two, four});
    ASSERT_NE(OpenWindow(box), nullptr);
    engine::GameObject* marks = engine::GameObject::Find("PairMarks");
    ASSERT_NE(marks, nullptr);
    std::vector<float> cords;
    int stars = 0;
    for (int i = 0; i < marks->transform()->childCount(); ++i) {
        engine::GameObject* mark = marks->transform()->GetChild(i)->gameObject();
        auto* rt = static_cast<engine::RectTransform*>(mark->transform());
        if (mark->name() == "PairCord") cords.push_back(rt->sizeDelta().y);
        if (mark->name() == "PairStar") ++stars;
    }
    // The cords are sorted because their order among the children does not matter. What matters is
    // that the overlapping pairs get two different heights, 35 and 55.
    std::sort(cords.begin(), cords.end());
    EXPECT_EQ(stars, 4);
    EXPECT_EQ(cords, (std::vector<float>{35.0f, 55.0f}));

    // The marks follow the list: one pair left, across a seed.
    Save().SetItem(Seed(1), 0, true);
    Dishes({two, Seed(1)->ItemId(), two});
    // The window stays open, and the marks object found earlier is read again. A redraw may
    // replace its children but has to keep the object itself.
    Frames(2);
    stars = 0;
    for (int i = 0; i < marks->transform()->childCount(); ++i)
        stars += marks->transform()->GetChild(i)->gameObject()->name() == "PairStar";
    EXPECT_EQ(stars, 2);
}

TEST_F(FeedWindowTest, TheSeedTabListsTheFreeSeedAndSeedsThatCanBeHadOnly) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    // Looks in the master data for a seed that is neither a default one nor has a price in gold or
    // silver, that is, one the player cannot buy.
    const SeedOds* unsold = SeedOds::GetData([](const SeedOds& s) { return !s.IsDefault() && s.Gold() <= 0 && s.Silver() <= 0; });
    ASSERT_NE(OpenWindow(box), nullptr);
    const auto rows = box->GetFeedList();
    EXPECT_NE(std::find(rows.begin(), rows.end(), FreeSeed()), rows.end());
    // When the data has no such seed there is nothing further to check, and the test ends with the
    // free seed alone.
    if (!unsold) return;
    EXPECT_EQ(std::find(rows.begin(), rows.end(), unsold), rows.end());
    // Lying in a dish is enough to list the seed: the list is asked for again with the window
    // still open, and the same seed now appears.
    Dishes({unsold->ItemId()});
    const auto withDish = box->GetFeedList();
    EXPECT_NE(std::find(withDish.begin(), withDish.end(), unsold), withDish.end());
}

}  // namespace
}  // namespace LocalApplication::feedtest

namespace LocalApplication::feedtest {
namespace {

// Adds the balloon that stands between a tap on the box and the window. The hooks are reset before
// the room is taken down, because a test's openCare holds a reference to a local variable that is
// gone by then.
class FeedBalloonTest : public FeedWindowTest {
protected:
    void TearDown() override {
        CareHooks::Reset();
        FeedWindowTest::TearDown();
    }
    // Finds a button by the picture on its own object, not on a child. Null when no button shows
    // that sprite.
    static engine::GameObject* ButtonWithSprite(engine::GameObject* root, const std::string& sprite) {
        for (PressButton* button : root->GetComponentsInChildren<PressButton>()) {
            if (SpriteOf(button->gameObject()) == sprite) return button->gameObject();
        }
        return nullptr;
    }
};

TEST_F(FeedBalloonTest, ATapOnTheBoxOffersSeedsAndFlowersAndATapElsewhereClosesIt) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    engine::Camera* camera = CameraUtil::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    // The tap goes through the camera: the middle of the box's drawn bounds is turned into a
    // screen point, so the test follows the box wherever the room places it.
    const engine::Vector3 onBox = camera->WorldToScreenPoint(box->renderer->bounds().center);
    Tap({onBox.x, onBox.y});
    Frames(2);
    engine::GameObject* balloon = engine::GameObject::Find("FeedBalloon");
    ASSERT_NE(balloon, nullptr);
    engine::GameObject* seeds = ButtonWithSprite(balloon, "icon_tane");
    ASSERT_NE(seeds, nullptr);
    Tap(seeds);
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("FeedBalloon"), nullptr);
    ASSERT_NE(box->feedPanel.get(), nullptr);
    EXPECT_FALSE(box->isFlower());
    // The window has to go before the second half, which expects that no panel is open at its end.
    CloseWindow(box);

    InFrame([box] { box->Click(); });
    ASSERT_NE(engine::GameObject::Find("FeedBalloon"), nullptr);
    // Off the UI, over the room.
    Tap({kWidth / 2.0f, 60.0f});
    Frames(2);
    EXPECT_EQ(engine::GameObject::Find("FeedBalloon"), nullptr);
    EXPECT_EQ(box->feedPanel.get(), nullptr);
}

TEST_F(FeedBalloonTest, AFullBackOffersTheCareSceneOrOpensTheWindowAnyway) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    // Holes 0, 1 and 2 are the whole back in layout 0, so no hole is left for a meal to grow in.
    TakeHoles({0, 1, 2});
    std::shared_ptr<Save::CharaHash> cared;
    CareHooks::openCare = [&cared](std::shared_ptr<Save::CharaHash> k) { cared = std::move(k); };

    // The second argument is true here, while OpenWindow passes false. With it, a full back brings
    // up the question first, and the window stays closed until the player answers.
    InFrame([box] { box->CreateFeedWindow(false, true); });
    Frames(2);
    EXPECT_EQ(NewestText(), FeedBox::FullText);
    EXPECT_EQ(box->feedPanel.get(), nullptr);
    PressOk();
    EXPECT_TRUE(Save::CharaHash::Equals(cared.get(), key.get()));

    // Asks again with flowers chosen, so the last check can tell that the choice outlived the
    // dialog and did not fall back to seeds.
    InFrame([box] { box->CreateFeedWindow(true, true); });
    Frames(2);
    ASSERT_EQ(NewestText(), FeedBox::FullText);
    // A tap beside the dialog.
    Tap({8.0f, kHeight - 8.0f});
    Frames(3);
    ASSERT_NE(box->feedPanel.get(), nullptr);
    EXPECT_TRUE(box->isFlower());
}

}  // namespace
}  // namespace LocalApplication::feedtest

namespace LocalApplication::feedtest {
namespace {

// Clears both lesson flags after the base set-up has set them, so the order of the two matters:
// the other way round no lesson would appear.
class FeedLessonTest : public FeedWindowTest {
protected:
    void SetUp() override {
        FeedWindowTest::SetUp();
        Save().SetProgressFlag(ProgressId::FeedBoxTutorial, false, true);
        Save().SetProgressFlag(ProgressId::CrossBreedingTutorial, false, true);
    }
    // Reads the lesson windows through; false when they never end.
    bool ReadLessons() {
        return lessontest::ReadLessons([this](engine::GameObject* go) { Tap(go); }, [this] { Frames(2); });
    }
};

// The feed-box lesson comes first; the cross-breeding one once a second dish
// exists. Each flag is set only after its windows were read.
TEST_F(FeedLessonTest, TheFeedingLessonsShowOnceAndMarkThemselvesAfterwards) {
    FeedBox* box = OpenFeedRoom(0);
    ASSERT_NE(box, nullptr);
    // With a single dish the cross-breeding lesson has no reason to show, so the first opening
    // brings the feed-box lesson alone.
    Save().Data()->DishCount = 1;
    ASSERT_NE(OpenWindow(box), nullptr);
    EXPECT_TRUE(AppUtil::IsShowingTutorialDialog());
    // The flag is still off while the lesson is on show, so a player who leaves halfway gets it
    // again.
    EXPECT_FALSE(Save().IsProgressFlag(ProgressId::FeedBoxTutorial));
    ASSERT_TRUE(ReadLessons());
    EXPECT_TRUE(Save().IsProgressFlag(ProgressId::FeedBoxTutorial));
    EXPECT_FALSE(Save().IsProgressFlag(ProgressId::CrossBreedingTutorial));
    CloseWindow(box);

    ASSERT_NE(OpenWindow(box), nullptr);
    EXPECT_FALSE(AppUtil::IsShowingTutorialDialog());
    CloseWindow(box);

    // The second dish is what brings the other lesson: the opening just before, still with one
    // dish, showed none although its flag was off.
    Save().UpgradePlaceDish(2, true);
    ASSERT_NE(OpenWindow(box), nullptr);
    EXPECT_TRUE(AppUtil::IsShowingTutorialDialog());
    ASSERT_TRUE(ReadLessons());
    EXPECT_TRUE(Save().IsProgressFlag(ProgressId::CrossBreedingTutorial));
}

}  // namespace
}  // namespace LocalApplication::feedtest
