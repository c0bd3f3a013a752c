#pragma once
// The pictures the simulated adverts are drawn with, handed in by the app at
// start-up: the engine knows nothing of the game's atlases. Any of them may
// be null; that part of the advert is then left out.
#include <array>
#include <memory>

namespace engine {
class Sprite;
}

namespace engine::ads {

struct SimulatedAdArt {
    // The advert itself, also the banner's strip.
    std::shared_ptr<Sprite> picture;
    // The close mark, shown once the countdown reaches zero.
    std::shared_ptr<Sprite> close;
    // 0 to 9 for the countdown.
    std::array<std::shared_ptr<Sprite>, 10> digits;
};

}  // namespace engine::ads
