#pragma once
// The shared state behind a CancellationTokenSource and its tokens. Callbacks
// run once, in registration order, on the thread that cancels (the main
// loop); an error of one is reported to TaskErrorLog and the rest still run.
// Tokens and registrations only hold it; nothing here is public API.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState();

    bool IsCanceled() const { return canceled_; }
    // Runs fn at once when already cancelled (and returns 0).
    std::uint64_t Register(std::function<void()> fn);
    void Unregister(std::uint64_t id);
    void Cancel();

    // Registrations this state holds on other states (linked sources); they
    // are released with this state so long-lived parents don't collect them.
    void Hold(std::function<void()> release) { releases_.push_back(std::move(release)); }

    // Bumped by each CancelAfter so that only the latest deadline counts.
    std::uint64_t deadlineGeneration = 0;

private:
    bool canceled_ = false;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks_;
    std::vector<std::function<void()>> releases_;
};

}  // namespace engine
