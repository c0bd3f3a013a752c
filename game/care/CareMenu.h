#pragma once
// A care step that belongs to one hole button. The button is held weakly: a
// record outlives a button that was destroyed, and then belongs to no hole.
#include "engine/core/Ref.h"
#include "game/care/ICareMenu.h"

namespace LocalApplication {

class CareFlower;

class CareMenu : public ICareMenu {
public:
    engine::Ref<CareFlower> target;

    explicit CareMenu(CareFlower* target);

    // The hole of the target; -1 once the target is gone.
    int holeId() const;
};

}  // namespace LocalApplication
