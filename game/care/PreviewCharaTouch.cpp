/*
 * Judges a gesture at release from its two end points: a reverse drag is tested first, then a
 * release under 30 points from the press; anything else does nothing.
 */
#include "game/care/PreviewCharaTouch.h"

#include "engine/ui/PointerEventData.h"
#include "game/care/CarePreview.h"

namespace LocalApplication {

void PreviewCharaTouch::OnPointerDown(engine::PointerEventData&) {}

void PreviewCharaTouch::OnPointerUp(engine::PointerEventData& eventData) {
    CarePreview* chara = preview.get();
    if (!chara) return;
    if (CarePreview::IsReverseDrag(eventData.pressPosition, eventData.position)) {
        chara->Reverse();
    } else if ((eventData.position - eventData.pressPosition).magnitude() < TapDistance) {
        chara->ChangeMotion();
    }
}

}  // namespace LocalApplication
