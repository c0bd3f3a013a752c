#include "engine/core/MainLoop.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/World.h"

namespace engine {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> posted;
// Static initialisation runs on the thread that starts the program.
std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};

void DropPosted() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(posted);
    }
    // Destroyed outside the lock: a capture's destructor may post again.
}

[[maybe_unused]] const bool dropsWithTheWorld = (World::AddResetHook(DropPosted), true);

}  // namespace

void MainLoop::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

bool MainLoop::IsMainThread() { return mainThread.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

void MainLoop::RunPosted() {
    mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // Taken whole before any runs, so what an action posts waits a frame.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(posted);
    }
    for (auto& action : batch) action();
}

}  // namespace engine
