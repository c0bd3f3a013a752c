#pragma once
// Draws a sprite: stretched (simple), nine-sliced by its borders (sliced),
// repeated (tiled) or partly, by fillAmount (filled: horizontal, vertical or
// radial around a corner, an edge's middle or the centre).
#include <cstdint>
#include <memory>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type : std::uint8_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::uint8_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal : std::uint8_t { Left = 0, Right = 1 };
    enum class OriginVertical : std::uint8_t { Bottom = 0, Top = 1 };
    enum class Origin90 : std::uint8_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : std::uint8_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : std::uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Drawn instead of sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // Sliced and tiled images: draw the middle part.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    // The origin value of the fill method's origin enumeration.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    const Texture* mainTexture() const override;
    // The sprite's pixel size in canvas units.
    void SetNativeSize() override;

    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Changed();

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
