// The goods screen as a player reaches it from a garden not expanded yet:
// the menu's layout button, the goods picture of the layout popup, the
// screen's lesson read page by page, a goods put out by a tap on its cell
// and another by a drag from its cell onto a marked place, the first one
// put away again by dragging it into the window, the second moved onto the
// first one's place, and the list sorted by size in the sort window. The save holds what stands where. One run on the
// manual clock.
#include "e2e/DecorSaves.h"
#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

using nlohmann::json;

// Window points of the garden's menu, the layout popup and the screen.
constexpr Point kMenuButton{392, 742};
constexpr Point kLayoutButton{224, 415};
constexpr Point kGoodsScreen{274, 398};
constexpr Point kLessonCheck{225, 470};
// The list's first cell (the bench, wide) and third (the garden basket).
constexpr Point kBenchCell{35, 610};
constexpr Point kBasketCell{140, 610};
// A free floor place the basket's drag ends on, where the bench stands
// after its tap, and a point over the window.
constexpr Point kFloorPlace{250, 300};
constexpr Point kPlacedBench{150, 325};
constexpr Point kPlacedBasket{262, 292};
// The marker of the right one of the two places the bench stood on.
constexpr Point kBenchesPlace{160, 350};
constexpr Point kOverWindow{225, 650};
constexpr Point kSortButton{370, 527};
constexpr Point kBySize{288, 375};
constexpr Point kSortCheck{297, 568};
constexpr EndToEnd::Box kWindowArea{0, 490, 450, 800};
constexpr EndToEnd::Box kCells{0, 580, 450, 690};
constexpr EndToEnd::Box kGround{60, 270, 360, 440};

// Rows of the fixture's goods.
constexpr int kBench = 1;
constexpr int kBasket = 71;
constexpr std::int64_t kGoodsLessonFlag = 1 << 19;
// The place the basket's drag from the list ends on.
constexpr const char* kDroppedOn = "2";

constexpr int kGardenShot = 320, kMenuTap = 330, kLayoutTap = 400, kScreenTap = 450, kLessonShot = 530;
constexpr int kFirstLessonTap = 540, kLessonPages = 5, kLessonStep = 30, kReadShot = 690;
constexpr int kCellTap = 700, kTapShot = 715, kDragStart = 730, kDragFrames = 20, kDragShot = 740, kPlacedShot = 780;
constexpr int kPutAwayStart = 800, kPutAwayShot = 812, kPutAwayEnd = 830, kMoveStart = 835, kMoveFrames = 10,
              kMovedShot = 847, kSortTap = 850, kSortShot = 875;
constexpr int kBySizeTap = 880, kCheckTap = 900, kLastFrame = 930;

TEST_F(EndToEnd, GoodsLayoutPlacesMovesPutsAwayAndSorts) {
    Install(DecorSaves::GoodsGarden(NewGame()));
    auto arguments = Offline(kLastFrame);
    arguments.insert(arguments.end(), {"--random-seed", "7"});
    AddTap(arguments, kTitle, kTitleTapFrame);
    AddTap(arguments, kMenuButton, kMenuTap);
    AddTap(arguments, kLayoutButton, kLayoutTap);
    AddTap(arguments, kGoodsScreen, kScreenTap);
    for (int page = 0; page < kLessonPages; ++page) AddTap(arguments, kLessonCheck, kFirstLessonTap + page * kLessonStep);
    AddTap(arguments, kBenchCell, kCellTap);
    AddDrag(arguments, kBasketCell, kFloorPlace, kDragStart, kDragFrames);
    AddDrag(arguments, kPlacedBench, kOverWindow, kPutAwayStart, kDragFrames);
    AddDrag(arguments, kPlacedBasket, kBenchesPlace, kMoveStart, kMoveFrames);
    AddTap(arguments, kSortButton, kSortTap);
    AddTap(arguments, kBySize, kBySizeTap);
    AddTap(arguments, kSortCheck, kCheckTap);
    const auto shots = AddScreenshots(arguments, "goods-layout",
                                      {kGardenShot, kLessonShot, kReadShot, kTapShot, kDragShot, kPlacedShot,
                                       kPutAwayShot, kPutAwayEnd, kMovedShot, kSortShot, kLastFrame});
    const Result run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.log;

    // Two goods put out, one put away, one moved.
    const std::vector<std::string> sounds = Sounds(run);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se14_move"), 3);
    EXPECT_TRUE(Plays(run, "se04_cancel")) << "the put-away";

    const json save = DecodeSave(Main());
    const json& goods = save["BackgroundDataCore"]["0"]["Goods"];
    ASSERT_TRUE(goods.is_object()) << save.dump();
    int baskets = 0, benches = 0;
    std::string basketPlace;
    for (const auto& [place, id] : goods.items()) {
        baskets += id.get<int>() == kBasket;
        benches += id.get<int>() == kBench;
        if (id.get<int>() == kBasket) basketPlace = place;
    }
    EXPECT_EQ(baskets, 1) << goods.dump();
    EXPECT_NE(basketPlace, kDroppedOn) << "the basket moved on to where the bench stood";
    EXPECT_EQ(benches, 0) << "the bench went back into the list: " << goods.dump();
    EXPECT_EQ(goods.size(), 1u);
    EXPECT_NE(save["Progress"]["0"].get<std::int64_t>() & kGoodsLessonFlag, 0) << "the lesson was read";

    std::map<int, std::shared_ptr<engine::Texture2D>> shot;
    for (int frame : {kGardenShot, kLessonShot, kReadShot, kTapShot, kDragShot, kPlacedShot, kPutAwayShot, kPutAwayEnd,
                      kMovedShot, kSortShot, kLastFrame}) {
        shot[frame] = Shot(shots, frame);
        ASSERT_TRUE(shot[frame]) << "frame " << frame;
    }
    EXPECT_GT(Changed(*shot[kGardenShot], *shot[kReadShot], kWindowArea), 0.3) << "the layout window";
    EXPECT_GT(Changed(*shot[kLessonShot], *shot[kReadShot], EndToEnd::Box{40, 280, 410, 480}), 0.3) << "lesson closed";
    EXPECT_GT(Changed(*shot[kReadShot], *shot[kTapShot], kGround), 0.01) << "the bench stands in the garden";
    EXPECT_GT(Changed(*shot[kTapShot], *shot[kPlacedShot], kGround), 0.01) << "the basket stands in the garden";
    EXPECT_GT(Changed(*shot[kPlacedShot], *shot[kPutAwayEnd], kGround), 0.01) << "the bench is gone";
    EXPECT_GT(Changed(*shot[kPutAwayEnd], *shot[kMovedShot], kGround), 0.01) << "the basket moved";
    EXPECT_GT(Changed(*shot[kPutAwayEnd], *shot[kSortShot], EndToEnd::Box{100, 300, 350, 480}), 0.3)
        << "the sort window";
    EXPECT_GT(Changed(*shot[kPutAwayEnd], *shot[kLastFrame], kCells), 0.01) << "the cells in size order";
}

}  // namespace
}  // namespace e2e
