/*
 * Builds the picture-book scene in code and registers the building function under the scene's
 * name. Build makes the controller first, then hangs the visible parts on the canvas. Two links
 * tie the controller to them: its listParent field, which gives it the container to fill, and the
 * back button's action, which calls its Back.
 */
#include "game/care/book/IllustrationSceneBuilder.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/care/book/IllustrationScene.h"
#include "game/care/book/SelectIllustrationContentPrefab.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/core/scenes/StagioScene.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {

namespace {

// A pale cream where the book's background sprite is missing.
constexpr engine::Color kPaper{1.0f, 0.97f, 0.9f, 1.0f};

void BuildBackground(engine::GameObject* canvas) {
    std::shared_ptr<engine::Sprite> sprite = ResourceManager::GetSprite(IllustrationSceneBuilder::kBackgroundSprite);
    auto back = std::make_shared<ImageBuilder>(sprite, false);
    back->SetName("Background");
    back->SetParent(canvas->transform());
    back->SetSizeByParent();
    back->NonRaycastTarget(true);
    if (!sprite) back->SetColor(kPaper);
    // As first sibling it is drawn behind whatever else stands on the canvas.
    if (engine::GameObject* made = back->Show()) made->transform()->SetAsFirstSibling();
}

}  // namespace

void IllustrationSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    auto* scene = SceneObjects::CreateController<IllustrationScene>("IllustrationScene");
    SceneObjects::CreateEventSystem();
    // Without a canvas the controller and the event system still exist, but listParent stays null.
    if (!canvas) return;
    BuildBackground(canvas);

    engine::Transform* ui = UIBuilder::defaultParent();
    engine::GameObject* list = UIUtil::CreateEmpty("ListParent", ui);
    if (auto* rt = list ? dynamic_cast<engine::RectTransform*>(list->transform()) : nullptr) {
        // The x anchors 0 and 1 with a width delta of 0 make the container as wide as its parent.
        // The y anchors coincide, so the 840 is its real height, set 20 below the middle.
        rt->SetAnchorMin({0.0f, 0.5f});
        rt->SetAnchorMax({1.0f, 0.5f});
        rt->SetSizeDelta({0.0f, kListParentHeight});
        rt->SetAnchoredPosition({0.0f, -20.0f});
        scene->listParent = rt;
    }

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("BackButton");
    back->SetImage(kBackSprite);
    back->SetSizeBySprite();
    back->SetParent(ui);
    back->SetAnchor(0.0f, 1.0f);
    back->SetPivot(0.0f, 1.0f);
    // Anchor and pivot are both the top left corner, so (20, -20) leaves a 20 unit gap to the left
    // and top edges.
    back->SetPosition(kMargin, -kMargin);
    // Back plays its own cancel sound.
    back->NoSound();
    // The action holds a Ref and tests it on each tap, so it does nothing once the controller is
    // gone.
    const engine::Ref<IllustrationScene> self(scene);
    back->SetAction([self] {
        if (IllustrationScene* book = self.get()) book->Back();
    });
    back->Show();
}

void IllustrationSceneBuilder::Register() {
    engine::SceneManager::Register(StagioScene::Illustration, &IllustrationSceneBuilder::Build);
    SelectIllustrationContentPrefab::Register();
}

}  // namespace LocalApplication
