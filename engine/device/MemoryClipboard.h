#pragma once
// The clipboard of headless runs and tests: one text in memory.
#include <mutex>
#include <string>

#include "engine/device/IClipboard.h"

namespace engine {

class MemoryClipboard final : public IClipboard {
public:
    std::string GetText() const override;
    bool SetText(const std::string& text) override;

private:
    mutable std::mutex mutex_;
    std::string text_;
};

}  // namespace engine
