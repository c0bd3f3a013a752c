#include "engine/assets/AssetBundleRequest.h"

namespace engine {

AssetBundleRequest::AssetBundleRequest(Work work) {
    worker_ = std::thread([this, work = std::move(work)] {
        std::shared_ptr<AssetBundle> bundle;
        try {
            bundle = work();
        } catch (...) {
            bundle = nullptr;
        }
        bundle_ = std::move(bundle);
        done_.store(true, std::memory_order_release);
    });
}

AssetBundleRequest::~AssetBundleRequest() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace engine
