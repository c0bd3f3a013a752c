/*
 * Guards a count of running work with one mutex and wakes waiters when it falls to zero.
 */
#include "engine/core/PendingWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::condition_variable idle;
int pending = 0;

}  // namespace

void PendingWork::Begin() {
    std::lock_guard lock(mutex);
    ++pending;
}

void PendingWork::End() {
    std::lock_guard lock(mutex);
    // A surplus End is ignored, so the count cannot turn negative.
    if (pending > 0 && --pending == 0) idle.notify_all();
}

bool PendingWork::WaitIdle(double maxSeconds) {
    std::unique_lock lock(mutex);
    return idle.wait_for(lock, std::chrono::duration<double>(maxSeconds), [] { return pending == 0; });
}

}  // namespace engine
