/*
 * Serves a series of bodies from a local web server and checks which of them the HTTP picture
 * loader accepts. Each load runs as a task while the test keeps frames going, and then has to end
 * as succeeded or faulted.
 */
#include "game/menu/adverts/AdPictureLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/HeadlessWorld.h"
#include "tools/timeserver/TimeServer.h"

namespace LocalApplication {
namespace {

using AdPictureLoaderTest = testsupport::HeadlessWorld;

// Builds the string from a range, since PNG data contains zero bytes that would cut short a C
// string.
std::string Png(int width, int height) {
    engine::Texture2D picture(width, height);
    const auto png = picture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// Pictures over the advert slot's limits show nothing, like any failed one.
TEST_F(AdPictureLoaderTest, PicturesWithinTheLimitsLoadAndOthersFail) {
    struct Case {
        const char* name;
        std::string body;
        int width;  // 0: the load fails
    };
    // Width is tried at the limit and one pixel beyond it; height and body length are tried one
    // beyond.
    const Case cases[] = {
        {"small", Png(3, 2), 3},
        {"widest", Png(kMaxAdPictureSide, 1), kMaxAdPictureSide},
        {"too wide", Png(kMaxAdPictureSide + 1, 1), 0},
        {"too tall", Png(1, kMaxAdPictureSide + 1), 0},
        {"too long a body", std::string(kMaxAdPictureBytes + 1, 'x'), 0},
        {"not a picture", "<html></html>", 0},
    };
    const AdPictureLoader load = HttpAdPictureLoader();
    for (const auto& c : cases) {
        // Every case is answered with status 200, so a failure can't come from the HTTP status.
        tools::TimeServer server("/app/", [&c] { return tools::TimeServer::Answer{200, c.body}; });
        ASSERT_GT(server.Start(), 0);
        auto task = load(server.BaseUrl() + "timestr", {});
        // Frames keep the main loop turning while the load is under way. The round limit ends the
        // wait after five seconds or somewhat more, and the assertion below then names the case.
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted()) << c.name;
        if (c.width == 0) {
            EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted) << c.name;
        } else {
            // An assertion, because the result may be read only after success.
            ASSERT_EQ(task.Status(), engine::TaskStatus::Succeeded) << c.name;
            EXPECT_EQ(task.Result()->width(), c.width) << c.name;
        }
    }
}

}  // namespace
}  // namespace LocalApplication
