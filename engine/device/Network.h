#pragma once
// Whether the device reports the internet reachable. On the desktop this is
// a setting: reachable by the local network unless --offline (or a test)
// says otherwise. It is a report, not a guarantee that a request succeeds.
#include "engine/device/NetworkReachability.h"

namespace engine {

class Network {
public:
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
    static void SetReachability(NetworkReachability reachability);
};

}  // namespace engine
