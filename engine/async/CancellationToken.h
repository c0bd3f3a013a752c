#pragma once
// A view of a CancellationTokenSource. The default token (None) is never
// cancelled. Tokens are cheap to copy.
#include <functional>
#include <memory>

#include "engine/async/CancellationTokenRegistration.h"

namespace engine {

class CancellationState;

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;
    // fn runs once when the token is cancelled; at once when it already is.
    CancellationTokenRegistration Register(std::function<void()> fn) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
