#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of its content
// (the layout sizes of the components on its object).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode : std::uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
