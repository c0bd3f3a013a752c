#pragma once
// Records the reports adverts send, from whatever thread they come, and
// whether any of them came on the test's own thread.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/FullScreenAd.h"
#include "engine/core/PendingWork.h"

namespace adstest {

class AdReportLog {
public:
    void Add(const std::string& report) {
        std::lock_guard lock(mutex_);
        reports_.push_back(report);
        if (std::this_thread::get_id() == main_) onMainThread_ = true;
    }

    // Waits for the reports under way, then hands over those received.
    std::vector<std::string> Take() {
        engine::PendingWork::WaitIdle(5.0);
        std::lock_guard lock(mutex_);
        return std::exchange(reports_, {});
    }

    bool anyOnMainThread() {
        std::lock_guard lock(mutex_);
        return onMainThread_;
    }

    // Logs every report of ad as "closed", "earned" or "failed".
    void Watch(engine::ads::FullScreenAd& ad) {
        ad.closed.Set([this] { Add("closed"); });
        ad.failedToShow.Set([this](const std::string&) { Add("failed"); });
        if (auto* rewarded = dynamic_cast<engine::ads::RewardedAd*>(&ad)) {
            rewarded->earned.Set([this] { Add("earned"); });
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::string> reports_;
    bool onMainThread_ = false;
    std::thread::id main_ = std::this_thread::get_id();
};

// Keeps the advert a load delivers, or null.
template <typename Ad>
struct LoadSlot {
    std::mutex mutex;
    std::shared_ptr<Ad> ad;
    std::string error;
    bool answered = false;

    auto Receiver(AdReportLog& log) {
        return [this, &log](std::shared_ptr<Ad> delivered, const std::string& why) {
            {
                std::lock_guard lock(mutex);
                ad = std::move(delivered);
                error = why;
                answered = true;
            }
            log.Add("loaded");
        };
    }
};

}  // namespace adstest
