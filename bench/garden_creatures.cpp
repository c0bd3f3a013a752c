// The everyday expanded-garden frame with nine creatures, four on the plots
// and five wandering, every hole of their backs a bloomed flower, all of
// them walking: each is sent between two points of the walkable floor and
// back again for as long as the benchmark runs. Update and drawing, headless on the software
// screen; compare with BM_EverydayGardenFrame for what the creatures add.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardenScreen.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/HolePositions.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/services/CreatureServices.h"

namespace {

using namespace LocalApplication;

constexpr int kCreatures = 9;
// Long enough for every creature to be under way or past its first arrival.
constexpr int kCheckFrames = 30;

// The bloom varieties the backs carry: single-hole ones of the ordinary
// kinds, in table order.
std::vector<const FlowerVariationOds*> SingleHoleVariations() {
    std::vector<const FlowerVariationOds*> found;
    for (const auto& row : FlowerVariationOds::Table())
        if (row.Size() == 1 && row.FlowerId() < 1100) found.push_back(&row);
    return found;
}

// A layout of the kind that it draws most often, so every run grows the same backs.
int UsualLayout(const HedgehogOds& kind) {
    const std::vector<int>& weights = kind.HoleWeights();
    if (weights.empty()) return -1;
    return static_cast<int>(std::max_element(weights.begin(), weights.end()) - weights.begin());
}

// The expanded garden has four plots; the creatures past them are kept as
// lost ones, whom the garden lets wander.
constexpr int kPlots = 4;
int PlaceOf(int nth) { return nth < kPlots ? nth : SaveDataManager::LostFieldId - (nth - kPlots); }

// Nine creatures, one of each kind in table order (the save holds one per
// kind), on the plots and then wandering, every hole holding a flower that
// bloomed and was watered today (nothing withers).
void PlantFullBacks(SaveDataManager& save) {
    const std::vector<const FlowerVariationOds*> blooms = SingleHoleVariations();
    if (blooms.empty()) return;
    const int today = FlowerBase::GameDay(TimeUtil::GetCurrentTime(true));
    int plot = 0;
    for (const HedgehogOds& kind : HedgehogOds::Table()) {
        if (plot == kCreatures) break;
        if (kind.Id() < 0) continue;
        const int layout = UsualLayout(kind);
        if (layout < 0) continue;
        const SaveDataManager::CharaHashPtr key = save.EntryChara(kind.Id(), layout, false);
        if (!key) continue;
        const HolePositions* holes = save.GetHolePositions(key);
        if (!holes) {
            save.RemoveCharaData(key, false);
            continue;
        }
        for (int hole = 0; hole < holes->Count(); ++hole) {
            const FlowerVariationOds& bloom = *blooms[static_cast<std::size_t>(hole) % blooms.size()];
            save.SetCharaFlower(key, hole, Save::FlowerData::CreateData(bloom, Save::GrowthType::FromSeed, today, today),
                                false);
        }
        const int place = PlaceOf(plot++);
        save.AddField(place, false);
        save.SetChara(place, key, false);
    }
}

// Sends one creature to one end of its walk, and on arrival to the other.
class Shuttle {
public:
    Shuttle(NormalChara* chara, engine::Vector3 a, engine::Vector3 b) : chara_(chara), ends_{a, b} {}

    void Send() {
        CharaMover* mover = chara_ ? chara_->charaMover() : nullptr;
        if (!mover) {
            stuck_ = true;
            return;
        }
        if (!sent_) start_ = chara_->transform()->position();
        sent_ = true;
        mover->SetEnabled(true);
        // Without a path the mover calls back at once; that must not loop.
        sending_ = true;
        const bool started = mover->SetMove(ends_[leg_], [this] { Arrived(); });
        sending_ = false;
        if (!started) stuck_ = true;
        if (chara_->anim()) chara_->anim()->ChangeAnim(std::string(Character::WalkAnimation));
    }

    // Under way (or past an arrival) and away from where it was sent off.
    bool walking() const {
        const CharaMover* mover = chara_ ? chara_->charaMover() : nullptr;
        if (stuck_ || !mover || !(mover->IsMove() || arrivals_ > 0)) return false;
        return engine::Vector3::Distance(chara_->transform()->position(), start_) > kMoved;
    }
    int arrivals() const { return arrivals_; }

private:
    void Arrived() {
        if (sending_) {
            stuck_ = true;
            return;
        }
        ++arrivals_;
        leg_ ^= 1;
        Send();
    }

    static constexpr float kMoved = 0.05f;

    engine::Ref<NormalChara> chara_;
    engine::Vector3 ends_[2];
    engine::Vector3 start_;
    bool sent_ = false;
    int leg_ = 0;
    int arrivals_ = 0;
    bool sending_ = false;
    bool stuck_ = false;
};

// Two floor points a good way apart across the garden's ground.
bool WalkEnds(engine::Vector3& a, engine::Vector3& b) {
    const auto backgrounds = engine::Object::FindObjectsOfType<GardenBackground>();
    if (backgrounds.empty() || !CreatureServices::samplePosition) return false;
    const engine::Bounds ground = backgrounds.front()->groundBounds;
    const engine::Vector3 c = ground.center;
    const engine::Vector3 e = ground.extents;
    const float reach = std::max(e.magnitude(), 1.0f);
    const std::optional<engine::Vector3> left =
        CreatureServices::samplePosition({c.x - 0.6f * e.x, 0.0f, c.z}, reach, NormalChara::AllAreas);
    const std::optional<engine::Vector3> right =
        CreatureServices::samplePosition({c.x + 0.6f * e.x, 0.0f, c.z}, reach, NormalChara::AllAreas);
    if (!left || !right) return false;
    a = *left;
    b = *right;
    return engine::Vector3::Distance(a, b) > 1.0f;
}

std::size_t FlowerCount() { return engine::Object::FindObjectsOfType<FlowerBase>().size(); }

void BM_GardenFrameWalkingCreatures(benchmark::State& state) {
    // Outlives the garden: the movers hold callbacks into it until the end.
    std::vector<std::unique_ptr<Shuttle>> shuttles;
    bench::GardenScreen screen(PlantFullBacks);

    const auto creatures = engine::Object::FindObjectsOfType<NormalChara>();
    if (static_cast<int>(creatures.size()) != kCreatures) {
        state.SkipWithError(("expected 9 creatures, found " + std::to_string(creatures.size())).c_str());
        return;
    }
    engine::Vector3 a, b;
    if (!WalkEnds(a, b)) {
        state.SkipWithError("no two walk ends on the garden's floor");
        return;
    }
    for (NormalChara* chara : creatures) shuttles.push_back(std::make_unique<Shuttle>(chara, a, b));
    for (const auto& shuttle : shuttles) shuttle->Send();
    bench::GardenScreen::RunFrames(kCheckFrames);
    for (const auto& shuttle : shuttles) {
        if (!shuttle->walking()) {
            state.SkipWithError("a creature does not walk");
            return;
        }
    }

    for (auto _ : state) engine::PlayerLoop::RunFrame(bench::GardenScreen::kFrame);

    int arrivals = 0;
    for (const auto& shuttle : shuttles) arrivals += shuttle->arrivals();
    state.SetItemsProcessed(state.iterations());
    state.counters["creatures"] = static_cast<double>(creatures.size());
    state.counters["flowers"] = static_cast<double>(FlowerCount());
    state.counters["arrivals"] = static_cast<double>(arrivals);
    state.counters["objects"] = static_cast<double>(engine::World::ObjectCount());
}
BENCHMARK(BM_GardenFrameWalkingCreatures)->Unit(benchmark::kMillisecond);

}  // namespace
