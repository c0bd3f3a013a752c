/*
 * Runs the work on its own thread between PendingWork::Begin and End, then publishes the result
 * through an atomic flag.
 */
#include "engine/assets/AssetBundleRequest.h"

#include "engine/core/PendingWork.h"

namespace engine {

AssetBundleRequest::AssetBundleRequest(Work work) {
    PendingWork::Begin();
    worker_ = std::thread([this, work = std::move(work)] {
        std::shared_ptr<AssetBundle> bundle;
        try {
            bundle = work();
        } catch (...) {
            bundle = nullptr;
        }
        bundle_ = std::move(bundle);
        // Must follow the write to bundle_: this release pairs with the acquire in isDone().
        done_.store(true, std::memory_order_release);
        PendingWork::End();
    });
}

AssetBundleRequest::~AssetBundleRequest() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace engine
