/*
 * Lends a running lesson's place on screen to the room chooser and takes it back afterwards.
 * RunAsync hides the lesson's objects, waits for the chooser's tween to end, builds a hole and an
 * arrow beside the chooser window, then waits for the panel to be destroyed. Every object needed
 * after a wait is held in a Ref and tested again, since a scene change can destroy it in between.
 */
#include "game/menu/dialogs/RoomChooserSpotlight.h"

#include <functional>
#include <memory>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/UtilScene.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

// The spotlight's root: the hole's parent holds the holes, its parent is
// the spotlight.
engine::GameObject* RootOf(engine::Unmask* hole) {
    // Each step up tolerates null, so a missing lesson or a hole without two ancestors gives null,
    // which SetShown ignores.
    engine::Transform* holes = hole ? hole->transform()->parent() : nullptr;
    engine::Transform* root = holes ? holes->parent() : nullptr;
    return root ? root->gameObject() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

engine::Unmask* RoomChooserSpotlight::FindLessonSpotlight() {
    SafeAreaResize* safeArea = Util::GetSafeArea();
    return safeArea ? safeArea->GetComponentInChildren<engine::Unmask>() : nullptr;
}

engine::Task<void> RoomChooserSpotlight::RunAsync(engine::Unmask* lesson, engine::RectTransform* window,
                                                  engine::RectTransform* buttons) {
    // The raw parameters are turned into Refs before the first await; past that point the pointers
    // may dangle, while a Ref tests false once its object is gone.
    const engine::Ref<engine::GameObject> lessonRoot = RootOf(lesson);
    const engine::Ref<engine::GameObject> lessonArrow = engine::GameObject::FindWithTag(AppUtil::kTutorialTag);
    const engine::Ref<engine::RectTransform> chooser = window;
    const engine::Ref<engine::RectTransform> tiles = buttons;
    engine::Transform* content = window ? window->parent() : nullptr;
    const engine::Ref<engine::GameObject> panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
    SetShown(lessonRoot.get(), false);
    SetShown(lessonArrow.get(), false);

    // Named, not temporaries of the await: the compiler destroys those
    // twice across a suspension.
    std::function<bool()> growing = [chooser] { return chooser && engine::Tweens::IsTweening(chooser.get()); };
    // A destroyed chooser makes the condition false, so this wait ends rather than hanging.
    // Measuring waits for the tween because the tile's position and size are read only once,
    // below.
    engine::Task<void> grown = engine::WaitWhile(std::move(growing));
    co_await grown;

    // With the lesson itself gone there is nothing to point out and nothing to give back.
    if (!lessonRoot) co_return;
    engine::Transform* first = tiles && tiles->childCount() > 0 ? tiles->GetChild(0) : nullptr;
    if (chooser && first) {
        auto* tile = static_cast<engine::RectTransform*>(first);
        engine::Canvas* canvas = Util::GetMainCanvas(false);
        // World positions are divided by the canvas scale to get canvas units: at scale 2 a tile
        // at (300, 600) gives (150, 300). A missing canvas or a scale of 0 counts as 1, which
        // avoids dividing by zero.
        const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
        const engine::Vector3 world = tile->position();
        const engine::Vector2 at(world.x / scale, world.y / scale);

        auto hole = std::make_shared<ImageBuilder>(AppUtil::kSpotlightSprite, false);
        hole->SetAnchor(0.0f, 0.0f);
        hole->SetPosition(at);
        // The margin is the total per axis, so a 130 x 130 tile gets a 150 x 150 hole, 10 more on
        // each side.
        hole->SetSize(tile->rect().size() + engine::Vector2(kHoleMargin, kHoleMargin));
        UnmaskBuilder spotlight(hole);
        spotlight.SetParent(chooser->parent());
        spotlight.Show();
        AppUtil::CreateTutorialArrow(at + engine::Vector2(0.0f, kArrowLift), 0.0f, {0.0f, 0.0f}, chooser->parent());
    }
    // Without a tile to point at the lesson still waits for the chooser, so
    // it never stays hidden.
    if (panel) {
        engine::Task<void> closed = engine::WaitUntilDestroy(panel.get());
        co_await closed;
        engine::Task<void> settled = engine::NextFrame();
        co_await settled;
    }
    // Tested again because the lesson may have been destroyed while the chooser was open.
    if (!lessonRoot) co_return;
    SetShown(lessonRoot.get(), true);
    SetShown(lessonArrow.get(), true);
}

}  // namespace LocalApplication
