// What the creature grows when it eats: its field's seed on arrival, a dish
// at the feed box, and the tutorial's bloomed clovers and weeds.
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/WaitUntil.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/Field.h"
#include "game/creatures/FlowerLottery.h"
#include "game/creatures/NormalChara.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/GrowthData.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication {
namespace {

// The hole ids of the creature's records, as the save holds them.
std::vector<int> RecordHoles(SaveDataManager& save, const NormalChara::CharaHashPtr& key) {
    // The ids are copied into a list of their own, so a caller can work out the free holes once
    // and then write new records without walking the save's collection while it changes.
    std::vector<int> holes;
    for (const auto& [hole, record] : save.GetCharaFlowers(key)) holes.push_back(hole);
    return holes;
}

// The search goes by the item id, the number the save keeps for a field, and gives null when no
// row matches. Callers have to test for that.
const SeedOds* SeedOfItem(int itemId) {
    return SeedOds::GetData([itemId](const SeedOds& seed) { return seed.ItemId() == itemId; });
}

}  // namespace

// The lottery is built anew for each call from the current layout and master row. Without a layout
// it gets a hole count of zero. The callback lets it ask the scene for a season without knowing
// the scene.
FlowerLottery NormalChara::Lottery() const {
    return FlowerLottery(positions ? positions->Count() : 0, odsData,
                         [](const std::optional<std::vector<Season>>& candidates) {
                             return HedgehogScene::GenerateCharaSeason(candidates);
                         });
}

void NormalChara::SetFeed(engine::TimeSpan time) {
    if (!dynamic_cast<Field*>(field_.get()) || !AppUtil::IsFinishedTutorial()) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    const int place = fieldId();
    // A field with no seed, or an item id the table lacks, ends here, before EatSeed, so the save
    // is left untouched.
    const SeedOds* seed = SeedOfItem(save.GetSeed(place));
    if (!seed) return;
    // A layout id the table lacks gives no holes: nothing grows, but the
    // seed is eaten all the same.
    if (positions) {
        const auto key = charaHash();
        const std::vector<int> free = FlowerLottery::FreeHoles(*positions, RecordHoles(save, key));
        // One clock reading serves the whole plan, so the records of one meal share the same start
        // time however many holes are filled.
        const engine::DateTime now = TimeUtil::GetCheckedCurrentTime(false);
        for (const auto& [hole, variation] : Lottery().SeedPlan(*positions, *seed, free))
            save.SetCharaFlower(key, hole, Save::GrowthData::Create(*variation, seed->ItemId(), time, now), true);
    }
    // The seed is used up after the records are written, and outside the layout test above.
    save.EatSeed(place, true);
}

// A dish yields at most one plant. Unlike the seed path it passes a zero time to the record, and
// it shows the result at once through the eating animation.
void NormalChara::SetFeed(const IFeedOds* feed, const FlowerVariationOds* second) {
    if (!positions) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    const auto key = charaHash();
    const std::vector<int> free = FlowerLottery::FreeHoles(*positions, RecordHoles(save, key));
    const auto planting = Lottery().DishPlan(*positions, free, feed, second);
    if (!planting) return;
    // Named copies: a lambda may not capture a structured binding in C++20.
    const int hole = planting->first;
    const auto* variation = planting->second;
    // A missing feed is allowed and is recorded as item id 0.
    const int feedId = feed ? feed->ItemId() : 0;
    std::shared_ptr<IFlowerData> record =
        Save::GrowthData::Create(*variation, feedId, engine::TimeSpan::Zero(), TimeUtil::GetCheckedCurrentTime(false));
    // The record is saved before the animation starts, so the growth is kept even if the creature
    // is destroyed while still chewing. The callback adds just the visible flower, built from the
    // same record.
    save.SetCharaFlower(key, hole, record, true);
    const engine::Ref<NormalChara> self(this);
    PlayMogumoguAnime([self, hole, record] {
        if (!self) return;
        self->ChangeWait();
        if (CharaFlower* flower = self->InstantiateFlower<CharaFlower>()) flower->SetData(hole, record);
    });
}

const FlowerVariationOds* NormalChara::LotteryFlower(const SeedOds* seed, bool isDish,
                                                     std::span<const int> holeCounts) const {
    return seed ? Lottery().LotteryFlower(*seed, isDish, holeCounts) : nullptr;
}

FlowerColor NormalChara::ChoiceColor(const FlowerKindOds* kind, bool isFlower, bool checkRareColor,
                                     std::span<const FlowerColor> ignoreColors) const {
    return Lottery().ChoiceColor(kind, isFlower, checkRareColor, ignoreColors);
}

FlowerColor NormalChara::ChoiceColor(const FlowerVariationOds* first, const FlowerVariationOds* second,
                                     std::span<const FlowerColor> ignoreColors) const {
    if (!first || !second) return FlowerColor::None();
    return Lottery().ChoiceColor(*first, *second, ignoreColors);
}

// The out parameter is cleared first, so a caller never reads a stale kind, and a null flower
// answers false without asking the lottery class.
bool NormalChara::IsBigTree(const FlowerVariationOds* flower, const FlowerKindOds*& kind) {
    kind = nullptr;
    return flower && FlowerLottery::IsBigTree(*flower, kind);
}

engine::Task<void> NormalChara::SetTutorialFlowerAsync() {
    const engine::Ref<NormalChara> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::Delay(Util::RandomFloat(static_cast<float>(TutorialEatMaxWait)), engine::DelayType::Scaled,
                           engine::FramePhase::Update, token);
    if (!self) co_return;
    PlayMogumoguAnime([self] {
        if (self) self->ChangeWait();
    });
    // A destroyed creature counts as not busy, which lets the wait end. The test after it then
    // tells a finished meal from a creature that is gone.
    auto busy = [self] { return self && self->isReaction; };
    co_await engine::WaitWhile(busy, engine::FramePhase::Update, token);
    if (!self || !positions) co_return;

    SaveDataManager& save = *SaveDataManager::Instance();
    const auto key = charaHash();
    const int clovers = charaId && charaId->IsMix() ? MixTutorialClovers : TutorialClovers;
    std::vector<int> holes = positions->GetIndices(1);
    // The shuffle decides which holes get clovers: the loop gives them to the front of the list
    // and weeds to the rest. With five holes and a limit of three, indices 0 to 2 become clovers
    // and 3 and 4 weeds. With fewer holes than the limit there are no weeds.
    Util::Shuffle(holes);
    const FlowerVariationOds* clover = FlowerVariationOds::ThreeLeafClover();
    const FlowerVariationOds* weed = FlowerVariationOds::Weed();
    const int today = FlowerBase::GameDay(TimeUtil::GetCheckedCurrentTime(true));
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const FlowerVariationOds* variation = static_cast<int>(i) < clovers ? clover : weed;
        // A master row that could not be found leaves its hole empty, and the other holes are
        // still filled.
        if (!variation) continue;
        std::shared_ptr<IFlowerData> record = Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, 0, today);
        save.AddCharaFlower(odsData ? odsData->Id() : charaId->CharaId(), variation->FlowerId(), true);
        save.SetCharaFlower(key, holes[i], record, true);
        // These plants start out bloomed, so the bloom is reported to the save here; the seed and
        // dish paths above make no such call.
        save.BlossomFlower(variation->FlowerId(), variation->Color(), true);
        if (CharaFlower* flower = InstantiateFlower<CharaFlower>()) flower->SetData(holes[i], record);
    }
}

}  // namespace LocalApplication
