#pragma once
// One dish of the feed window's row: it shows the feed in that dish or an
// empty dish, fills while a feed cell is dragged over it, ticks on a tap,
// and is dragged onto the take-back band or onto another dish to swap.
// Dish k of the row (its sibling index) shows element k of the place's
// list; the filled dishes always come first.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace LocalApplication {

class FeedBox;
class IFeedOds;

class FeedDish : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler {
public:
    static constexpr const char* Tag = "FeedDish";
    static constexpr const char* EmptySpriteName = "icon_saratane";
    static constexpr const char* CheckSpriteName = "toggle_check";
    static inline const engine::Vector2 iconSize{70.0f, 70.0f};
    // The take-back band reaches this many canvas units above the safe area.
    static constexpr float RecoveryBand = 150.0f;

    bool pointing = false;
    const IFeedOds* feedData = nullptr;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> copy;
    engine::Ref<engine::GameObject> checkMark;
    std::shared_ptr<engine::Sprite> sprite;

    // The feed dragged out of the list; null otherwise.
    static const IFeedOds* currentFeed() { return currentFeed_; }
    static void SetCurrentFeed(const IFeedOds* feed) { currentFeed_ = feed; }
    // The ticked dishes in ticking order; empty while nothing is ticked.
    static std::vector<engine::Ref<FeedDish>>& selectingList() { return selectingList_; }
    static std::shared_ptr<engine::Sprite> emptySprite();
    static void EndRecovery();
    // Touch 0 is in the take-back band.
    static bool isRecoveryArea();

    bool ExistsFeed() const { return feedData != nullptr; }
    // The dish's place in the row.
    int position() const;
    // Filled dishes first, then by position.
    bool operator<(const FeedDish& other) const;
    // The row's dishes in that order (null parent: every dish of the scene).
    static std::vector<FeedDish*> SortedDishes();

    void Set(int feedId);
    void SetPosition();
    void SetCheck();
    void UnsetCheck();
    void BeginDrag();
    void EndDrag();
    void RecoveryFeed(FeedBox* box);
    bool IsChecked() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    // Test and title resets of the window-wide state.
    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline const IFeedOds* currentFeed_ = nullptr;
    static inline std::vector<engine::Ref<FeedDish>> selectingList_;
    static inline std::shared_ptr<engine::Sprite> empty_;
};

}  // namespace LocalApplication
