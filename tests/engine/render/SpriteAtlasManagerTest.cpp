/*
 * Exercises the single static handler that supplies sprite atlases by tag. A request passes the
 * tag and an answer callback to the handler, and the returning form of RequestAtlas yields what
 * was answered before the handler came back, or null. The handler outlives a test, so the fixture
 * clears it each time.
 */
#include "engine/render/SpriteAtlasManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

class SpriteAtlasManagerTest : public ::testing::Test {
protected:
    // The handlers capture locals of the test by reference, so one left installed would dangle;
    // the second test also expects to start with none.
    void TearDown() override { SpriteAtlasManager::SetAtlasRequestHandler({}); }
};

TEST_F(SpriteAtlasManagerTest, TheHandlerAnswersByTag) {
    auto room = std::make_shared<SpriteAtlas>("room");
    std::vector<std::string> asked;
    SpriteAtlasManager::SetAtlasRequestHandler(
        [&](const std::string& tag, const SpriteAtlasManager::Answer& answer) {
            asked.push_back(tag);
            answer(tag == "room" ? room : nullptr);
        });
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("room"), room);
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("garden"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"room", "garden"}));

    // A second handler replaces the first.
    SpriteAtlasManager::SetAtlasRequestHandler(
        [](const std::string&, const SpriteAtlasManager::Answer& answer) { answer(nullptr); });
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("room"), nullptr);
    // Still the two tags from before: the replaced handler was not asked again.
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(SpriteAtlasManagerTest, WithoutAHandlerOrAnAnswerThereIsNoAtlas) {
    EXPECT_FALSE(SpriteAtlasManager::HasAtlasRequestHandler());
    bool called = false;
    // With no handler the callback is not run at all, not even with null.
    SpriteAtlasManager::RequestAtlas("room", [&](std::shared_ptr<SpriteAtlas>) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("room"), nullptr);

    // A handler that keeps the callback and answers after the call returned.
    SpriteAtlasManager::Answer kept;
    SpriteAtlasManager::SetAtlasRequestHandler(
        [&](const std::string&, const SpriteAtlasManager::Answer& answer) { kept = answer; });
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("room"), nullptr);
    ASSERT_TRUE(kept);
    kept(std::make_shared<SpriteAtlas>("late"));  // reaches nothing, harms nothing
}

}  // namespace
}  // namespace engine
