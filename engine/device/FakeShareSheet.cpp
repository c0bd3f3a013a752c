/*
 * Records posts and queues their callbacks, answered oldest first.
 */
#include "engine/device/FakeShareSheet.h"

#include <utility>

namespace engine {

void FakeShareSheet::Share(const SharePost& post, ShareCallback done) {
    posts_.push_back(post);
    open_.push_back(std::move(done));
}

bool FakeShareSheet::Answer(ShareResult result) {
    if (open_.empty()) return false;
    // Taken off the queue before it runs, so the callback may share or answer again.
    ShareCallback done = std::move(open_.front());
    open_.pop_front();
    if (done) done(result);
    return true;
}

}  // namespace engine
