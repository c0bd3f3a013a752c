#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// A graphic that masks (RectMask2D) and reverse masks (Unmask) above it
// clip; with maskable off it draws unclipped.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool on) { maskable_ = on; }

protected:
    MaskableGraphic() = default;

private:
    bool maskable_ = true;
};

}  // namespace engine
