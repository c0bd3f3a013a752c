/*
 * Checks which addresses the URL opener passes on, using a launcher that records them instead of
 * opening anything. Both the return value and the recorded list are compared, so a refused address
 * must also never get as far as the launcher.
 */
#include "engine/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The launcher captures the fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { UrlOpener::SetLauncher({}); }

    std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OnlyWebAndMailAddressesReachTheLauncher) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/dl", true},
        {"HTTP://example.com/", true},
        {"mailto:someone@example.com", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.com", false},
        {"https://example.com/\n--new-window", false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << c.url;
        const auto expected = c.allowed ? std::vector<std::string>{c.url} : std::vector<std::string>{};
        EXPECT_EQ(opened, expected) << c.url;
    }
}

}  // namespace
}  // namespace engine
