#pragma once
// The present box window: one cell per waiting gift, newest first.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/share/gift/PresentContent.h"
#include "game/ui/lists/HeavyListBuilder.h"

namespace LocalApplication {

class PresentBox : public engine::Behaviour {
public:
    using GiftList = HeavyListBuilder<PresentContent, std::shared_ptr<Save::ShareData>>;

    // The open box window, null when none.
    static inline PresentBox* instance = nullptr;

    // The window's list of the waiting gifts.
    std::shared_ptr<GiftList> lb;

    // Makes a new box window and shows it; its rect.
    static engine::RectTransform* OpenBox();
    // Re-binds an open box's list to the box's contents.
    static void OrganizeBox();

protected:
    void OnDestroy() override;
};

}  // namespace LocalApplication
