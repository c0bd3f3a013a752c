#pragma once
// A callback armed with a distance threshold: it fires once a reported
// distance is within the threshold.
#include <functional>
#include <memory>
#include <utility>

namespace LocalApplication {

class CallbackPair {
public:
    using Callback = std::function<void()>;

    // Stands for "no callback" where a pair is expected.
    static inline const Callback NoCallback = nullptr;

    // No pair for an empty callback.
    static std::unique_ptr<CallbackPair> Pairing(float distance, Callback action) {
        if (!action) return nullptr;
        return std::unique_ptr<CallbackPair>(new CallbackPair(distance, std::move(action)));
    }

    // Fires and returns true when distance is within the threshold; a NaN
    // distance never is.
    bool Check(float distance) {
        if (!(distance <= distance_)) return false;
        action_();
        return true;
    }
    void Invoke() { action_(); }

    float distance() const { return distance_; }

private:
    CallbackPair(float distance, Callback action) : distance_(distance), action_(std::move(action)) {}

    float distance_;
    Callback action_;
};

}  // namespace LocalApplication
