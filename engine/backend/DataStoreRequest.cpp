/*
 * Lets a data-store answer run at most once, and not after a stop. The stop is checked when the
 * main loop runs the posted answer, not when it is queued; the queued function shares the State,
 * which therefore outlives the handle if need be.
 */
#include "engine/backend/DataStoreRequest.h"

#include "engine/core/MainLoop.h"

namespace engine::backend {

bool DataStoreRequest::State::BeginAnswer() {
    if (stopped_.load()) return false;
    // exchange gives the old value, so only the first of several posted answers gets true.
    return !answered_.exchange(true);
}

void DataStoreRequest::State::Post(const std::shared_ptr<State>& state, std::function<void()> answer) {
    MainLoop::Post([state, answer = std::move(answer)] {
        if (state->BeginAnswer()) answer();
    });
}

DataStoreRequest& DataStoreRequest::operator=(DataStoreRequest&& other) noexcept {
    if (this != &other) {
        // Dropping the old state would not silence it: a queued answer holds its own reference and
        // would still run.
        Stop();
        state_ = std::move(other.state_);
    }
    return *this;
}

DataStoreRequest::~DataStoreRequest() { Stop(); }

void DataStoreRequest::Stop() {
    if (state_) state_->Stop();
}

bool DataStoreRequest::isPending() const { return state_ && !state_->IsStopped() && !state_->IsAnswered(); }

bool DataStoreRequest::isAnswered() const { return state_ && state_->IsAnswered(); }

std::shared_ptr<DataStoreRequest::State> DataStoreRequestList::Make() {
    // Drops entries that can no longer answer, so the list does not grow with every request made.
    std::erase_if(states_, [](const std::weak_ptr<DataStoreRequest::State>& weak) {
        const auto state = weak.lock();
        return !state || state->IsStopped() || state->IsAnswered();
    });
    auto state = std::make_shared<DataStoreRequest::State>();
    states_.push_back(state);
    return state;
}

void DataStoreRequestList::StopAll() {
    for (const auto& weak : states_) {
        if (const auto state = weak.lock()) state->Stop();
    }
    states_.clear();
}

}  // namespace engine::backend
