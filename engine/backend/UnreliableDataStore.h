#pragma once
// A data store that puts latency and scripted failures in front of another,
// for tests of the flows that use one: answers held back a number of frames
// or seconds, the next saves or searches failing, or answers that never come.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/backend/IDataStore.h"

namespace engine::backend {

class UnreliableDataStore final : public IDataStore {
public:
    enum class Operation : std::uint8_t { Save, Find };
    enum class Outcome : std::uint8_t {
        Normal,
        Fail,            // not passed on; answers DataStoreError::Network
        FailAfterApply,  // passed on (a save lands) but answers DataStoreError::Network
        Drop,            // passed on, and its answer never comes
    };

    // The inner store must outlive this one.
    explicit UnreliableDataStore(IDataStore& inner);
    ~UnreliableDataStore() override;

    // Every answer is held back this many frames (after the inner store's
    // own answer), or this many seconds of real time; the later of the two.
    void SetLatencyFrames(int frames) { latencyFrames_ = frames; }
    void SetLatencySeconds(double seconds) { latencySeconds_ = seconds; }
    // The next operations of that kind take these outcomes in turn, then
    // Normal again.
    void Script(Operation operation, std::vector<Outcome> outcomes);
    // Every operation from now on takes this outcome (Normal to end it).
    void SetDefaultOutcome(Outcome outcome) { defaultOutcome_ = outcome; }

    int saveCount() const { return saveCount_; }
    int findCount() const { return findCount_; }

    DataStoreRequest Save(BackendObject object, SaveCallback onDone) override;
    DataStoreRequest FindEqual(std::string className, std::string field, FieldValue value,
                               FindCallback onDone) override;

    struct Pending;

private:
    Outcome Next(Operation operation);

    IDataStore& inner_;
    int latencyFrames_ = 0;
    double latencySeconds_ = 0.0;
    Outcome defaultOutcome_ = Outcome::Normal;
    std::deque<Outcome> saveScript_;
    std::deque<Outcome> findScript_;
    int saveCount_ = 0;
    int findCount_ = 0;
    // Inner requests kept alive until they answered; shared with the
    // answers in flight, which find it gone once this store is.
    std::shared_ptr<Pending> pending_;
    DataStoreRequestList requests_;  // last: stopped before the rest goes
};

}  // namespace engine::backend
