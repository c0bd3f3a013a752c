/*
 * Checks the addresses and limits the game reads, first with built-in defaults and then with a
 * settings file laid over them. Settings are cached until Reload, so each change of the data path
 * or the file has to be followed by one. Further addresses are joined onto a base, so overriding
 * the base moves them too.
 */
#include "game/core/GameConst.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/device/Paths.h"
#include "game/core/GameSettings.h"
#include "support/TempFolder.h"

namespace LocalApplication {
namespace {

class GameConstTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path must be set before the reload, which looks for settings.json there. TearDown
        // keeps the same order to drop this test's values.
        engine::Paths::SetPersistentDataPath(root.Path());
        GameSettings::Reload();
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath({});
        GameSettings::Reload();
    }
    void WriteSettings(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk when
        // Reload reads it.
        std::ofstream(root / "settings.json") << text;
        GameSettings::Reload();
    }

    testsupport::TempFolder root;
};

TEST_F(GameConstTest, JoinedAddressesHangOffTheBases) {
    const std::string home = GameConst::HomepageUrl();
    // The joins below append directly to the base, so it has to end in a slash.
    ASSERT_EQ(home.back(), '/');
    EXPECT_EQ(GameConst::DeepLinkUrl(), home + "d/pomelin/");
    EXPECT_EQ(GameConst::KiyakuUrl(), home + "app_kiyaku/");
    EXPECT_EQ(GameConst::TimeStrUrl(), GameConst::appServer() + "timestr");
    EXPECT_TRUE(GameConst::appServer().ends_with("app/"));
    EXPECT_EQ(GameConst::MaxRoomLength(), 5);
    EXPECT_EQ(GameConst::AdTicketIntervalTime().TotalSeconds(), 30.0);
    EXPECT_EQ(GameConst::SupportMail(), "support@pomelin.example");
    EXPECT_EQ(GameConst::SocialPageUrl().back(), '/');
}

TEST_F(GameConstTest, SettingsFileOverridesTheBases) {
    WriteSettings(R"({"homepageUrl": "https://home.test", "appServer": 7, "socialPageUrl": "https://social.test",
                      "supportMail": "help@game.test"})");
    // The file gives this base without a final slash; one is added.
    EXPECT_EQ(GameConst::HomepageUrl(), "https://home.test/");
    EXPECT_EQ(GameConst::SocialPageUrl(), "https://social.test/");
    EXPECT_EQ(GameConst::SupportMail(), "help@game.test");
    EXPECT_EQ(GameConst::DownloadUrl(), "https://home.test/dl");
    EXPECT_EQ(GameConst::appServer(), "https://pomelin.example/app/");  // not a text: default

    // Replaces the whole file. An empty text counts as not set, so the default returns.
    WriteSettings(R"({"supportMail": ""})");
    EXPECT_EQ(GameConst::SupportMail(), "support@pomelin.example");
    WriteSettings("{ damaged");
    EXPECT_EQ(GameConst::HomepageUrl(), "https://pomelin.example/");
    // Valid JSON, but an array rather than an object, so the defaults apply as for damaged text.
    WriteSettings("[1, 2]");
    EXPECT_EQ(GameConst::HomepageUrl(), "https://pomelin.example/");
}

}  // namespace
}  // namespace LocalApplication
