/*
 * Builds the record a gift link carries and readies a received one for the garden. Both Create
 * overloads end in CreatePresent, which copies the creature and its flowers, and the version,
 * wrapping, time and reverse flag are then put around that copy. Recieve is the other end: it
 * restamps the flowers and the receive time. CreatePresent also changes the sender's own flower
 * records, so it is more than a read of the creature.
 */
#include "game/share/gift/GiftFactory.h"

#include <stdexcept>
#include <utility>

#include "engine/device/CultureInfo.h"
#include "game/core/LanguageCodeExtension.h"
#include "game/core/Localizer.h"
#include "game/core/RtlString.h"
#include "game/core/Settings.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/SaveDataManager.h"

namespace LocalApplication {
namespace {

// Game days turn over at this local hour.
constexpr int kGameDayResetHour = 5;

// Makes a separate object, so that Recieve can restamp a date without touching the record it came
// from, and a gift does not follow later changes to the sender's flower.
std::shared_ptr<Save::FlowerDataCore> CopyOf(const Save::FlowerData& flower) {
    auto copy = std::make_shared<Save::FlowerDataCore>();
    copy->FlowerId = flower.FlowerId;
    copy->Length = flower.Length;
    copy->GrowthedType = flower.GrowthedType;
    copy->CreatedDate = flower.CreatedDate;
    copy->WateredDate = flower.WateredDate;
    return copy;
}

}  // namespace

std::shared_ptr<Save::ShareDataCore> GiftFactory::Create(const std::shared_ptr<Save::CharaHash>& charaHash,
                                                         std::vector<int> wrapping, bool isReverse) {
    if (!charaHash) return nullptr;
    // A null record from this lookup needs no test here: CreatePresent answers it with null and
    // the other overload passes that on.
    return Create(SaveDataManager::Instance()->GetCharaData<Save::PersonalData>(charaHash), std::move(wrapping),
                  isReverse);
}

std::shared_ptr<Save::ShareDataCore> GiftFactory::Create(const std::shared_ptr<Save::PersonalData>& chara,
                                                         std::vector<int> wrapping, bool isReverse) {
    auto present = CreatePresent(chara);
    if (!present) return nullptr;
    auto gift = std::make_shared<Save::ShareDataCore>();
    gift->Version = CurrentVersion;
    gift->Chara = std::move(present);
    gift->Wrapping = std::move(wrapping);
    gift->ShareTime = TimeUtil::GetCurrentTime(false);
    gift->IsReverse = isReverse;
    return gift;
}

std::shared_ptr<Save::PresentDataCore> GiftFactory::CreatePresent(const std::shared_ptr<Save::PersonalData>& chara) {
    if (!chara) return nullptr;
    auto present = std::make_shared<Save::PresentDataCore>();
    present->presentId = engine::Guid::NewGuid();
    // A negative id is replaced by the pattern held in this player's save, so the gift carries the
    // pattern itself. The name below is still looked up by the original id.
    present->CharaId = chara->CharaId < 0 ? SaveDataManager::Instance()->GetMixPattern() : chara->CharaId;
    if (const HedgehogOds* kind = HedgehogOds::GetData(chara->CharaId)) present->Name = Localizer::Get(kind->Name());
    present->HolesId = chara->HolesId;

    const int today = TimeUtil::GetDateCount(kGameDayResetHour, true);
    for (auto& [hole, record] : chara->Flowers) {
        std::shared_ptr<Save::FlowerData> flower;
        std::shared_ptr<Save::GrowthData> growth;
        if (Save::FlowerData::IsFlowerData(record, flower)) {
            // The sender's flower counts as Planted from now on too; an older
            // record is replaced by its converted form so that holds.
            flower->GrowthedType = Save::GrowthType::Planted;
            if (record != flower) record = flower;
            present->Flowers.TryAdd(hole, CopyOf(*flower));
        } else if (Save::GrowthData::IsGrowthData(record, growth)) {
            // A plant still growing goes along only if ConvertData makes a flower of it as of
            // today; otherwise its hole is left out of the gift. The sender's map keeps its growth
            // record either way.
            if (auto bloomed = Save::FlowerData::ConvertData(*growth, false, today)) {
                bloomed->GrowthedType = Save::GrowthType::Planted;
                present->Flowers.TryAdd(hole, std::move(bloomed));
            }
        }
    }
    // A placeholder until Recieve writes the actual time.
    present->RecieveTime = engine::DateTime::MinValue();
    return present;
}

void GiftFactory::Recieve(Save::PresentData& present) {
    const int today = TimeUtil::GetDateCount(true);
    // The flowers are gathered in a new map that replaces the old one after the loop, so the map
    // being walked is not altered.
    Save::OrderedMap<int, std::shared_ptr<IFlowerData>> flowers;
    for (const auto& [hole, record] : present.Flowers) {
        std::shared_ptr<Save::FlowerData> flower;
        if (Save::FlowerData::IsFlowerData(record, flower)) {
            auto arrived = CopyOf(*flower);
            arrived->CreatedDate = today;
            flowers.TryAdd(hole, std::move(arrived));
        } else {
            flowers.TryAdd(hole, record);
        }
    }
    present.Flowers = std::move(flowers);
    present.RecieveTime = TimeUtil::GetCurrentTime(false);
}

std::string GiftFactory::DateString(const Save::ShareData& gift) {
    // An edited box may hold a time at the calendar's edge, which the local
    // zone would carry past it.
    try {
        return LanguageCodeExtension::ToCultureInfo(Settings::Language()).FormatShortDate(gift.ShareTime.ToLocalTime());
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string GiftFactory::CharaName(const Save::ShareData& gift) {
    // A missing creature and a creature without a name both give an empty string, so callers
    // cannot tell the two apart.
    return gift.Chara ? gift.Chara->Name.value_or("") : std::string();
}

void GiftFactory::SetCharaName(Save::ShareData& gift, std::string name) {
    if (gift.Chara) gift.Chara->Name = std::move(name);
}

std::string GiftFactory::FixedName(const Save::ShareData& gift) {
    return gift.Chara ? RtlString::CheckRtl(gift.Chara->Name.value_or("")) : std::string();
}

}  // namespace LocalApplication
