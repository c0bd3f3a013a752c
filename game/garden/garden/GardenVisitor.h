#pragma once
// The wandering visitor: a creature record on no plot, spot, room or play
// slot that walks about an empty garden. The loading scene chooses it before
// every garden start; it lives in memory for the run, its record in the save.
#include <memory>

#include "game/data/save/CharaHash.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {

class GardenVisitor {
public:
    // The visitor's key; null when there is none.
    static inline std::shared_ptr<Save::CharaHash> freeChara;

    // Keeps, makes or drops the visitor: in an empty garden, on about every
    // second load, one of the kinds the player has none of comes (the
    // player's own re-coloured kind first); otherwise a visitor leaves the
    // save again. Nothing before the opening tutorial is finished.
    static void ChoiceFreeChara();
    // The kind a new visitor is, or nullopt when every kind is here.
    static std::optional<int> ChoiceKind(SaveDataManager& save);
    static void RemoveFreeChara() { freeChara.reset(); }
};

}  // namespace LocalApplication
