#pragma once
// A bundle being loaded on a worker thread. The main loop polls isDone();
// once it is true, assetBundle() is the bundle, or null when it could not be
// loaded. Destroying the request waits for its worker.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/assets/AssetBundle.h"

namespace engine {

class AssetBundleRequest {
public:
    using Work = std::function<std::shared_ptr<AssetBundle>()>;

    // Starts work on a new thread; an exception of work counts as failure.
    explicit AssetBundleRequest(Work work);
    ~AssetBundleRequest();
    AssetBundleRequest(const AssetBundleRequest&) = delete;
    AssetBundleRequest& operator=(const AssetBundleRequest&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Null until done, and after a failure.
    std::shared_ptr<AssetBundle> assetBundle() const { return isDone() ? bundle_ : nullptr; }

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace engine
