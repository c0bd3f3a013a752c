#pragma once
// The base of the scenes that show one creature large in the care view (the
// care scene and the arrangement scene): the view's objects, the creature
// it shows, and fitting the view to the screen once the layout has run.
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/save/CharaHash.h"
#include "game/ui/windows/DialogBuilder.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace LocalApplication {

class CareViewScene : public engine::Behaviour {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    static constexpr float FadeTime = 0.2f;
    static constexpr const char* CutAllQuestion = "植物をすべてカットしますか?";
    static constexpr const char* NothingToCut = "カットできる植物がありません";
    // The camera zooms out at least this much, more on tall screens.
    static constexpr float MinZoom = 1.2f;
    static constexpr float TallRatio = 1.5f;

    // Set in the scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> chara;
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::Image> background;
    // The background as the creature's camera draws it (behind the
    // creature, which a canvas image could not be).
    engine::Ref<engine::SpriteRenderer> backdrop;

    // The creature in the care view (the care view's key).
    static CharaHashPtr charaHash();

    // The cut-all button: asks first, or says there is nothing to cut.
    void PullAllFlowers();

    // The orthographic size factor for a screen of that size.
    static float ZoomFactor(float screenWidth, float screenHeight);
    // The backdrop's scale and height for a view of that size: as wide as
    // the view, and its top on the view's top when the view is taller.
    struct BackdropFit {
        float scale;
        float y;
    };
    static BackdropFit FitBackdrop(engine::Vector2 view, engine::Vector2 sprite);

protected:
    // The back key goes to OnBackKey.
    void Update() override;
    virtual void OnBackKey() {}

    static void PlaySe(std::string_view name);
    static void ShowYesNo(const char* text, DialogBuilder::Action yes);

    // The camera kept clear of the safe area's band and zoomed for the
    // screen; a frame later, when the canvas has its layout, the background
    // and the backdrop fitted and the creature moved onto its marker.
    engine::Task<void> FitViewAsync();
};

}  // namespace LocalApplication
