/*
 * Keeps the reachability setting in an atomic, so threads can read and set it without a lock.
 */
#include "engine/device/Network.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
}

NetworkReachability Network::Reachability() { return reachability.load(); }

void Network::SetReachability(NetworkReachability value) { reachability.store(value); }

}  // namespace engine
