/*
 * Assembles the first scene by hand: overlay, canvas, paper, logo image, then the controller with
 * its list of logos. The pictures are read during the build, so the controller needs no loading of
 * its own before it can show them.
 */
#include "game/core/scenes/LogoSceneBuilder.h"

#include "engine/ui/Image.h"
#include "game/core/LocalizationSheetX.h"
#include "game/core/scenes/LogoArt.h"
#include "game/core/scenes/LogoScene.h"
#include "game/core/scenes/SceneObjects.h"
#include "game/prefabs/MainCanvasPrefab.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {
namespace {

// The paper the logos sit on (the palette's paper-light).
constexpr engine::Color kPaper{1.0f, 250.0f / 255.0f, 240.0f / 255.0f, 1.0f};

}  // namespace

void LogoSceneBuilder::Build() {
    Transition::Instance();
    engine::GameObject* canvas = MainCanvasPrefab::Create(nullptr);
    engine::Transform* uiRoot =
        canvas->transform()->Find(std::string(MainCanvasPrefab::kSafeAreaName) + "/" + MainCanvasPrefab::kUiRootName);

    // The paper hangs on the canvas itself and fills it, margins included, while the logo sits
    // inside the safe area.
    auto* paper = UiPrefabParts::Stretched("Paper", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    paper->SetColor(kPaper);
    paper->SetRaycastTarget(false);
    paper->transform()->SetAsFirstSibling();

    engine::RectTransform* logoRect = UiPrefabParts::Placed("Logo", uiRoot, {0.5f, 0.5f}, {0.0f, 0.0f});
    auto* logoImage = logoRect->gameObject()->AddComponent<engine::Image>();
    // Any tap skips, wherever it lands.
    logoImage->SetRaycastTarget(false);

    SceneObjects::CreateEventSystem();
    auto* scene = SceneObjects::CreateController<LogoScene>("LogoScene");
    scene->logoImage = logoImage;
    // Read returns one slot per name in this order, so the three indices below exist even when a
    // picture is null.
    const auto art = LogoArt::Read({kStudioLogo, kGameLogo, kGameLogoJa});
    LogoScene::LogoSprite studio{art[0], {}};
    LogoScene::LogoSprite game{art[1], {}};
    // Sized to reach the Japanese column; the columns before it stay null, which makes LogoSprite
    // use the default badge.
    game.languageSprites.resize(static_cast<std::size_t>(LocalizationSheetX::ja) + 1);
    game.languageSprites[static_cast<std::size_t>(LocalizationSheetX::ja)] = art[2];
    scene->logos = {studio, game};
    // The first logo waits under the overlay.
    logoImage->SetSprite(scene->logos.front().sprite());
    logoImage->SetNativeSize();
}

}  // namespace LocalApplication
