#pragma once
// Sets its canvas's scale factor from the screen size each frame (before
// layout), so that a layout made for one resolution fits others.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : std::uint8_t {
        // Interpolates linearly between the width and height ratios by
        // matchWidthOrHeight.
        MatchWidthOrHeight = 0,
        // The canvas is never smaller than the reference: the smaller ratio.
        Expand = 1,
        // The canvas is never larger than the reference: the larger ratio.
        Shrink = 2,
    };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    // The factor of constant-pixel-size mode.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    // The factor for a screen of that size under these settings. A zero
    // reference side or screen side gives 1 rather than an infinite scale.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // The match-width-or-height factor: from screen width / reference width
    // (match 0) to screen height / reference height (match 1), linearly.
    // Whatever sizes world objects to look as large as the canvas shows
    // them uses this very formula, so both agree on any window shape.
    static float MatchWidthOrHeightFactor(Vector2 screenSize, Vector2 referenceResolution, float match);
    // Writes the factor for the current screen into the canvas.
    void Handle();

protected:
    void OnEnable() override;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
