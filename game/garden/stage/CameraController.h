#pragma once
// The stage camera: the finger drags the view sideways (and up and down once
// zoomed in), a toggle steps the zoom through four sizes, the view stays
// inside the stage, the viewport keeps above a bottom safe-area inset, and
// the whole stage can be shown above a window (layout mode). The pan and
// zoom of the last move are kept in moveState for the scene to remember.
#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/ui/Toggle.h"
#include "game/garden/stage/CameraMove.h"

namespace LocalApplication {

class CameraController : public engine::Behaviour {
public:
    // Zoom factors of the orthographic size, steps 1 to 3.
    static constexpr float x1_2 = 0.8333333f;
    static constexpr float x1_5 = 0.6666667f;
    static constexpr float x2_0 = 0.5f;
    static constexpr int ZoomSteps = 4;
    // How far up and down the view may move per unit of zoom-in.
    static constexpr float VerticalRange = 1.15f;
    // Pan per screen pixel of finger movement.
    static constexpr engine::Vector2 cameraSpeed{0.015f, 0.012f};
    static constexpr engine::Vector3 SortAxis{0.0f, -0.01f, 0.99f};

    // Set by the scene template.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Toggle> zoomButton;
    float speed = 1.0f;

    // The orthographic size of each step, and the toggle's sprite.
    static float ZoomFactor(int step);
    static const char* ZoomSprite(int step);

    const CameraMove& MoveState() const { return moveState_; }
    // A record with Changed false is ignored; else its zoom and pan apply.
    void SetMoveState(const CameraMove& record);

    // Moves the camera to the pan clamped to the stage; returns it.
    engine::Vector2 SetCameraPos(engine::Vector2 pos);
    // Steps outside 0..3 are ignored. The pan is not clamped again here.
    void ChangeZoom(int step);
    void ChangeViewSize();
    // The stage's width in world units; the view never pans past it.
    float groundWidth() const { return fieldRect_.width; }
    void SetGroundWidth(float width);
    // The whole stage above a window whose top edge is offset canvas units
    // above the screen's bottom; the controller rests meanwhile.
    void SetOverall(float offset);
    void EndOverall();
    bool overall() const { return overall_; }
    // The zoom button is shown and working.
    bool CanZoom() const;
    void SetCanZoom(bool value);
    void CheckSafeArea(bool createImage);

    float size() const;
    float MaxSize() const { return startSize_; }
    int zoom() const { return zoom_; }
    engine::Vector2 viewSize() const { return viewSize_; }
    const engine::Rect& fieldRect() const { return fieldRect_; }
    // The camera's home position.
    engine::Vector3 distance() const { return distance_; }
    // The pan now: camera position minus home position.
    engine::Vector2 move() const;
    float GroundScale() const;
    // The side planes of the view (left, right, bottom, top), computed once
    // per move.
    const std::array<engine::Plane, 4>& CameraPlanes();
    engine::GameObject* frame() const { return frame_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector2 ClampCameraPos(engine::Vector2 pos) const;
    // The black bars beside a stage narrower than the screen, above the
    // window.
    void CreateFrame(float offset);

    // A black image under the main canvas, first among its children.
    static engine::GameObject* CreateBlackImage(const char* name, engine::Transform* parent);

    CameraMove moveState_;
    float startSize_ = 5.0f;
    // The stage width as assigned, applied again at every zoom.
    float stageWidth_ = 0.0f;
    engine::Rect fieldRect_;
    engine::Vector3 distance_;
    engine::Vector2 viewSize_;
    int zoom_ = 0;
    bool overall_ = false;
    std::optional<std::array<engine::Plane, 4>> planes_;
    engine::Ref<engine::GameObject> frame_;
    engine::Ref<engine::GameObject> safeAreaImage_;
};

}  // namespace LocalApplication
