/*
 * Answers questions about one flower kind by searching its variations and its lottery entries. The
 * variations are gathered once by Variations(), and lookups by colour then run through operator[],
 * whose null result becomes false, 0, -1 or an empty text in the callers. Calls without a colour
 * first settle on one through ShownVariation(), which weighs the player's choice against First().
 * Sprite lookups build a name from the colour and ask MasterEnvironment whether the atlas holds
 * it. Seed weights come from lotteryData alone and do not touch the variations.
 */
#include "game/data/master/FlowerKindOds.h"

#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {
namespace {

// Only the ASCII letters A to Z change; other bytes pass through, so the result does not depend on
// the locale.
std::string Lower(std::string text) {
    for (auto& ch : text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

}  // namespace

const std::vector<const FlowerVariationOds*>& FlowerKindOds::Variations() const {
    // The optional tells "not built yet" from "built but empty", so a kind without variations is
    // searched for only once. Rows are not gathered again after that.
    if (!variations) {
        const int kindId = id;
        // All rows here share one kind, so the comparer falls through to the colour: normal
        // colours by number, then special ones. The binary search in operator[] depends on this
        // order.
        variations = FlowerVariationOds::GetDataList(
            FlowerVariationOds::Predicate([kindId](const FlowerVariationOds& v) { return v.FlowerId() == kindId; }),
            FlowerVariationOds::Comparer(&FlowerVariationOds::VariationComparer));
    }
    return *variations;
}

std::vector<FlowerColor> FlowerKindOds::Colors() const {
    std::vector<FlowerColor> colors;
    for (const auto* v : Variations()) colors.push_back(v->Color());
    return colors;
}

const FlowerVariationOds* FlowerKindOds::operator[](FlowerColor color) const {
    const auto& list = Variations();
    const int index = Util::BinarySearch(list, color, [](const FlowerVariationOds* v) { return v->Color(); });
    return index < 0 ? nullptr : list[static_cast<std::size_t>(index)];
}

bool FlowerKindOds::IsSpecialColor(FlowerColor color) const {
    const auto* v = (*this)[color];
    return v != nullptr && v->IsSpecialColor();
}

bool FlowerKindOds::IsRareColor(FlowerColor color) const {
    const auto* v = (*this)[color];
    return v != nullptr && v->IsRareColor();
}

int FlowerKindOds::GetColorProbability(FlowerColor color) const {
    const auto* v = (*this)[color];
    return v != nullptr ? v->Probability() : 0;
}

// One pass in colour order: probabilities 40, 60, 60 move best to the second and then to the
// third, so among equals the highest colour wins, a special one before a normal one.
FlowerColor FlowerKindOds::First() const {
    const auto& list = Variations();
    if (list.empty()) return FlowerColor::None();
    const FlowerVariationOds* best = list.front();
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Ties go to the later variation.
        if (!(best->Probability() > list[i]->Probability())) best = list[i];
    }
    return best->Color();
}

const FlowerVariationOds* FlowerKindOds::ShownVariation() const {
    const auto& list = Variations();
    if (list.empty()) return nullptr;
    // With a single variation there is nothing to choose, so the player's selection is not even
    // asked for.
    if (list.size() > 1) {
        const auto chosen = MasterEnvironment::selectColor(id);
        // A selected colour counts only while the kind has it; otherwise the lookup below would
        // find nothing and the kind would show its front row instead of its most probable colour.
        const FlowerColor shown = chosen && ContainsColor(*chosen) ? *chosen : First();
        if (const auto* v = (*this)[shown]) return v;
    }
    return list.front();
}

int FlowerKindOds::GetItemId() const {
    const auto* v = ShownVariation();
    return v != nullptr ? v->ItemId() : -1;
}

int FlowerKindOds::GetItemId(FlowerColor color) const {
    const auto* v = (*this)[color];
    return v != nullptr ? v->ItemId() : -1;
}

LocalizationHash FlowerKindOds::GetLanguage() const {
    const auto* v = ShownVariation();
    return v != nullptr ? v->Language() : LocalizationHash::Empty();
}

LocalizationHash FlowerKindOds::GetLanguage(FlowerColor color) const {
    const auto* v = (*this)[color];
    return v != nullptr ? v->Language() : LocalizationHash::Empty();
}

std::optional<SpriteName> FlowerKindOds::GetIcon() const {
    const auto* v = ShownVariation();
    return GetIcon(v != nullptr ? v->Color() : FlowerColor::None());
}

std::optional<SpriteName> FlowerKindOds::GetIcon(FlowerColor color) const {
    const std::string atlas = AtlasName();
    // None stands for the kind as a whole and uses the plain "icon" sprite. If the atlas lacks the
    // icon, the short-stem flower sprite takes its place, and that may be missing too.
    const std::string name = color == FlowerColor::None() ? "icon" : "icon_" + Lower(color.ToEnglish());
    if (MasterEnvironment::hasSprite(atlas, name)) return SpriteName{atlas, name};
    return GetFlowerSprite(color, static_cast<int>(StemLength::Short));
}

std::optional<SpriteName> FlowerKindOds::GetFlowerSprite(FlowerColor color, int stemLength) const {
    static const char* const words[] = {"short", "medium", "long"};
    // Stem lengths count from 1 while words counts from 0, so this check must come before the
    // index: 2 reads words[1], "medium", and 0 or 4 gives no sprite.
    if (stemLength < 1 || stemLength > 3) return std::nullopt;
    const std::string word = words[stemLength - 1];
    const std::string name = color == FlowerColor::None() ? word : Lower(color.ToEnglish()) + "_" + word;
    const std::string atlas = AtlasName();
    if (!MasterEnvironment::hasSprite(atlas, name)) return std::nullopt;
    return SpriteName{atlas, name};
}

const LotteryData* FlowerKindOds::FindLottery(int seedId) const {
    // The search needs lotteryData in ascending seedId order. The pointer returned refers into
    // that vector and is owned by the row.
    const int index = Util::BinarySearch(lotteryData, seedId, [](const LotteryData& d) { return d.seedId; });
    return index < 0 ? nullptr : &lotteryData[static_cast<std::size_t>(index)];
}

int FlowerKindOds::GetFlowerWeight(int seedId, bool isDish) const {
    const auto* entry = FindLottery(seedId);
    if (entry == nullptr) return 0;
    const int weight = entry->weight;
    // Weeds are much rarer in the feed box than on a field.
    if (isDish && type == FlowerType(FlowerType::Weed) && weight > 0) return weight < 10 ? 1 : weight / 10;
    return weight;
}

bool FlowerKindOds::CanLottery(int seedId) const {
    const auto* entry = FindLottery(seedId);
    return entry != nullptr && entry->weight > 0;
}

std::vector<const SpecialColorOds*> FlowerKindOds::GetSpecialColors(FlowerColor a, FlowerColor b) const {
    std::vector<const SpecialColorOds*> rows;
    for (const auto* v : Variations()) {
        // Normal colours have no SpecialColorOds rows to test, so only special variations are
        // followed. The result keeps variation order, and one variation may add several rows.
        if (!v->IsSpecialColor()) continue;
        for (const auto* row : SpecialColorOds::GetDataList(v->Color())) {
            if (row->IsMatch(a, b)) rows.push_back(row);
        }
    }
    return rows;
}

int FlowerKindOds::KindComparer(const FlowerKindOds* a, const FlowerKindOds* b) {
    return OdsCompareBy(a, b, [](const FlowerKindOds& kind) { return kind.sortId; });
}

bool FlowerKindOds::IllustrationEquals(const IIllustrationOds* other) const {
    // A null other fails both casts and compares as unequal. The relation is not transitive: two
    // colours of this kind each equal the kind but not one another.
    if (const auto* kind = dynamic_cast<const FlowerKindOds*>(other)) return kind->Id() == id;
    if (const auto* v = dynamic_cast<const FlowerVariationOds*>(other)) return v->FlowerId() == id;
    return false;
}

}  // namespace LocalApplication
