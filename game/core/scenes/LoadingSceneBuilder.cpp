/*
 * Lays out the loading screen: a background on the canvas itself, the lettering and the bar under
 * the default UI parent, and the controller that drives them. The one link between view and
 * controller is the slider handed over at the end.
 */
#include "game/core/scenes/LoadingSceneBuilder.h"

#include <memory>

#include "engine/ui/Slider.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/LoadingScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/SliderBuilder.h"
#include "game/ui/builders/UIBuilder.h"

namespace LocalApplication {

void LoadingSceneBuilder::Build() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(true);
    // Created before the canvas is checked, so even without a canvas the visit is prepared and the
    // garden requested; the slider then stays empty, which WaitLoad allows for.
    auto* scene = SceneObjects::CreateController<LoadingScene>("LoadingScene");
    SceneObjects::CreateEventSystem();
    if (!canvas) return;

    // The background covers the screen's margins too.
    auto back = std::make_shared<ImageBuilder>(kBackSprite, false);
    back->SetName("Background");
    back->SetParent(canvas->transform());
    back->SetSizeByParent();
    back->NonRaycastTarget(true);
    if (engine::GameObject* made = back->Show()) made->transform()->SetAsFirstSibling();

    engine::Transform* ui = UIBuilder::defaultParent();
    auto text = std::make_shared<ImageBuilder>(ResourceManager::GetLocalizedSprite(kTextSprite), true);
    text->SetName("LoadingText");
    text->SetParent(ui);
    text->SetPosition(0.0f, 60.0f);
    text->SetSizeBySprite();
    text->NonRaycastTarget(true);
    text->Show();

    auto bar = std::make_shared<SliderBuilder>("LoadingBar");
    bar->SetParent(ui);
    bar->SetPosition(0.0f, -40.0f);
    bar->SetBg(kBarTrack);
    bar->SetFill(kBarFill);
    bar->SetFg(kBarFrame);
    bar->SetSizeBySprite();
    // Uses the same constant that WaitLoad is given, so the bar is full when the wait ends.
    bar->SetValue(0.0f, LoadingScene::kLoadTime);
    scene->slider = bar->Show<engine::Slider>();
}

}  // namespace LocalApplication
