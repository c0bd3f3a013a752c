#pragma once
// Cancels the flows that were given its Token(). Copies share one source (a
// reference, as in C#).
#include <initializer_list>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"

namespace engine {

class CancellationState;

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const;
    void Cancel();
    // Cancels once the given time has passed, checked every frame at Update.
    // A later call replaces the earlier deadline. Real time by default, as
    // the .NET method does.
    void CancelAfter(double seconds, DelayType type = DelayType::Realtime);

    // A source that is cancelled when any of the tokens is (or already was).
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b) {
        return CreateLinkedTokenSource({a, b});
    }

private:
    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
