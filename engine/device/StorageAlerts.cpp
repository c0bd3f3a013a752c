/*
 * Prints each raised report to standard error and queues the first of its kind for the game, with
 * one mutex guarding the queue and the kinds seen.
 */
#include "engine/device/StorageAlerts.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

#include "engine/device/AppInfo.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<StorageAlerts::Report> pending;
    std::set<StorageAlert> queued;
};

State& state() {
    static State value;
    return value;
}

}  // namespace

void StorageAlerts::Raise(StorageAlert kind, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const std::string& program = AppInfo::FolderName();
    // The view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s: %.*s\n", program.c_str(), static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    if (s.queued.insert(kind).second) s.pending.push_back({kind, std::string(message)});
}

std::vector<StorageAlerts::Report> StorageAlerts::TakeForPlayer() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // queued keeps its kinds, so a kind already taken is not queued again until Reset.
    return std::exchange(s.pending, {});
}

void StorageAlerts::Reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
    s.queued.clear();
}

}  // namespace engine
