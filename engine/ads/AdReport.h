#pragma once
// One handler for a report an advert sends. The network may fire it on any
// thread while the game sets or clears it on the main thread, so the slot is
// guarded; the handler itself runs outside the lock, so it may clear or
// replace itself.
#include <functional>
#include <mutex>
#include <utility>

namespace engine::ads {

template <typename... Args>
class AdReport {
public:
    using Handler = std::function<void(Args...)>;

    void Set(Handler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }
    void Clear() { Set(nullptr); }

    // False when no handler was set.
    bool Fire(Args... args) {
        Handler h;
        {
            std::lock_guard lock(mutex_);
            h = handler_;
        }
        if (!h) return false;
        h(args...);
        return true;
    }

private:
    std::mutex mutex_;
    Handler handler_;
};

}  // namespace engine::ads
