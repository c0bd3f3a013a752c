/*
 * Packs the part ids of the five layers into one integer and back, and draws new patterns at
 * random. GenerateMix picks a row per layer and hands the ids to PatternId; GetPatterns goes the
 * other way, through UnpackPattern and a search for each row. Both directions rest on the same
 * place values, so changing those would give every pattern already saved another meaning.
 */
#include "game/data/master/MixPartsOds.h"

#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/MasterEnvironment.h"

namespace LocalApplication {
namespace {

constexpr std::array<const char*, MixPartsOds::PartsLength> kTypeNames{"karada", "hari", "madara", "me", "hana"};
// Each place leaves room for the largest id below it: two digits for each of the first three
// layers, ids up to 19 for the fourth. With every id at its MaxPartsId the sum is 1059999999,
// still below bit 30 (1073741824).
constexpr std::array<std::int32_t, MixPartsOds::PartsLength> kPlaceValues{1, 100, 10000, 1000000, 20000000};
constexpr int kNameDigits = 2;

}  // namespace

std::string MixPartsOds::TypeName(int partsType) {
    if (partsType < 0 || partsType >= PartsLength) return {};
    return kTypeNames[static_cast<std::size_t>(partsType)];
}

std::int32_t MixPartsOds::PlaceValue(int partsType) {
    if (partsType < 0 || partsType >= PartsLength) return 0;
    return kPlaceValues[static_cast<std::size_t>(partsType)];
}

std::string MixPartsOds::Name() const { return TypeName(PartsType()) + Util::ZeroPadded(PartsId(), kNameDigits); }

std::shared_ptr<engine::Texture2D> MixPartsOds::Anime() const {
    if (!animeLoaded) {
        anime = ResourceManager::GetTexture(AssetBundleId::CharaTexture, Name());
        // A bundle that is not there yet gets asked again next time.
        animeLoaded = anime != nullptr;
    }
    return anime;
}

std::shared_ptr<engine::Sprite> MixPartsOds::Icon() const { return ResourceManager::GetSprite("MixIcon", Name()); }

std::shared_ptr<engine::Sprite> MixPartsOds::Preview() const {
    return ResourceManager::GetSprite("MixPreview", Name());
}

std::int32_t MixPartsOds::PatternId(const std::array<int, PartsLength>& partsIds) {
    std::int32_t sum = MixFlag;
    // Ids 3, 12, 5, 7 and 2 add 3 + 1200 + 50000 + 7000000 + 40000000 = 47051203 to the flag. The
    // ids are not checked here: one above its MaxPartsId would spill into the next layer's place.
    for (int t = 0; t < PartsLength; ++t) sum += partsIds[static_cast<std::size_t>(t)] * PlaceValue(t);
    return sum;
}

std::array<int, MixPartsOds::PartsLength> MixPartsOds::UnpackPattern(std::int32_t mixId) {
    const std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(mixId) & 0xBFFFFFFFu);
    std::array<int, PartsLength> ids{};
    for (int t = 0; t < PartsLength; ++t) {
        // C++ division and remainder truncate toward zero, so -1 gives
        // negative ids that match no row.
        const std::int32_t p = t < PartsLength - 1 ? v % PlaceValue(t + 1) : v;
        // The remainder has dropped the higher layers and the division drops the lower ones:
        // 47051203 leaves 7051203 for the fourth layer, which gives 7.
        ids[static_cast<std::size_t>(t)] = static_cast<int>(p / PlaceValue(t));
    }
    return ids;
}

std::int32_t MixPartsOds::GenerateMix(Patterns& patterns, Xorshift& rand) {
    patterns.assign(PartsLength, nullptr);
    std::vector<int> usedGroups;
    std::array<int, PartsLength> ids{};
    // The order of the layers matters: a group taken by an earlier one bars its rows from those
    // that follow.
    for (int t = 0; t < PartsLength; ++t) {
        const auto candidates = GetDataList([&](const MixPartsOds& row) {
            if (row.PartsType() != t) return false;
            return row.group < 0 || std::find(usedGroups.begin(), usedGroups.end(), row.group) == usedGroups.end();
        });
        const MixPartsOds* chosen =
            Util::WeightedChoice(rand, candidates, [](const MixPartsOds* row) { return row->weight; },
                                 static_cast<const MixPartsOds*>(nullptr));
        patterns[static_cast<std::size_t>(t)] = chosen;
        // A layer without a row keeps id 0 in the packed sum.
        if (!chosen) continue;
        if (chosen->group >= 0) usedGroups.push_back(chosen->group);
        ids[static_cast<std::size_t>(t)] = chosen->PartsId();
    }
    return PatternId(ids);
}

std::int32_t MixPartsOds::GenerateMix(Patterns& patterns) { return GenerateMix(patterns, Util::GetRandom(0)); }

std::int32_t MixPartsOds::GenerateMix() {
    Patterns ignored;
    return GenerateMix(ignored);
}

MixPartsOds::Patterns MixPartsOds::GetPatterns(std::int32_t mixId) {
    const auto ids = UnpackPattern(mixId);
    Patterns patterns(PartsLength, nullptr);
    for (int t = 0; t < PartsLength; ++t) {
        const int partsId = ids[static_cast<std::size_t>(t)];
        patterns[static_cast<std::size_t>(t)] =
            GetData([&](const MixPartsOds& row) { return row.PartsType() == t && row.PartsId() == partsId; });
    }
    return patterns;
}

MixPartsOds::Patterns MixPartsOds::GetPatterns() {
    // With no callback connected, this behaves as if no pattern were saved.
    return GetPatterns(MasterEnvironment::mixPattern ? MasterEnvironment::mixPattern() : -1);
}

}  // namespace LocalApplication
