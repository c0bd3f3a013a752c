#pragma once
// A re-colouring part: one of the five layers (body, spines, markings, eyes,
// nose) the player's own creature is drawn from. A pattern id packs one part
// id per layer into a single int that the save keeps.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/core/Xorshift.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class MixPartsOds : public OdsBase<MixPartsOds> {
public:
    static constexpr int PartsLength = 5;
    // Bit 30 marks a pattern id; the packed part ids stay below it.
    static constexpr std::int32_t MixFlag = 0x40000000;
    // Largest part id each type can carry without leaving its place.
    static constexpr std::array<int, PartsLength> MaxPartsId{99, 99, 99, 19, 52};
    // Rows, indexed by part type; null where no row matched.
    using Patterns = std::vector<const MixPartsOds*>;

    using OdsBase::GetData;

    int Group() const { return group; }
    int Weight() const { return weight; }
    int PartsType() const { return id / 100; }
    int PartsId() const { return id % 100; }
    // Type name and at least two digits: id 203 is "madara03".
    std::string Name() const;
    // The part's layer from the creature-texture bundle, loaded once.
    std::shared_ptr<engine::Texture2D> Anime() const;
    // The part's sprites in the "MixIcon" and "MixPreview" atlases.
    std::shared_ptr<engine::Sprite> Icon() const;
    std::shared_ptr<engine::Sprite> Preview() const;

    // "karada", "hari", "madara", "me", "hana"; empty outside 0..4.
    static std::string TypeName(int partsType);
    // What one unit of a type's part id adds to a pattern id.
    static std::int32_t PlaceValue(int partsType);
    // MixFlag plus each part id times its place value, in type order.
    static std::int32_t PatternId(const std::array<int, PartsLength>& partsIds);
    // The part id of each type a pattern id holds (bit 30 ignored); -1 (no
    // pattern) gives negative ids.
    static std::array<int, PartsLength> UnpackPattern(std::int32_t mixId);

    // Draws a new pattern: per type in order, a weighted choice among the
    // rows whose group is negative or unused by the parts already chosen.
    // patterns receives the chosen rows by type (null where a type had no
    // candidate, which the table validator rules out).
    static std::int32_t GenerateMix(Patterns& patterns);
    static std::int32_t GenerateMix(Patterns& patterns, Xorshift& rand);
    static std::int32_t GenerateMix();

    // The rows of a pattern id by type; null entries for parts the table
    // lacks (all five for -1).
    static Patterns GetPatterns(std::int32_t mixId);
    // The saved pattern's rows.
    static Patterns GetPatterns();

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("group", self.group);
        v("weight", self.weight);
    }

private:
    int group = -1;
    int weight = 0;
    // Filled on the first Anime(); the table never changes, so neither does it.
    mutable std::shared_ptr<engine::Texture2D> anime;
    mutable bool animeLoaded = false;
};

}  // namespace LocalApplication
