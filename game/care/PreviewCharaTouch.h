#pragma once
// The touch area over the large creature of the care scene: a tap plays its
// joy motion, a sideways drag turns it round.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace LocalApplication {

class CarePreview;

class PreviewCharaTouch : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // A release this far (screen points) from the press is no tap.
    static constexpr float TapDistance = 30.0f;

    engine::Ref<CarePreview> preview;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace LocalApplication
