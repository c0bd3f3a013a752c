#include "game/garden/garden/GardenSceneBuilder.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/layout/ExpandChecker.h"
#include "game/garden/services/MenuServices.h"
#include "game/garden/scenery/GardenBackgroundBuilder.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {
namespace {

// Top edges below the screen's top on the left: the money frames (64), then
// the present button (112), then the lucky-flower button, each with a margin.
constexpr float kPresentTop = 2.0f * GardenSceneBuilder::kMargin + 64.0f;
constexpr float kLuckyFlowerTop = kPresentTop + GardenSceneBuilder::kMargin + GardenSceneBuilder::kButtonSize;

// A button of the garden's UI at a corner of its parent, pivoted on the
// same point, sized by the layout so that a missing picture still leaves
// something to tap.
engine::GameObject* CornerButton(const char* name, const char* sprite, engine::Transform* parent,
                                 engine::Vector2 anchor, engine::Vector2 position, std::function<void()> action) {
    auto button = std::make_shared<ButtonBuilder>();
    button->SetName(name);
    button->SetImage(sprite);
    button->SetSize(GardenSceneBuilder::kButtonSize, GardenSceneBuilder::kButtonSize);
    button->SetParent(parent);
    button->SetAnchor(anchor);
    button->SetPivot(anchor);
    button->SetPosition(position);
    button->SetAction(std::move(action));
    return button->Show();
}

void BuildGardenUi(GardenScene* scene) {
    engine::Transform* ui = scene->sceneUi ? scene->sceneUi->transform() : nullptr;
    const engine::Ref<GardenScene> self(scene);
    const float m = GardenSceneBuilder::kMargin;

    CornerButton("DoorButton", GardenSceneBuilder::kDoorSprite, ui, {0.0f, 0.0f}, {m, m}, [self] {
        if (self) self->OpenDoor();
    });

    // The lucky-flower button stands on the left edge, under the money
    // frames and the present button.
    if (engine::GameObject* lucky = MenuServices::createLuckyFlowerButton(ui ? ui->gameObject() : nullptr)) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(lucky->transform())) {
            rt->SetAnchorMin({0.0f, 1.0f});
            rt->SetAnchorMax({0.0f, 1.0f});
            rt->SetPivot({0.0f, 1.0f});
            rt->SetAnchoredPosition({m, -kLuckyFlowerTop});
        }
    }

    // The present button's picture is its first child: the gift bobs over
    // the button while presents wait.
    engine::GameObject* present =
        CornerButton("PresentButton", GardenSceneBuilder::kPresentSprite, ui, {0.0f, 1.0f}, {m, -kPresentTop}, [self] {
            if (self) self->OpenPresent();
        });
    if (!present) return;
    auto picture = std::make_shared<ImageBuilder>(GardenSceneBuilder::kPresentPictureSprite, false);
    picture->SetName("Picture");
    picture->SetParent(present);
    picture->SetAnchor(0.5f, 0.5f);
    picture->SetSizeBySprite();
    picture->NonRaycastTarget(true);
    picture->Show();
    present->SetActive(false);
    scene->presentButton = present;
}

}  // namespace

void GardenSceneBuilder::Build() {
    Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<GardenScene>("GardenScene");
    SceneObjects::CreateEventSystem();
    CameraController* camera = StageSceneParts::BuildCamera();
    StageSceneParts::BuildSceneUi(scene, camera);
    BuildGardenUi(scene);
    const GardenBackgroundObjects stage = GardenBackgroundBuilder::Build();
    // The third and fourth plots come with the expansion.
    for (std::size_t i = kFirstExpandedField; i < stage.fields.size(); ++i) {
        engine::GameObject* field = stage.fields[i];
        if (!field) continue;
        const engine::Ref<engine::GameObject> plot(field);
        ExpandChecker::Attach(field, ExpandChecker::ActionType::onAwakeIfNotExpanded, [plot](bool expanded) {
            if (plot) plot->SetActive(expanded);
        });
    }
}

}  // namespace LocalApplication
