/*
 * Draws one idle animation at random; the empty check comes first because RandomChoice needs an
 * element.
 */
#include "game/data/master/CharaData.h"

#include "game/core/UtilRandom.h"

namespace LocalApplication {

std::optional<std::string> CharaData::NormalAnime() const {
    if (normalAnimes.empty()) return std::nullopt;
    return Util::RandomChoice(normalAnimes);
}

}  // namespace LocalApplication
