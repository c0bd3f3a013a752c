#pragma once
// The wandering visitor: a creature record on no plot, spot, room or play
// slot that walks about an empty garden. The loading scene chooses it before
// every garden start; it lives in memory for the run, its record in the save.
#include <functional>
#include <memory>
#include <optional>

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
    // The kind a new visitor is, given which kinds have no creature yet:
    // the player's own re-coloured kind first, else one of the ordinary
    // kinds; nullopt when every kind is here.
    static std::optional<int> ChoiceKind(const std::function<bool(int kind)>& isFree);
    static void RemoveFreeChara() { freeChara.reset(); }
    // The record exists and stands on no plot, spot, room or play slot.
    static bool IsStillFree(SaveDataManager& save, const std::shared_ptr<Save::CharaHash>& key);
};

}  // namespace LocalApplication
