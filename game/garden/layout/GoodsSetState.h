#pragma once
// The garden's goods screen, a state of layout mode. The player browses the
// goods they own in a two-row list filtered by five tabs and ordered by the
// shared goods sorter; picks up goods standing in the garden and drags them
// to another place or onto the window to put them away; puts everything
// away, calls creatures back from the goods they play on, or goes to the
// shop; and sees how much of the planters' creature room is used.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/layouts/GoodsPlaceData.h"
#include "game/data/master/IGoodsOds.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/lists/HeavyListBuilder.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace LocalApplication {

class GoodsContent;
class GoodsSorter;
class IGoods;

class GoodsSetState : public HedgehogScene::LayoutStateBase {
public:
    using Predicate = std::function<bool(const IGoodsOds*)>;
    using GoodsList = HeavyListBuilder<GoodsContent, const IGoodsOds*>;

    // One filter tab: its icon and which rows it shows.
    class GoodsFunc {
    public:
        GoodsFunc(std::string imageId, Predicate func) : imageId_(std::move(imageId)), func_(std::move(func)) {}
        const std::string& imageId() const { return imageId_; }
        const Predicate& func() const { return func_; }

        // All, planters, wall and table, floor, event goods.
        static const std::vector<GoodsFunc>& goodsFuncs();
        // The garden layout's places, read on first use of IsWall; null
        // otherwise, so a new visit reads the layout the garden has then.
        static const std::vector<GoodsPlaceData>* places();

        static bool IsFloor(const IGoodsOds* row);
        // The row fits a wall or table place this garden actually has.
        static bool IsWall(const IGoodsOds* row);
        static void EndState();

    private:
        std::string imageId_;
        Predicate func_;
    };

    // The room limit the counter shows: 5 once the garden is expanded.
    static constexpr int PlanterLimit = 2;
    static constexpr int ExpandedPlanterLimit = 5;
    // Flags of the goods tutorial and of the event-goods tutorial.
    static constexpr int GoodsTutorialFlag = 19;
    static constexpr int MarshmallowTutorialFlag = 26;

    static constexpr const char* kPutAwayAllText =
        "庭に設置してある\nすべてのグッズを片づけますか?\n\n<color=#ff3e3d>※ぽめりんがあそんでいるグッズは\n収納されません</color>";
    static constexpr const char* kRecallText = "グッズであそんでいるぽめりんを\n元の位置に呼び戻します\nよろしいですか?";
    static constexpr const char* kCannotMoveText =
        "ぽめりんがいるため\nこのグッズはいどうできません\nいどうさせたい場合は\n先にぽめりんを植え替えてください";
    static constexpr const char* kPutAwayStripText = "ここにグッズをいどうさせるとかたづける";
    // The counter's text before the value: the spaces leave room for the
    // two counter images drawn over the frame (our font has no icon glyph
    // to put between them).
    static constexpr const char* kCounterPrefix = "        ×    ";

    ~GoodsSetState() override;

    void Enter() override;
    void Update() override;
    void Exit() override;

    // The movable goods standing on the garden's goods places.
    static std::vector<IGoods*> GetGoodsList(bool withRiding);
    // The owned rows, ordinary then event goods, through the tab and the
    // sorter.
    std::vector<const IGoodsOds*> GetSortedList() const;
    engine::Task<void> CheckTutorialsAsync();
    // Follows the finger until release; fire and forget.
    engine::Task<void> Drag(IGoods* target);
    engine::Task<void> OpenSortWindow();

    // YES of the put-away-all question.
    void PutAwayAll();
    // YES of the recall question.
    static void Recall();
    // The counter's text for a value.
    static std::string CounterText(int value);

    std::shared_ptr<GoodsList> lb;
    Predicate func;
    engine::Ref<engine::RectTransform> contentsParent;
    GoodsSorter* sorter = nullptr;

private:
    struct DragSession;
    void OnTab(int index, bool on, engine::Toggle* toggle);
    void EndDrag();

    std::shared_ptr<DragSession> drag_;
    // Read by flows and dialogs that may outlive the state.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace LocalApplication
