#pragma once
// Stepping frames until a data-store answer comes, for the store tests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/backend/IDataStore.h"
#include "engine/core/MainLoop.h"
#include "support/HeadlessWorld.h"

namespace engine::backend::testing_support {

// Starts the operation, checks that it does not answer inside the call, and
// steps frames until it answered on the main thread (or gives up).
template <typename Result>
std::optional<Result> Await(const std::function<DataStoreRequest(std::function<void(const Result&)>)>& start) {
    std::optional<Result> answer;
    bool onMainThread = true;
    DataStoreRequest request = start([&](const Result& result) {
        onMainThread = onMainThread && MainLoop::IsMainThread();
        answer = result;
    });
    EXPECT_FALSE(answer.has_value()) << "answered inside the call";
    for (int i = 0; i < 5000 && !answer; ++i) {
        testsupport::HeadlessWorld::Frames();
        if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(onMainThread);
    return answer;
}

inline SaveResult SaveNow(IDataStore& store, BackendObject object) {
    auto result = Await<SaveResult>([&](auto onDone) { return store.Save(std::move(object), onDone); });
    return result.value_or(SaveResult{DataStoreError::Network, {}});
}

inline FindResult FindNow(IDataStore& store, const std::string& className, const std::string& field,
                          FieldValue value) {
    auto result = Await<FindResult>([&](auto onDone) { return store.FindEqual(className, field, value, onDone); });
    return result.value_or(FindResult{DataStoreError::Network, {}});
}

}  // namespace engine::backend::testing_support
