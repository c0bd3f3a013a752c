#pragma once
// One worker thread that sends the adverts' reports in the order they were
// posted, as a real network's callbacks come from its own threads. Every
// report is registered with PendingWork from Post until it has run, so a
// headless run sees it at the same frame on any machine.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::ads {

class ReportThread {
public:
    ReportThread();
    // Sends what is still queued, then stops the thread.
    ~ReportThread();
    ReportThread(const ReportThread&) = delete;
    ReportThread& operator=(const ReportThread&) = delete;

    void Post(std::function<void()> report);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::ads
