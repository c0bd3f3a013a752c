#pragma once
// A callback registered on a CancellationToken. Like its .NET namesake it does
// not unregister by itself: call Dispose() when the callback is no longer
// wanted. Disposing after the state is gone, or twice, is harmless.
#include <cstdint>
#include <memory>

namespace engine {

class CancellationState;

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    void Dispose();

private:
    std::weak_ptr<CancellationState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
