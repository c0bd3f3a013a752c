// The default remote configuration the build lays beside the bundles gives
// the values a player without any fetch meets.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "AdvertsWorld.h"

namespace LocalApplication {
namespace {

class DefaultRemoteConfigTest : public testing::AdvertsWorld {};

TEST_F(DefaultRemoteConfigTest, TheBundledDefaultOffersBothChannelsAndOurEvents) {
    std::ifstream in(POMELIN_DEFAULT_REMOTE_CONFIG);
    ASSERT_TRUE(in) << POMELIN_DEFAULT_REMOTE_CONFIG;
    const auto document = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(document.is_object());

    auto config = Make(document);
    EXPECT_EQ(config->admob(), 1);
    EXPECT_EQ(config->adVkGame(), 1);
    EXPECT_EQ(config->adVkGoods(), 0);
    EXPECT_TRUE(config->iconList().empty());
    EXPECT_TRUE(config->gameList().empty());
    EXPECT_TRUE(config->goodsList().empty());
    std::vector<std::tuple<int, int, int>> events;
    for (const auto& e : config->eventDataList()) events.emplace_back(e.eventID, e.startTime, e.endTime);
    EXPECT_EQ(events, (std::vector<std::tuple<int, int, int>>{{1, 401, 430}, {2, 1220, 110}, {3, 20240301, 20240310}}));
}

}  // namespace
}  // namespace LocalApplication
