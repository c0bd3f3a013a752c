#pragma once
// How the desktop simulated advert network behaves. Times are seconds of
// foreground time: frames run while the app is not paused.
#include <cstdint>

namespace engine::ads {

struct SimulatedAdSettings {
    double loadSeconds = 1.0;
    // The share of requests that deliver an advert, 0 to 1.
    double fillRate = 1.0;
    double interstitialSeconds = 5.0;
    double rewardSeconds = 15.0;
    // Showing reports a failure instead of opening the advert.
    bool failShow = false;
    // Seeds the fill draw, so a run is the same every time.
    std::uint32_t seed = 1;
};

}  // namespace engine::ads
