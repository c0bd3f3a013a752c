#pragma once
// One hole button of the care screen: a flower that lives in the UI. It shows
// the empty-hole mark, a growing plant or a bloom with its stem-length icon,
// and on demand a growth timer, a size mark and a frame around the holes the
// plant takes. A first tap selects the hole and shows the plant's name label;
// a second tap on the selected bloom cuts it a step shorter; a tap on an
// empty hole opens the planting window; a planting cell dropped on a fitting
// empty hole plants it. In ampoule mode a tap on a growing plant offers the
// ampoules. Every step becomes a care record handed to CharacterCare.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/flowers/FlowerList.h"

namespace engine {
class Button;
class Color;
class Image;
class Sprite;
}  // namespace engine

namespace LocalApplication {

template <typename T, typename TKey>
class CollectionBuilder;
class FeedContent;
class FlowerTimer;
class FlowerKindOds;
class FlowerVariationOds;
class ICareMenu;
class IFeedOds;
class ItemOds;

class CareFlower : public FlowerBase,
                   public engine::IDropHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    using PlantList = CollectionBuilder<FeedContent, const IFeedOds*>;

    static constexpr const char* HoleSprite = "hole_mark";
    static constexpr const char* NameSprite = "flower_name";
    static constexpr const char* BookButtonSprite = "illust_small";
    static constexpr const char* AmpouleButtonSprite = "ampoule_small";
    static constexpr const char* SizeMarkPrefix = "size_mark_";
    static constexpr const char* CutSound = "se13_cut";
    static constexpr const char* SelectSound = "se01_sentaku";
    static constexpr const char* PlantSound = "se12_kaika";
    static constexpr const char* NotUsableText = "この植物には使用できません";
    static constexpr const char* BookScene = "Illustration";
    static constexpr float HoleSize = 50.0f;
    static constexpr float PlantSize = 80.0f;
    static constexpr float PullTime = 0.5f;
    static constexpr float FadeTime = 0.2f;
    static constexpr int PlantFlag = 15;

    static CareFlower* currentHole;
    static std::shared_ptr<engine::Sprite> holeSp();
    static engine::Ref<engine::Transform> flowerName;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> lengthIcon;
    engine::Ref<FlowerTimer> timer;
    engine::Ref<engine::Image> image;
    std::shared_ptr<PlantList> cb;
    FlowerList* flowerList = nullptr;
    engine::Ref<engine::GameObject> holeFrame;
    engine::Ref<engine::GameObject> careSizeUi;
    engine::Ref<engine::GameObject> careFrameUi;

    ~CareFlower() override;

    CharaHashPtr charaHash() const override;
    bool timerEnabled() const;
    void timerEnabled(bool value);
    engine::Color iconColor() const;
    void iconColor(const engine::Color& value);
    std::shared_ptr<IFlowerData> holeData() const;

    void Init() override;
    engine::Task<void> CheckFlowerData() override;
    void Change(FlowerState state) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void ChangeSprite(const std::shared_ptr<engine::Sprite>& sprite, float size);
    void ChangeLengthIcon(StemLength length);
    void SetCareUi();
    void SetCareFrame(bool isOn);
    void SetCareCount(bool isOn);
    engine::GameObject* CreateHoleFrame(const FlowerKindOds* kind);
    void Click();
    void OpenMenu();
    void ShowFlowerName();
    engine::Task<void> CheckWindowAsync(bool checkCurrentHole);
    void UseAmpoule(const ItemOds* ampoule);
    void Undo(const ICareMenu* care);
    void PlantFlower(const FlowerVariationOds* flower);
    void PullFlower();
    void ResetCare();
    engine::Task<void> SortAsync();
    void SetPlants();
    void SetPlants(const FlowerList::Flowers* flowers);

    // Whether a three-hole slot's frame turns upside down: fewer than half of
    // its holes lie above the slot's position. Other slots never turn.
    static bool IsFrameRotated(engine::Vector2 slot, const std::vector<engine::Vector2>& holes);
    // The frame sprite for a kind of that many holes.
    static std::string FrameSprite(int size);
    // The size mark for a variation of that many holes.
    static std::string SizeMarkSprite(int size);

protected:
    void OnDestroy() override;

private:
    // The timer object shown or hidden, its gauge following the timer toggle.
    void ShowTimer(bool active);
    void HidePlantUi();
    void ShowBloomUi();
    void OpenAmpouleChoice();
    void CutStep();
    void RestoreRecord(const std::shared_ptr<IFlowerData>& data, const ICareMenu* care);
};

}  // namespace LocalApplication
