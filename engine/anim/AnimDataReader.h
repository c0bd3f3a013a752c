#pragma once
// Reads a figure file (the JSON format of README.md). Damaged or forged
// input gives no data and an error that names the first fault; nothing the
// bytes say can make it crash or allocate beyond the limits below.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimData.h"

namespace engine {

struct AnimReadResult {
    std::shared_ptr<const AnimData> data;  // null on error
    std::string error;                     // empty on success
};

class AnimDataReader {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxCellMaps = 16;
    static constexpr std::size_t kMaxCells = 4096;
    static constexpr std::size_t kMaxParts = 256;
    static constexpr std::size_t kMaxAnimations = 1024;
    static constexpr std::size_t kMaxKeys = 10000;
    static constexpr int kMaxFrame = 100000;
    static constexpr float kMaxFramesPerSecond = 240.0f;

    static AnimReadResult Read(std::string_view text);
};

}  // namespace engine
