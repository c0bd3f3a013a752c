/*
 * Names the kinds of connection a device can report, or none.
 */
#pragma once
#include <cstdint>

namespace engine {

enum class NetworkReachability : std::uint8_t {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace engine
