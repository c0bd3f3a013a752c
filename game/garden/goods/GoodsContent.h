#pragma once
// One cell of the goods layout's list: a goods row the player owns, with its
// icon, size, how many are left to put out in this garden and a new mark. A
// tap puts the goods on the first free place that takes it; sliding the
// finger up out of the list carries a copy of the icon over the garden,
// marks the places that take it and drops it on the place under the finger.
// The cell keeps the rules for putting goods out: some place of this garden
// takes the goods, more are owned than stand here, food goes out once a
// kind a day, and the planters' creature room is limited.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/master/IGoodsOds.h"
#include "game/ui/lists/DraggableContent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace LocalApplication {

class GoodsContent : public DraggableContent<const IGoodsOds*> {
public:
    static constexpr const char* kCannotPlaceText = "こちらのお庭には置けません\n他のお庭に置いてみてください";
    static constexpr const char* kFoodText = "Mサイズの食べ物系グッズは\n種類ごとに1日1個まで\n設置が可能です";
    static constexpr const char* kMaxPlanterText = "これ以上はプランターを設置できません";
    static constexpr const char* kCrossText = "×";
    static constexpr int kCountFontSize = 25;
    static constexpr int kCrossFontSize = 35;
    // Creatures the planters of a garden may hold, before and after the
    // expansion.
    static constexpr int kPlanterLimit = 2;
    static constexpr int kExpandedPlanterLimit = 5;
    // The event goods row of the marshmallow; every other wide event goods
    // is cake.
    static constexpr int kMarshmallowRow = 1;

    // Set by the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> sizeIcon;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> newImage;
    // Some place of this garden's layout takes the row's location.
    bool canPlace = false;
    // A drag out of the list is under way (until a frame after its end).
    static inline bool isDragging = false;

    const IGoodsOds* goods() const { return key; }
    // More are owned than stand in this garden.
    bool haveGoods() const;

    void SetCountText();
    // Counts and season shares again (after goods were put away).
    void CheckPlacing();
    // The tap.
    void Select();
    // True, after telling the player, when today's food of this kind is out.
    bool CanPutFood();
    // True, after telling the player, when the planters would hold too many.
    bool IsMaxPlanter();
    void DeleteNew();

    // Whether the garden's place rows take a goods of that location.
    static bool CanPlaceIn(GoodsLocation location);
    // The day's food flag of the row's kind: set when it goes out, cleared
    // when it is put away again; nothing for other rows.
    static void SetFoodFlag(const IGoodsOds* row, bool isSet);
    // Where the carried copy stands for a finger point: in the units of the
    // safe area's root, from its lower left corner, so it stays under the
    // finger with insets too.
    static engine::Vector2 CopyPosition(engine::Vector2 screen);

protected:
    void ChangeContent() override;
    bool StartDrag(engine::PointerEventData& eventData) override;

private:
    // The rules of putting goods out, in order, stopping at the first that
    // forbids.
    bool CanPutOut();
    // What a placement by tap or by drag does afterwards.
    void Placed();
    engine::Task<void> Drag(engine::Ref<engine::RectTransform> copy);
};

}  // namespace LocalApplication
