#include "engine/backend/DataStoreRequest.h"

#include "engine/core/MainLoop.h"

namespace engine::backend {

bool DataStoreRequest::State::BeginAnswer() {
    if (stopped_.load()) return false;
    return !answered_.exchange(true);
}

void DataStoreRequest::State::Post(const std::shared_ptr<State>& state, std::function<void()> answer) {
    MainLoop::Post([state, answer = std::move(answer)] {
        if (state->BeginAnswer()) answer();
    });
}

DataStoreRequest& DataStoreRequest::operator=(DataStoreRequest&& other) noexcept {
    if (this != &other) {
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

}  // namespace engine::backend
