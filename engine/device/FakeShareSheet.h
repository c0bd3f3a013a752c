#pragma once
// A share sheet for tests: keeps every post and holds each one open until
// the test answers it, so a test sees what its caller does while the player
// is away.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/device/IShareSheet.h"

namespace engine {

class FakeShareSheet final : public IShareSheet {
public:
    void Share(const SharePost& post, ShareCallback done) override;

    const std::vector<SharePost>& Posts() const { return posts_; }
    std::size_t OpenCount() const { return open_.size(); }
    // Answers the oldest open post; false when none is open.
    bool Answer(ShareResult result);

private:
    std::vector<SharePost> posts_;
    std::deque<ShareCallback> open_;
};

}  // namespace engine
