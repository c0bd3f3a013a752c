/*
 * Checks how text messages from the native side wake the tasks that wait for them. A test opens a
 * wait under a key, hands the receiver a message, and looks at the task's state and at whether the
 * key is still registered. Waits are kept by static methods while messages enter through the
 * receiver object, so both have to belong to the same world, which is reset around every test.
 */
#include "game/core/startup/NativeCallback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/async/TaskStatus.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace LocalApplication {
namespace {

class NativeCallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so that the receiver is created in the new world and not left
        // over from an earlier one.
        engine::World::Reset();
        receiver = NativeCallback::Instance();
        NativeCallback::Init();
    }
    void TearDown() override { engine::World::Reset(); }

    NativeCallback* receiver = nullptr;
};

TEST_F(NativeCallbackTest, MessagesCompleteTheWaitOfTheirKey) {
    struct Case {
        const char* message;
        // An empty string is a real payload and differs from none, which means that the message
        // did not concern this key.
        std::optional<std::string> payload;  // of the wait for "key"; none: still waiting
    };
    // The first colon ends the key and the rest is payload, further colons included: "key:A:B"
    // gives "key" and "A:B". Without a colon the whole message is the key.
    const Case cases[] = {
        {"key:A:B", "A:B"},
        {"key", ""},
        {"key:", ""},
        {"other:A", std::nullopt},
        {"ke:y", std::nullopt},
        {":key", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cases that match nothing leave their wait open; it is removed here so that the next case
        // starts with a new one.
        NativeCallback::RemoveCallback("key");
        engine::Task<std::string> wait = NativeCallback::WaitCallback("key");
        receiver->Callback(c.message);
        if (c.payload) {
            ASSERT_TRUE(wait.IsCompleted());
            EXPECT_EQ(wait.Result(), *c.payload);
            EXPECT_FALSE(NativeCallback::ContainsCallback("key"));
        } else {
            EXPECT_FALSE(wait.IsCompleted());
            EXPECT_TRUE(NativeCallback::ContainsCallback("key"));
        }
    }
}

TEST_F(NativeCallbackTest, WaitersShareOneMessageAndTheNextWaitWaitsForANewOne) {
    engine::Task<std::string> first = NativeCallback::WaitCallback("photo");
    engine::Task<std::string> second = NativeCallback::WaitCallback("photo");
    receiver->Callback("photo:saved");
    EXPECT_EQ(first.Result(), "saved");
    EXPECT_EQ(second.Result(), "saved");

    // The earlier message is not kept for those who ask later.
    engine::Task<std::string> later = NativeCallback::WaitCallback("photo");
    EXPECT_FALSE(later.IsCompleted());
    NativeCallback::RemoveCallback("photo");
    EXPECT_EQ(later.Status(), engine::TaskStatus::Canceled);
    NativeCallback::RemoveCallback("photo");  // nothing pending: nothing happens
    receiver->Callback("photo:late");         // nobody waits: dropped
    EXPECT_FALSE(NativeCallback::ContainsCallback("photo"));
}

TEST_F(NativeCallbackTest, TheReceiverIsPersistentUnderItsObjectName) {
    EXPECT_EQ(receiver->gameObject()->name(), "NativeCallback");
    EXPECT_EQ(engine::GameObject::Find("NativeCallback"), receiver->gameObject());
    EXPECT_EQ(receiver->gameObject()->scene().name, engine::SceneManager::kPersistentSceneName);
    // A wait still open when the world ends is cancelled with it.
    engine::Task<std::string> open = NativeCallback::WaitCallback("never");
    // The receiver belongs to the world that ends here, so only the task and static calls are used
    // afterwards.
    engine::World::Reset();
    EXPECT_EQ(open.Status(), engine::TaskStatus::Canceled);
    EXPECT_FALSE(NativeCallback::ContainsCallback("never"));
}

}  // namespace
}  // namespace LocalApplication
