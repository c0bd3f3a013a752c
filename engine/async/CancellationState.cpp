#include "engine/async/CancellationState.h"

#include <exception>

#include "engine/async/TaskErrorLog.h"

namespace engine {

CancellationState::~CancellationState() {
    for (auto& release : releases_) release();
}

std::uint64_t CancellationState::Register(std::function<void()> fn) {
    if (canceled_) {
        fn();
        return 0;
    }
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(fn));
    return id;
}

void CancellationState::Unregister(std::uint64_t id) { callbacks_.erase(id); }

void CancellationState::Cancel() {
    if (canceled_) return;
    canceled_ = true;
    // A callback may unregister others (or register more, which then run at
    // once), so take them one by one in id order.
    while (!callbacks_.empty()) {
        auto first = callbacks_.begin();
        auto fn = std::move(first->second);
        callbacks_.erase(first);
        try {
            fn();
        } catch (...) {
            // Cancel runs inside destruction and time-outs: one failing
            // callback must not stop the others or the frame.
            TaskErrorLog::Report(std::current_exception());
        }
    }
}

}  // namespace engine
