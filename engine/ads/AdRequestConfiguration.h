#pragma once
// What every advert request is tagged with: whether the audience is children
// and the highest content rating an advert may carry.
#include <cstdint>

namespace engine::ads {

enum class MaxAdContentRating : std::uint8_t { G, PG, T, MA };

struct AdRequestConfiguration {
    bool childDirected = false;
    MaxAdContentRating maxContentRating = MaxAdContentRating::MA;

    bool operator==(const AdRequestConfiguration&) const = default;
};

}  // namespace engine::ads
