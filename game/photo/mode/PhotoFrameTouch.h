#pragma once
// On photo mode's creature frame: remembers the frame in which a finger
// went down on it and the one in which a press on it was released over it,
// for photo mode's per-frame step to read.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace LocalApplication {

class PhotoFrameTouch : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    bool DownThisFrame() const { return downFrame_ == engine::Time::frameCount(); }
    bool ClickedThisFrame() const { return clickFrame_ == engine::Time::frameCount(); }

    void OnPointerDown(engine::PointerEventData&) override { downFrame_ = engine::Time::frameCount(); }
    void OnPointerClick(engine::PointerEventData&) override { clickFrame_ = engine::Time::frameCount(); }

private:
    std::int64_t downFrame_ = -1;
    std::int64_t clickFrame_ = -1;
};

}  // namespace LocalApplication
