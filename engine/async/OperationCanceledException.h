#pragma once
// Thrown at the await of a flow whose cancellation token was cancelled, and
// by awaiting a cancelled task or completion source. Forget() swallows it.
#include <stdexcept>

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace engine
