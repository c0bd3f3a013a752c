#pragma once
// The controller of the care scene "Preview": one creature shown large, its
// holes tended through the care controller. The scene is a sandbox: its save
// store keeps autosave off for the scene's whole life, so a change reaches
// the file only when something writes it on purpose (the end question's
// Yes, the care tutorial's end, an ampoule, the clock's pause write); the
// discard reloads the file, and any other way out leaves the unwritten
// changes behind with the store of this scene.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/save/CharaHash.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace LocalApplication {

class PreviewScene : public engine::Behaviour {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    static constexpr float FadeTime = 0.2f;
    static constexpr const char* EndQuestion = "保存しておていれを終了します\nよろしいですか?";
    static constexpr const char* BackQuestion = "保存せずに\nおていれを終了しますか?";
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

    // The creature tended here (the care view's key).
    static CharaHashPtr charaHash();
    static void SetCharaHash(CharaHashPtr key);

    // The end, back and cut-all buttons.
    void End();
    void Back();
    void PullAllFlowers();
    // The save-and-end question, asked only when the care changed something.
    void EndCore();
    // Leaves for nextScene, or for the garden or room care was opened from.
    void ExitScene(const std::string& nextScene = {});

    engine::Task<void> TutorialAsync();
    engine::Task<void> CheckPreviewWindowAsync();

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
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The back key: the newest panel first, then the end or discard question.
    void CheckBackKey();
    // The discard once confirmed: the file's state again, keeping the
    // tutorial flags the visit set, written, then out.
    void Discard();
};

}  // namespace LocalApplication
