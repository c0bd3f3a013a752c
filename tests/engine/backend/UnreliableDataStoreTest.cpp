/*
 * Exercises a wrapper that passes saves and searches to an inner store while scripting failures,
 * lost answers and delays. The fixture lays it over a real SQLite file: tests call through the
 * wrapper, then look into the inner store to see what was really written. Answers come only while
 * frames are stepped, so each test runs frames before it checks them.
 */
#include "engine/backend/UnreliableDataStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "StoreTestSupport.h"
#include "engine/backend/SqliteDataStore.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

namespace engine::backend {
namespace {

using Outcome = UnreliableDataStore::Outcome;
using Operation = UnreliableDataStore::Operation;
using testing_support::FindNow;

class UnreliableDataStoreTest : public testsupport::HeadlessWorld {
protected:
    BackendObject Record(const std::string& code) {
        BackendObject object("DataStorage");
        object.SetText("code", code);
        return object;
    }
    // Asks the inner store directly, so the count neither uses up a scripted outcome nor waits for
    // the latency.
    std::size_t Count(const std::string& code) {
        return FindNow(inner, "DataStorage", "code", std::string(code)).objects.size();
    }

    // Order matters: each member is built from the one before it, and destruction runs backwards,
    // wrapper first and folder last.
    testsupport::TempFolder folder;
    SqliteDataStore inner{folder / "store.sqlite"};
    UnreliableDataStore store{inner};
};

// Each outcome decides whether the save reaches the inner store and what, if
// anything, comes back.
TEST_F(UnreliableDataStoreTest, ScriptedOutcomesOfSaves) {
    struct Case {
        Outcome outcome;
        bool lands;
        std::optional<DataStoreError> answer;  // nothing: no answer
    };
    // An error does not mean that nothing was written: FailAfterApply and Drop both leave the
    // record in the inner store.
    const Case cases[] = {
        {Outcome::Normal, true, DataStoreError::None},
        {Outcome::Fail, false, DataStoreError::Network},
        {Outcome::FailAfterApply, true, DataStoreError::Network},
        {Outcome::Drop, true, std::nullopt},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A code of its own for each case, code0 to code3, keeps one case's record out of
        // another's count.
        const std::string code = "code" + std::to_string(n++);
        store.Script(Operation::Save, {c.outcome});
        std::optional<DataStoreError> answer;
        DataStoreRequest request = store.Save(Record(code), [&](const SaveResult& result) { answer = result.error; });
        // A fixed number of frames, since a dropped answer cannot be waited for. SaveNow would not
        // do here: it turns a missing answer into Network.
        Frames(5);
        EXPECT_EQ(answer, c.answer) << code;
        EXPECT_EQ(Count(code), c.lands ? 1u : 0u) << code;
    }
    // Counts the saves asked for, including the one that never reached the inner store.
    EXPECT_EQ(store.saveCount(), 4);
}

TEST_F(UnreliableDataStoreTest, LatencyHoldsAnswersBackAndAStopStillDropsThem) {
    ASSERT_TRUE(testing_support::SaveNow(inner, Record("x")).ok());
    store.SetLatencyFrames(10);
    int frames = -1;
    int stoppedAnswers = 0;
    // Lives outside the loop because the callback reads it to note the frame in which the answer
    // came.
    int frame = 0;
    DataStoreRequest request = store.FindEqual("DataStorage", "code", std::string("x"), [&](const FindResult& result) {
        EXPECT_EQ(result.objects.size(), 1u);
        frames = frame;
    });
    DataStoreRequest stopped =
        store.FindEqual("DataStorage", "code", std::string("x"), [&](const FindResult&) { ++stoppedAnswers; });
    for (frame = 1; frame <= 20; ++frame) {
        // By frame 5 the inner store has answered and the wrapper is holding the result until
        // frame 11, so the stop has to cancel an answer already on its way.
        if (frame == 5) stopped.Stop();
        Frames();
    }
    // One frame for the inner store, then the ten held back.
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(stoppedAnswers, 0);

    // A scripted failure of a search comes after the latency too; the next
    // one is normal again.
    store.SetLatencyFrames(0);
    store.Script(Operation::Find, {Outcome::Fail});
    EXPECT_EQ(FindNow(store, "DataStorage", "code", std::string("x")).error, DataStoreError::Network);
    EXPECT_TRUE(FindNow(store, "DataStorage", "code", std::string("x")).ok());
}

TEST_F(UnreliableDataStoreTest, NoAnswerComesOnceTheWrapperIsGone) {
    int answers = 0;
    // Outlives the wrapper, so the silence cannot come from the request having been destroyed.
    DataStoreRequest request;
    {
        UnreliableDataStore shortLived(inner);
        shortLived.SetLatencyFrames(3);
        request = shortLived.Save(Record("late"), [&](const SaveResult&) { ++answers; });
        // The answer would need four frames, one for the inner store and three of latency. After
        // two, the wrapper goes away while still holding it.
        Frames(2);
    }
    Frames(10);
    EXPECT_EQ(answers, 0);
    // Losing the wrapper loses only the answer; the save itself was carried out.
    EXPECT_EQ(Count("late"), 1u);
}

}  // namespace
}  // namespace engine::backend
