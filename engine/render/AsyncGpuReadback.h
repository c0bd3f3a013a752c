#pragma once
// Reading a render target back without waiting for the GPU. SDL's renderers
// offer no such read-back, so every device here reports it unsupported and a
// request fails at once; callers read the target synchronously instead.
#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class AsyncGpuReadbackRequest {
public:
    bool done() const { return done_; }
    bool hasError() const { return hasError_; }
    // The 32-bit pixels, bottom row first, once done without error.
    const std::vector<Color32>& data() const { return data_; }

private:
    friend class AsyncGpuReadback;
    bool done_ = true;
    bool hasError_ = true;
    std::vector<Color32> data_;
};

class AsyncGpuReadback {
public:
    static bool IsSupported() { return false; }
    // Level 0 of target; on this device a request that has already failed.
    static AsyncGpuReadbackRequest Request(RenderTexture* target);
};

}  // namespace engine
