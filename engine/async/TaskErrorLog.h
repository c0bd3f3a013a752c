#pragma once
// Where the errors of forgotten flows go. Cancellation is never reported;
// other errors reach the hook when one is set and are dropped otherwise (the
// app points the hook at the engine log).
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class TaskErrorLog {
public:
    using Hook = std::function<void(std::string_view message)>;

    static void SetHook(Hook hook);
    // Reports error unless it is an OperationCanceledException.
    static void Report(const std::exception_ptr& error);
    static bool IsCancellation(const std::exception_ptr& error);
};

}  // namespace engine
