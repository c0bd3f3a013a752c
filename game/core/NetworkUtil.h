#pragma once
// Whether the device has a network at all; nothing about whether a given
// server answers.
#include "engine/device/Network.h"

namespace LocalApplication {

class NetworkUtil {
public:
    static bool IsNetworkConnected() { return engine::Network::IsReachable(); }
};

}  // namespace LocalApplication
