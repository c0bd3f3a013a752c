#include "game/care/CareFlowerPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/CareFlower.h"
#include "game/core/UtilScene.h"
#include "game/creatures/flowers/FlowerTimer.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {

namespace {

// The growth timer hangs under the hole, small: holes stand closer
// together than a whole gauge is wide.
constexpr engine::Vector2 kTimerPos{0.0f, -28.0f};
constexpr float kTimerScale = 0.4f;
// The stem-length icon sits at the lower right of the picture.
constexpr engine::Vector2 kLengthPos{30.0f, -30.0f};

}  // namespace

engine::GameObject* CareFlowerPrefab::Create(engine::Transform* parent) {
    engine::RectTransform* root = UiPrefabParts::Rect(kName, parent);
    root->SetSizeDelta({kSize, kSize});

    // The picture is the button's graphic and its hit area: holes stand
    // closer together than a button's width, so only what is drawn is hit.
    engine::RectTransform* pictureRect = UiPrefabParts::Placed("Image", root, {0.5f, 0.5f}, {50.0f, 50.0f});
    auto* picture = pictureRect->gameObject()->AddComponent<engine::Image>();
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);

    engine::RectTransform* lengthRect = UiPrefabParts::Placed("Length", root, {0.5f, 0.5f}, {40.0f, 40.0f});
    lengthRect->SetAnchoredPosition(kLengthPos);
    auto* length = lengthRect->gameObject()->AddComponent<engine::Image>();
    length->SetRaycastTarget(false);
    length->SetPreserveAspect(true);
    lengthRect->gameObject()->SetActive(false);

    FlowerTimer* timer = nullptr;
    if (engine::GameObject* timerObject = Util::Instantiate(FlowerTimer::kTemplateName, root)) {
        if (auto* timerRect = dynamic_cast<engine::RectTransform*>(timerObject->transform())) {
            timerRect->SetAnchoredPosition(kTimerPos);
            timerRect->SetLocalScale({kTimerScale, kTimerScale, 1.0f});
        }
        timer = timerObject->GetComponent<FlowerTimer>();
        timerObject->SetActive(false);
    }

    auto* flower = root->gameObject()->AddComponent<CareFlower>();
    flower->button = button;
    flower->image = picture;
    flower->lengthIcon = length;
    flower->timer = timer;
    if (timer) timer->SetFlower(flower);
    const engine::Ref<CareFlower> target(flower);
    button->onClick().Add([target] {
        if (CareFlower* hole = target.get()) hole->Click();
    });
    return root->gameObject();
}

void CareFlowerPrefab::Register() { engine::TemplateRegistry::Register(kName, &CareFlowerPrefab::Create); }

}  // namespace LocalApplication
