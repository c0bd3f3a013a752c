#pragma once
// The root of a UI tree. An overlay canvas covers the screen: its rect
// transform is sized to the screen divided by scaleFactor and its local
// scale is scaleFactor (screen pixels per canvas unit), so world space under
// it is screen pixels. A camera canvas stands in front of its camera at
// planeDistance and covers that camera's view; without a camera it behaves
// as an overlay. Root canvases draw after the world cameras, in ascending
// sortingOrder (ties: creation order); their graphics draw in hierarchy order.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit; the canvas scaler sets it.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Sprite pixels that make one canvas unit at scale factor 1.
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool on) { pixelPerfect_ = on; }

    RectTransform* rectTransform() const;
    // No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera of events on this canvas: null for an overlay.
    Camera* eventCamera() const;
    // Pixel size of what the canvas covers (the screen or its camera's view).
    Vector2 renderSize() const;

    // World space under the canvas to screen pixels (lower-left origin).
    Vector2 WorldToScreen(Vector3 world) const;

    // The active graphics whose nearest canvas is this one, in draw order;
    // also refreshes their depth.
    std::vector<Graphic*> GetGraphics() const;

    // Scalers, canvas rectangles and layout, as the layout phase of a frame
    // does them; for code that needs the results at once.
    static void ForceUpdateCanvases();
    // Root canvases that are active and enabled, in drawing order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    // Sizes and places the canvas's rect transform for its render mode.
    void UpdateRectTransform();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool pixelPerfect_ = false;
    std::uint64_t enableSerial_ = 0;
};

}  // namespace engine
