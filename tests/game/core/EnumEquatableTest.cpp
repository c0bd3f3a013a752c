#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/device/Log.h"
#include "engine/device/Paths.h"
#include "game/core/BuildTime.h"
#include "game/core/CallbackPair.h"
#include "game/core/CommandManager.h"
#include "game/core/EnumEquatable.h"
#include "game/core/GameConst.h"
#include "game/core/GameSettings.h"
#include "game/core/UtilLog.h"
#include "TempFolder.h"

namespace LocalApplication {
namespace {

enum class Fruit : std::int32_t { Apple = 1, Pear = 2, Plum = -3 };
std::string ToString(Fruit f) { return f == Fruit::Apple ? "Apple" : (f == Fruit::Pear ? "Pear" : "Plum"); }

enum class Bits : std::uint8_t { A = 1, B = 2, AB = 3 };

TEST(EnumEquatableTest, ValueSemanticsAndOrdering) {
    const EnumEquatable<Fruit> a(Fruit::Apple);
    const auto b = EnumEquatable<Fruit>::Wrap(Fruit::Apple);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_TRUE(a == Fruit::Apple);
    EXPECT_TRUE(Fruit::Apple == a);
    EXPECT_TRUE(a != Fruit::Pear);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).GetHashCode(), -3);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).CompareTo(a), -1);
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).CompareTo(a), 1);
    const Fruit back = a;
    EXPECT_EQ(back, Fruit::Apple);

    std::map<EnumEquatable<Fruit>, int> ordered = {{Fruit::Pear, 2}, {Fruit::Plum, 3}, {Fruit::Apple, 1}};
    EXPECT_EQ(ordered.begin()->second, 3);
    std::unordered_set<EnumEquatable<Fruit>> set = {Fruit::Apple, Fruit::Apple};
    EXPECT_EQ(set.size(), 1u);
}

TEST(EnumEquatableTest, TextAndFlags) {
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).ToString(), "Pear");
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Pear).ToString("D"), "2");
    EXPECT_EQ(EnumEquatable<Fruit>(Fruit::Plum).ToString("X"), "FFFFFFFD");
    EXPECT_EQ(EnumEquatable<Bits>(Bits::AB).ToString(), "3");  // no names: the number
    EXPECT_TRUE(EnumEquatable<Bits>(Bits::AB).HasFlag(Bits::B));
    EXPECT_FALSE(EnumEquatable<Bits>(Bits::A).HasFlag(Bits::AB));
}

class GameConstTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::MakeTempFolder();
        engine::Paths::SetPersistentDataPath(root);
        GameSettings::Reload();
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath({});
        GameSettings::Reload();
        std::filesystem::remove_all(root);
    }
    void WriteSettings(const std::string& text) {
        std::ofstream(root / "settings.json") << text;
        GameSettings::Reload();
    }

    std::filesystem::path root;
};

TEST_F(GameConstTest, JoinedAddressesHangOffTheBases) {
    const std::string home = GameConst::HomepageUrl();
    ASSERT_EQ(home.back(), '/');
    EXPECT_EQ(GameConst::DeepLinkUrl(), home + "d/pomelin/");
    EXPECT_EQ(GameConst::KiyakuUrl(), home + "app_kiyaku/");
    EXPECT_EQ(GameConst::TimeStrUrl(), GameConst::appServer() + "timestr");
    EXPECT_TRUE(GameConst::appServer().ends_with("app/"));
    EXPECT_EQ(GameConst::MaxRoomLength(), 5);
    EXPECT_EQ(GameConst::AdTicketIntervalTime().TotalSeconds(), 30.0);
}

TEST_F(GameConstTest, SettingsFileOverridesTheBases) {
    WriteSettings(R"({"homepageUrl": "https://home.test", "appServer": 7})");
    EXPECT_EQ(GameConst::HomepageUrl(), "https://home.test/");
    EXPECT_EQ(GameConst::DownloadUrl(), "https://home.test/dl");
    EXPECT_EQ(GameConst::appServer(), "https://pomelin.example/app/");  // not a text: default

    WriteSettings("{ damaged");
    EXPECT_EQ(GameConst::HomepageUrl(), "https://pomelin.example/");
    WriteSettings("[1, 2]");
    EXPECT_EQ(GameConst::HomepageUrl(), "https://pomelin.example/");
}

TEST(BuildTimeTest, IsTheDocumentedUtcMoment) {
    const auto t = BuildTime::Time();
    EXPECT_EQ(t.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(t.ToString("yyyy-MM-ddTHH:mm:ss.fff"), "2023-12-20T07:59:00.000");
}

TEST(CommandManagerTest, DoClearsRedoAndUndoRedoMoveBetweenStacks) {
    std::vector<std::string> log;
    auto command = [&log](const std::string& name) {
        return std::make_shared<Command>([&log, name] { log.push_back("do " + name); },
                                         [&log, name] { log.push_back("undo " + name); });
    };
    CommandManager manager;
    manager.Do(command("A"));
    manager.Do(command("B"));
    manager.Undo();
    EXPECT_TRUE(manager.canRedo());
    manager.Do(command("C"));
    EXPECT_FALSE(manager.canRedo());
    manager.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"do A", "do B", "undo B", "do C"}));
    manager.Undo();
    manager.Redo();
    EXPECT_EQ(log.back(), "do C");
    EXPECT_EQ(manager.undoCount(), 2);
}

TEST(CommandManagerTest, LimitedHistoryDropsTheOldest) {
    int value = 0;
    CommandManager manager(2);
    for (int i = 0; i < 3; ++i) manager.Do([&value] { ++value; }, [&value] { --value; });
    EXPECT_EQ(manager.undoCount(), 2);
    manager.Undo();
    manager.Undo();
    manager.Undo();  // nothing left
    EXPECT_EQ(value, 1);
}

TEST(CallbackPairTest, FiresWithinTheThreshold) {
    EXPECT_EQ(CallbackPair::Pairing(0, CallbackPair::NoCallback), nullptr);
    int fired = 0;
    auto pair = CallbackPair::Pairing(0, [&fired] { ++fired; });
    ASSERT_NE(pair, nullptr);
    EXPECT_FALSE(pair->Check(0.5f));
    EXPECT_FALSE(pair->Check(std::nanf("")));
    EXPECT_TRUE(pair->Check(0));
    pair->Invoke();
    EXPECT_EQ(fired, 2);
}

TEST(UtilLogTest, WritesOnlyWhenLoggingIsOn) {
    engine::Log::SetEnabled(false);
    ::testing::internal::CaptureStderr();
    Util::p(LogType::Error, "hidden");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    engine::Log::SetEnabled(true);
    ::testing::internal::CaptureStderr();
    Util::p(LogType::Warning, "shown");
    Util::p(LogType::Assert, "never");
    Util::p(LogType::Exception, std::runtime_error("failure"));
    Util::p("plain form writes nothing");
    const std::string out = ::testing::internal::GetCapturedStderr();
    engine::Log::SetEnabled(false);
    EXPECT_NE(out.find("shown"), std::string::npos);
    EXPECT_NE(out.find("failure"), std::string::npos);
    EXPECT_EQ(out.find("never"), std::string::npos);
    EXPECT_EQ(out.find("plain"), std::string::npos);
}

}  // namespace
}  // namespace LocalApplication
