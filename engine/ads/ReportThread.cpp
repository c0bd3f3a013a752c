/*
 * Callers append reports to a queue under a mutex, and a single loop takes them from the front and
 * runs them.
 */
#include "engine/ads/ReportThread.h"

#include <utility>

#include "engine/core/PendingWork.h"

namespace engine::ads {

// thread_ is the last member, so the mutex, condition and queue exist before Run uses them.
ReportThread::ReportThread() : thread_([this] { Run(); }) {}

ReportThread::~ReportThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ReportThread::Post(std::function<void()> report) {
    // Begun before the report is queued, so the worker's End cannot come first.
    PendingWork::Begin();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(report));
    }
    wake_.notify_one();
}

void ReportThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to send
        std::function<void()> report = std::move(queue_.front());
        queue_.pop_front();
        // Released while the report runs, so a handler can call Post without deadlock.
        lock.unlock();
        // A throwing handler must not leave the headless run waiting forever.
        try {
            if (report) report();
        } catch (...) {
        }
        PendingWork::End();
        lock.lock();
    }
}

}  // namespace engine::ads
