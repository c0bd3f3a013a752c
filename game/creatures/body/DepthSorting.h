#pragma once
// Keeps a walking figure's sorting group in the stage's drawing order for
// where it stands now. An order someone else set (a carried creature is
// lifted over everything) is left alone until it is given back.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"

namespace LocalApplication {

class DepthSorting : public engine::Behaviour {
public:
    engine::Ref<engine::SortingGroup> group;

protected:
    void LateUpdate() override;

private:
    std::optional<int> written_;
};

}  // namespace LocalApplication
