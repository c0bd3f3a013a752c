#pragma once
// An orthographic camera. It looks along its transform's forward axis
// (+z unrotated); orthographicSize is half the height of the view in world
// units. Screen points are pixels of the camera's target (the screen or its
// targetTexture) with the origin at the lower-left corner; their z is the
// distance in front of the camera. Enabled cameras draw every frame in
// order of depth (WorldRenderer).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Plane.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
public:
    // The first enabled camera whose object is tagged "MainCamera"; null
    // when there is none.
    static Camera* main();
    // Enabled cameras, in order of depth (then of enabling).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }

    // Viewport in fractions of the target (0, 0, 1, 1 is all of it).
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    // The viewport in target pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport (1 while it is empty).
    float aspect() const;

    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    // Null draws to the screen.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    TransparencySortMode transparencySortMode() const { return sortMode_; }
    void SetTransparencySortMode(TransparencySortMode mode) { sortMode_ = mode; }
    Vector3 transparencySortAxis() const { return sortAxis_; }
    void SetTransparencySortAxis(Vector3 axis) { sortAxis_ = axis; }

    // World point to screen point (x, y in target pixels, z the distance
    // in front of the camera), as one matrix for drawing code.
    Matrix4x4 worldToScreenMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane at the screen point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The six planes of the view volume, normals pointing inwards: left,
    // right, bottom, top, near, far.
    std::array<Plane, 6> CalculateFrustumPlanes() const;

    // Draws this camera now (into its target), whether enabled or not.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
    TransparencySortMode sortMode_ = TransparencySortMode::Default;
    Vector3 sortAxis_{0.0f, 0.0f, 1.0f};
    std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
