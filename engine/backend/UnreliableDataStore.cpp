/*
 * Stands in front of another store and delays, fails or loses its answers. Each operation takes
 * one outcome from its script, or the default when the script is empty. Fail is answered without
 * the inner store; the other outcomes pass the operation on, and the inner callback decides what
 * reaches the caller. Deliver holds an answer through repeated main loop posts, and checks just
 * before the callback that the store still exists and the request was not stopped.
 */
#include "engine/backend/UnreliableDataStore.h"

#include <chrono>
#include <utility>

#include "engine/core/MainLoop.h"

namespace engine::backend {

struct UnreliableDataStore::Pending {
    std::vector<DataStoreRequest> inner;
};

namespace {

using Clock = std::chrono::steady_clock;

// Runs the action once the frames have passed and the time has come,
// checking again at the start of each frame.
void Later(int frames, Clock::time_point due, std::function<void()> action) {
    // With 2 frames and the time already due, the first call posts 1, that one posts 0, and the
    // second post runs the action. The count may fall below zero while the time is still awaited,
    // hence the <=. With 0 frames and no time left, the action runs inside this call.
    if (frames <= 0 && Clock::now() >= due) {
        action();
        return;
    }
    // mutable lets the action be moved on to the next post instead of copied each frame.
    MainLoop::Post([frames, due, action = std::move(action)]() mutable { Later(frames - 1, due, std::move(action)); });
}

}  // namespace

UnreliableDataStore::UnreliableDataStore(IDataStore& inner) : inner_(inner), pending_(std::make_shared<Pending>()) {}

UnreliableDataStore::~UnreliableDataStore() = default;

void UnreliableDataStore::Script(Operation operation, std::vector<Outcome> outcomes) {
    auto& script = operation == Operation::Save ? saveScript_ : findScript_;
    // Added behind outcomes still waiting, so several calls build up one sequence.
    script.insert(script.end(), outcomes.begin(), outcomes.end());
}

// Scripted outcomes go before the default and are used up one per operation; saves and searches
// have separate queues.
UnreliableDataStore::Outcome UnreliableDataStore::Next(Operation operation) {
    auto& script = operation == Operation::Save ? saveScript_ : findScript_;
    if (script.empty()) return defaultOutcome_;
    const Outcome outcome = script.front();
    script.pop_front();
    return outcome;
}

namespace {

// Hands the inner answer (or the scripted failure) to the caller after the
// latency, unless the caller stopped or the wrapper is gone.
template <typename Result, typename Callback>
void Deliver(const std::weak_ptr<UnreliableDataStore::Pending>& pending,
             const std::shared_ptr<DataStoreRequest::State>& state, int frames, double seconds, Result result,
             Callback onDone) {
    // Counted from this call: from the inner store's answer for an operation passed on, from the
    // request itself for a scripted Fail.
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Later(frames, due, [pending, state, result = std::move(result), onDone = std::move(onDone)] {
        // Asked only after the wait, so a stop or the end of the store during the latency still
        // silences the answer.
        if (pending.expired() || !state->BeginAnswer()) return;
        if (onDone) onDone(result);
    });
}

}  // namespace

DataStoreRequest UnreliableDataStore::Save(BackendObject object, SaveCallback onDone) {
    // Counted before the outcome is chosen, so failed and dropped saves count too.
    ++saveCount_;
    auto state = requests_.Make();
    const Outcome outcome = Next(Operation::Save);
    // A strong copy in the callbacks could keep Pending alive after the store, and expired() would
    // not notice its end.
    std::weak_ptr<Pending> pending = pending_;
    if (outcome == Outcome::Fail) {
        // Never inside the call: one frame at least, as a store answers.
        Deliver(pending, state, latencyFrames_ + 1, latencySeconds_, SaveResult{DataStoreError::Network, {}},
                std::move(onDone));
        return DataStoreRequest(state);
    }
    // Clears out handles whose inner request is over before adding another, so the list does not
    // grow with each operation.
    std::erase_if(pending_->inner, [](const DataStoreRequest& request) { return !request.isPending(); });
    pending_->inner.push_back(inner_.Save(
        std::move(object), [pending, state, outcome, frames = latencyFrames_, seconds = latencySeconds_,
                            onDone = std::move(onDone)](const SaveResult& answer) mutable {
            if (outcome == Outcome::Drop) return;
            SaveResult result = outcome == Outcome::FailAfterApply ? SaveResult{DataStoreError::Network, {}} : answer;
            Deliver(pending, state, frames, seconds, std::move(result), std::move(onDone));
        }));
    return DataStoreRequest(state);
}

DataStoreRequest UnreliableDataStore::FindEqual(std::string className, std::string field, FieldValue value,
                                                FindCallback onDone) {
    ++findCount_;
    auto state = requests_.Make();
    const Outcome outcome = Next(Operation::Find);
    std::weak_ptr<Pending> pending = pending_;
    if (outcome == Outcome::Fail) {
        // With no latency set this is 0 + 1 frames, so Later posts once instead of answering
        // inside the call.
        Deliver(pending, state, latencyFrames_ + 1, latencySeconds_, FindResult{DataStoreError::Network, {}},
                std::move(onDone));
        return DataStoreRequest(state);
    }
    std::erase_if(pending_->inner, [](const DataStoreRequest& request) { return !request.isPending(); });
    pending_->inner.push_back(inner_.FindEqual(
        std::move(className), std::move(field), std::move(value),
        [pending, state, outcome, frames = latencyFrames_, seconds = latencySeconds_,
         onDone = std::move(onDone)](const FindResult& answer) mutable {
            if (outcome == Outcome::Drop) return;
            // A copy, because answer is only a reference into the inner callback while delivery
            // may come many frames later.
            FindResult result = outcome == Outcome::FailAfterApply ? FindResult{DataStoreError::Network, {}} : answer;
            Deliver(pending, state, frames, seconds, std::move(result), std::move(onDone));
        }));
    return DataStoreRequest(state);
}

}  // namespace engine::backend
