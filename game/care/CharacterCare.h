#pragma once
// The controller of the care screen: for the creature in
// CarePreview::previewChara it builds the hole buttons over a picture of the
// creature and holds what they share: the care mode, the undo stack with its
// undo button, the end button's state, the display toggles with their
// one-time tutorials, the cut-all and the hole layout while a flower is
// dragged in for planting. Every hole change goes through CheckFlower, which
// writes the save (dirty only) and updates the large creature.
//
// The host (the care scene, or the arrangement mode) sets the scene fields,
// calls StartCare and asks changed / isPulling / AnyFlower; nothing here
// knows which host it runs in.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/care/CareMode.h"
#include "game/care/ICareMenu.h"
#include "game/data/save/HolePositions.h"
#include "game/data/save/IFlowerData.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Toggle;
class Transform;
}  // namespace engine

namespace LocalApplication {

class CareFlower;
class CarePreview;

class CharacterCare : public engine::Behaviour {
public:
    using CarePtr = std::shared_ptr<ICareMenu>;

    static constexpr const char* SelectSound = "se01_sentaku";
    static constexpr const char* HelpIcon = "icon_help";
    static constexpr const char* NoGrowingText = "アンプルを使用できる\n植物がありません";
    static constexpr const char* NoAmpouleText = "アンプルがありません\nショップにいどうしますか?";
    static constexpr const char* ShopScene = "Shop";
    static constexpr float FadeTime = 0.2f;
    // The whole cut-all's fades take about this long together.
    static constexpr float PullTime = 0.5f;
    // Progress flags of the one-time tutorials.
    static constexpr int AmpouleFlag = 7;
    static constexpr int TimerFlag = 8;
    static constexpr int FrameFlag = 9;
    static constexpr int CountFlag = 10;

    CareMode careMode = CareMode::Cut;
    static CharacterCare* instance;

    // Set by the scene.
    engine::Ref<engine::Image> charaImage;
    std::vector<engine::Ref<engine::Image>> eyesImage;
    engine::Ref<engine::RectTransform> flowerParent;
    engine::Ref<CarePreview> preview;
    engine::Object::Template flowerTemplate;
    engine::Ref<engine::Toggle> selectingToggle;
    engine::Ref<engine::Transform> ampouleToggle;
    engine::Ref<engine::GameObject> allButton;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> endButton;
    engine::Ref<engine::Button> backButton;
    // Timer, hole frame, size mark.
    std::vector<engine::Ref<engine::Toggle>> uiToggles;

    HolePositions positions;
    // Null until StartCare has made the map.
    std::unique_ptr<std::map<int, engine::Ref<CareFlower>>> holesDic;
    bool isPulling = false;
    bool isUseAmpoule = false;

    // ---- the host's side ----
    void StartCare();
    bool changed() const;
    bool AnyFlower() const;
    void PullAllFlowers();
    const std::function<bool()>& endButtonFunc() const { return endButtonFunc_; }
    void endButtonFunc(std::function<bool()> func) { endButtonFunc_ = std::move(func); }

    // ---- the undo stack ----
    void AddCare(CarePtr record);
    ICareMenu* lastCare() const;
    // The newest record of this hole whose target still exists; null when none.
    ICareMenu* GetCare(int holeId) const;
    template <typename T>
    T* GetCare(int holeId) const {
        return dynamic_cast<T*>(GetCare(holeId));
    }
    // Records on the stack, oldest first (empty before StartCare).
    const std::vector<CarePtr>& careList() const { return careList_; }
    void Undo();

    // ---- holes ----
    void CheckFlower(int holeId, const std::shared_ptr<IFlowerData>& data, const ICareMenu* record);
    void ChangeHoleData(int holeId, bool checkFlower);
    void ChangeHoleData(int holeId, const std::shared_ptr<IFlowerData>& data);
    CareFlower* CreateHole(int holeId, const std::shared_ptr<IFlowerData>& data);
    CareFlower* GetHole(int holeId) const;
    void ActivePlantableHoles(int holeCount);
    void InactiveMultiHoles();
    void CheckMultiHoles(int holeId);

    // ---- the scene's controls ----
    void SelectCut(engine::Toggle* toggle);
    void SelectAmpoule(engine::Toggle* toggle);
    void ToggleTimer(bool isOn);
    void ToggleFrame(bool isOn);
    void ToggleCount(bool isOn);

    void SetupUiToggle(engine::Toggle* toggle, bool isOn, int flagId);
    void CheckCreateHelpIcon(engine::Transform* parent, int flagId, engine::Vector2 anchor = {1.0f, 1.0f});
    void DestroyHelpIcon(engine::Transform* parent);
    void ChangeEyes(std::shared_ptr<engine::Sprite> sprite, float seconds);

    // The hole buttons in the cut-all's random order: each key drawn from
    // 0..INT32_MAX, sorted stably so equal keys keep their order.
    static std::vector<int> ShuffleHoles(const std::vector<int>& holes, const std::function<int()>& randomKey);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<CarePtr> careList_;
    bool hasCareList_ = false;
    std::function<bool()> endButtonFunc_;

    void SetCharaImage();
    void ApplyToggle(int index, bool isOn);
    bool AnyGrowing() const;
    void PaintHoles();
    engine::Task<void> CreateHolesAsync();
    engine::Task<void> WatchButtonsAsync();
    engine::Task<void> WatchSelectionAsync();
    engine::Task<void> SelectAmpouleAsync(engine::Ref<engine::Toggle> toggle);
    engine::Task<void> PullAllFlowersAsync();
    engine::Task<void> ChangeEyesAsync(std::shared_ptr<engine::Sprite> sprite, float seconds);
};

}  // namespace LocalApplication
