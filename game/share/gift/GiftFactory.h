#pragma once
// Making a gift of an own creature and taking a received one in; the derived
// texts of a gift record.
#include <memory>
#include <string>
#include <vector>

#include "game/data/save/CharaHash.h"
#include "game/data/save/PersonalData.h"
#include "game/data/save/PresentData.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareData.h"
#include "game/data/save/ShareDataCore.h"

namespace LocalApplication {

class GiftFactory {
public:
    static constexpr std::uint8_t CurrentVersion = 24;

    // A new gift of the creature stored under charaHash (null when there is
    // none): version 24, a new presentId, the given wrapping as it stands
    // (empty for none), made now on the game clock (UTC). The share history
    // is the caller's to update.
    static std::shared_ptr<Save::ShareDataCore> Create(const std::shared_ptr<Save::CharaHash>& charaHash,
                                                       std::vector<int> wrapping, bool isReverse);
    static std::shared_ptr<Save::ShareDataCore> Create(const std::shared_ptr<Save::PersonalData>& chara,
                                                       std::vector<int> wrapping, bool isReverse);

    // The creature part of a new gift: a copy of the record's kind (the
    // player's pattern for the re-coloured one), layout and flowers, every
    // flower a new Planted record; named after the kind in the player's
    // language. Null for no record.
    static std::shared_ptr<Save::PresentDataCore> CreatePresent(const std::shared_ptr<Save::PersonalData>& chara);

    // Readies a received creature for the garden: its bloomed flowers count
    // from today, its receive time is now (UTC).
    static void Recieve(Save::PresentData& present);

    // ShareTime in local time, as the culture's short date.
    static std::string DateString(const Save::ShareData& gift);
    // The creature's name as stored; empty without a creature.
    static std::string CharaName(const Save::ShareData& gift);
    static void SetCharaName(Save::ShareData& gift, std::string name);
    // The name shaped for right-to-left display (not escaped).
    static std::string FixedName(const Save::ShareData& gift);
};

}  // namespace LocalApplication
