/*
 * Sorts and delivers errors held as exception pointers: Report drops cancellations through
 * IsCancellation, then passes one line of text to the hook that SetHook stored.
 */
#include "engine/async/TaskErrorLog.h"

#include <string>

#include "engine/async/OperationCanceledException.h"

namespace engine {

namespace {
TaskErrorLog::Hook& CurrentHook() {
    // Built on first use, so static initializers elsewhere can already set it.
    static TaskErrorLog::Hook hook;
    return hook;
}
}  // namespace

void TaskErrorLog::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

bool TaskErrorLog::IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        // Rethrowing is the standard way to learn the type behind an exception_ptr.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TaskErrorLog::Report(const std::exception_ptr& error) {
    if (!error || IsCancellation(error) || !CurrentHook()) return;
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    CurrentHook()("Unhandled error in a forgotten flow: " + message);
}

}  // namespace engine
