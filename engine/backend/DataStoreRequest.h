#pragma once
// The caller's handle on one data-store operation. The answer comes once,
// on the main loop, while the handle lives; stopping the handle (Stop, or
// destroying it) means the answer never comes. Stopping does not undo the
// operation: a save the store had already taken still lands.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace engine::backend {

class DataStoreRequest {
public:
    // Shared between the handle and the store, which asks it before it
    // answers.
    class State {
    public:
        bool IsStopped() const { return stopped_.load(); }
        void Stop() { stopped_.store(true); }
        bool IsAnswered() const { return answered_.load(); }
        // On the main thread: marks the answer as given; false when the
        // request was stopped or already answered, and then nothing answers.
        bool BeginAnswer();

        // From any thread: runs the answer on the main loop at the start of
        // the next frame, unless the request is stopped by then.
        static void Post(const std::shared_ptr<State>& state, std::function<void()> answer);

    private:
        std::atomic<bool> stopped_{false};
        std::atomic<bool> answered_{false};
    };

    DataStoreRequest() = default;  // no operation
    explicit DataStoreRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    DataStoreRequest(DataStoreRequest&&) noexcept = default;
    DataStoreRequest& operator=(DataStoreRequest&& other) noexcept;
    DataStoreRequest(const DataStoreRequest&) = delete;
    DataStoreRequest& operator=(const DataStoreRequest&) = delete;
    ~DataStoreRequest();

    void Stop();
    // An answer is still to come.
    bool isPending() const;
    bool isAnswered() const;

private:
    std::shared_ptr<State> state_;
};

// The requests a store handed out: destroying the store stops the answers
// still to come, so none reaches a caller after the store is gone. Main
// thread only.
class DataStoreRequestList {
public:
    DataStoreRequestList() = default;
    DataStoreRequestList(const DataStoreRequestList&) = delete;
    DataStoreRequestList& operator=(const DataStoreRequestList&) = delete;
    ~DataStoreRequestList() { StopAll(); }

    // A new request's state, remembered.
    std::shared_ptr<DataStoreRequest::State> Make();
    void StopAll();

private:
    std::vector<std::weak_ptr<DataStoreRequest::State>> states_;
};

}  // namespace engine::backend
