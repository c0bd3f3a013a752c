#pragma once
// One cell of the seed window: a seed's icon and held count. A tap on a
// free or held seed sows the field whose window is open; pressing it and
// sliding out of the cell carries the seed over the garden, sowing every
// empty field the finger reaches until it is lifted or the seeds run out;
// a tap on a seed not held opens the buy dialog, or the Sunday notice for a
// seed out of season.
#include <memory>
#include <string>

#include "engine/async/Disposable.h"
#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace LocalApplication {

class SeedOds;

class SeedContent : public ContentChanger<const SeedOds*>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    static constexpr engine::Vector2 iconSize{120.0f, 120.0f};
    static constexpr const char* InfinityText = "× ∞";
    static constexpr const char* SundayNotice = "この種は毎週日曜日に\n購入可能になります";
    // The scale of a pressed cell.
    static constexpr float PressedScale = 1.5f;
    // Shares of the screen near its edges that pan the view, and the pan
    // step per frame.
    static constexpr float EdgeX = 0.1f;
    static constexpr float EdgeY = 0.05f;
    static constexpr float PanStep = 0.3f;

    // While the opening tutorial teaches sowing, only the cell of this seed
    // reacts (the others are disabled); -1 lets every cell react.
    static inline int tutorialSeedId = -1;

    // The finger went down on the cell and has neither left it nor lifted.
    bool pointing = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> buyIcon;
    std::shared_ptr<engine::ReactiveProperty<int>> counter;

    int SeedId() const;
    bool isOutSeasonSeed() const;
    // "× ∞" below 0, else "× 1,234".
    static std::string CountText(int count);
    // The pan step and the pinned touch point for a finger at (x, y) on a
    // screen of (w, h) pixels.
    struct EdgePan {
        engine::Vector2 step;
        engine::Vector2 point;
    };
    static EdgePan EdgePanAt(engine::Vector2 touch, engine::Vector2 screen);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // The cell's button.
    void Click();
    // Both outlive the cell, which goes as the seed is lifted or sown: they
    // hold only the icon.
    engine::Task<void> Drag();
    engine::Task<void> Finish();

protected:
    void InitContent() override;
    void ChangeContent() override;

private:
    void ShowCount(int count);

    engine::Disposable counterView_;
};

}  // namespace LocalApplication
