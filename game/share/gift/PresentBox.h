#pragma once
// The present box window: one cell per waiting gift, newest first.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

class PresentBox : public engine::Behaviour {
public:
    // The open box window, null when none.
    static inline PresentBox* instance = nullptr;

    // Makes a new box window and shows it; its rect.
    static engine::RectTransform* OpenBox();
    // Re-binds an open box's list to the box's contents.
    static void OrganizeBox();

protected:
    void OnDestroy() override;
};

}  // namespace LocalApplication
