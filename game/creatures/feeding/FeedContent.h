#pragma once
// One cell of the feed window's list: the feed's icon, its held count, a
// size mark for flowers and a buy icon for seeds that can be bought. A tap
// puts one into the first empty dish; a drag out of the list fills every
// empty dish the finger enters; a tap on a seed the player lacks offers to
// buy it. The care scene's planting cell derives from it and replaces what
// the feed does (the virtual operations below).
#include <memory>

#include "engine/async/Disposable.h"
#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/master/IFeedOds.h"
#include "game/ui/lists/DraggableContent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace LocalApplication {

class FeedContent : public DraggableContent<const IFeedOds*> {
public:
    static constexpr const char* InfinityText = "× ∞";
    static constexpr const char* SizeMarkPrefix = "size_mark_";
    static constexpr const char* CannotEatText = "※この植物をぽめりんに\n直接食べさせることはできません";
    static constexpr const char* ShapeText = "スポットの形が合わないので\n与えることができません";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> sizeImage;
    engine::Ref<engine::GameObject> buyIcon;
    std::shared_ptr<engine::ReactiveProperty<int>> counter;

    const IFeedOds* feed() const { return key; }
    bool isInfinity() const;
    engine::Vector2 iconSize() const;
    engine::RectTransform* rectTransform() const;

    void CheckCount();
    // The count text: "× ∞" below 0, else "× 1,234".
    static std::string CountText(int count);

    virtual bool IsInteractable();
    virtual void ShowFailedDialog();
    virtual bool CheckDrag();
    virtual void EndDrag();
    virtual void SetFeed();

protected:
    void InitContent() override;
    void ChangeContent() override;
    bool StartDrag(engine::PointerEventData& eventData) override;
    engine::Task<void> Drag(engine::Ref<engine::RectTransform> copy);

private:
    // Shows the seed's buy icon when it may be bought today.
    void ShowBuyIcon(bool show);

    engine::Disposable counterView_;
};

}  // namespace LocalApplication
