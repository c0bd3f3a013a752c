#pragma once
// A world for the daily rewards: the built bundles and main canvas, a fresh
// save in a temporary folder, the device in Tokyo and a game clock that
// moves only when told, and the login card's template.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/ui/Text.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/MasterEnvironment.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/rewards/LoginBonusPanelPrefab.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication::rewards_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class RewardsWorld : public window_test::WindowScene {
protected:
    static constexpr const char* kZone = "Asia/Tokyo";

    void SetUp() override {
        engine::Paths::SetPersistentDataPath(data.Path());
        previousZone = engine::DeviceClock::TimeZoneId();
        ASSERT_TRUE(engine::DeviceClock::SetTimeZone(kZone));
        clock = std::make_shared<engine::ManualClock>(Local(2024, 3, 10, 12, 0).ToUniversalTime());
        engine::DeviceClock::SetSource(clock);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        WindowScene::SetUp();
        TimeUtil::Load();
        Save()->SetLastOnlineTime(clock->UtcNow(), false);
        LoginBonusPanelPrefab::Register();
    }
    void TearDown() override {
        WindowScene::TearDown();
        MasterEnvironment::Reset();
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::DeviceClock::SetTimeZone(previousZone);
        engine::Paths::SetPersistentDataPath({});
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static DateTime Local(int year, int month, int day, int hour, int minute) {
        return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
    }
    static SaveDataManager* Save() { return SaveDataManager::Instance(); }

    // Moves the clock forward to a local wall-clock time.
    void MoveTo(DateTime local) {
        const TimeSpan step = local.ToUniversalTime() - clock->UtcNow();
        ASSERT_GE(step.Ticks(), 0) << "the clock only moves forward";
        clock->Advance(step);
        Save()->SetLastOnlineTime(clock->UtcNow(), false);
        ASSERT_EQ(TimeUtil::GetCurrentTime(true), local);
    }

    // Active objects of that name under root (or anywhere).
    static std::vector<engine::GameObject*> Named(std::string_view name, const engine::GameObject* root = nullptr) {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
            engine::GameObject* go = t->gameObject();
            if (go->name() != name || !go->activeInHierarchy() || go->IsBeingDestroyed()) continue;
            if (root && !t->IsChildOf(root->transform())) continue;
            found.push_back(go);
        }
        return found;
    }
    static engine::GameObject* OneNamed(std::string_view name) {
        const auto found = Named(name);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The texts now shown that contain part.
    static std::vector<std::string> TextsWith(std::string_view part) {
        std::vector<std::string> found;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>()) {
            if (text->gameObject()->IsBeingDestroyed()) continue;
            if (text->text().find(part) != std::string::npos) found.push_back(text->text());
        }
        return found;
    }

    testsupport::TempFolder data;
    std::shared_ptr<engine::ManualClock> clock;
    std::string previousZone;
};

}  // namespace LocalApplication::rewards_test
