#include "engine/remoteconfig/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessWorld.h"

namespace engine {
namespace {

using Status = RemoteConfigFetchStatus;
using nlohmann::json;
using FakeRemoteConfigTest = testsupport::HeadlessWorld;

// Game code tested on the fake meets the desktop service's timing: each
// fetch ends once, at the frame after the test answers it, in fetch order.
TEST_F(FakeRemoteConfigTest, FetchesEndOnceAtTheNextFrameInOrder) {
    FakeRemoteConfig service(json{{"admob", 0}});
    std::vector<Status> seen;
    service.Fetch({"eu"}, [&](Status s) { seen.push_back(s); });
    service.Fetch({"ja"}, [&](Status s) { seen.push_back(s); });
    service.Fetch({"us"}, [&](Status s) { seen.push_back(s); });
    ASSERT_EQ(service.fetches().size(), 3u);
    EXPECT_EQ(service.fetches()[1].locale, "ja");

    service.AnswerNext(json{{"admob", 5}});
    service.AnswerNext(json::array());  // not an object: rejected
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(service.config(), json({{"admob", 0}}));
    Frames();
    EXPECT_EQ(seen, (std::vector<Status>{Status::Updated, Status::Rejected}));
    EXPECT_EQ(service.config(), json({{"admob", 5}}));
    EXPECT_EQ(service.source(), RemoteConfigSource::Remote);

    service.FailNext(Status::TimedOut);
    service.FailNext();  // nothing left open
    Frames(2);
    EXPECT_EQ(seen, (std::vector<Status>{Status::Updated, Status::Rejected, Status::TimedOut}));
    EXPECT_EQ(service.config(), json({{"admob", 5}}));
    EXPECT_EQ(service.OpenFetchCount(), 0u);

    bool ranAfterDestruction = false;
    {
        FakeRemoteConfig gone;
        gone.Fetch({}, [&](Status) { ranAfterDestruction = true; });
        gone.AnswerNext(json::object());
    }
    Frames();
    EXPECT_FALSE(ranAfterDestruction);
}

}  // namespace
}  // namespace engine
