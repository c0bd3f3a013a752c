#pragma once
// A world for the flower tests: the built bundles and main canvas, a fresh
// save in a temporary folder, the device in Tokyo (UTC+9, so local days and
// UTC days differ) and a game clock that moves only when told. Flowers stand
// on an own creature on garden plot 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "game/core/NotificationType.h"
#include "game/core/TimeUtil.h"
#include "game/creatures/flowers/FlowerBase.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/FlowerDataCore.h"
#include "game/data/save/GameClockState.h"
#include "game/data/save/GrowthDataCore.h"
#include "game/data/save/SaveDataManager.h"
#include "game/ui/windows/WindowScene.h"
#include "support/TempFolder.h"

namespace LocalApplication::flowers_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A flower that records what the base asks of it.
class TestFlower : public FlowerBase {
public:
    CharaHashPtr hash;
    int inits = 0;
    int checks = 0;
    std::vector<FlowerState> shown;

    CharaHashPtr charaHash() const override { return hash; }
    void Init() override { ++inits; }
    engine::Task<void> CheckFlowerData() override {
        ++checks;
        co_return;
    }
    void Change(FlowerState state) override { shown.push_back(state); }
};

class FlowerWorld : public window_test::WindowScene {
protected:
    static constexpr const char* kZone = "Asia/Tokyo";

    void SetUp() override {
        engine::Paths::SetPersistentDataPath(data.Path());
        previousZone = engine::DeviceClock::TimeZoneId();
        ASSERT_TRUE(engine::DeviceClock::SetTimeZone(kZone));
        clock = std::make_shared<engine::ManualClock>(Local(2024, 3, 10, 0, 0).ToUniversalTime());
        engine::DeviceClock::SetSource(clock);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        WindowScene::SetUp();
        TimeUtil::Load();
        // As if the time server had just answered: the offline allowance
        // starts now.
        Save()->SetLastOnlineTime(clock->UtcNow(), false);
        MenuHooks::Reset();
        NotificationType::isFinishedTutorial = [] { return SaveDataManager::Instance()->IsFinishedTutorial(); };
    }
    void TearDown() override {
        WindowScene::TearDown();
        MenuHooks::Reset();
        NotificationType::isFinishedTutorial = nullptr;
        TimeUtil::SetGameState(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::DeviceClock::SetTimeZone(previousZone);
        engine::Paths::SetPersistentDataPath({});
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
    }
    static SaveDataManager* Save() { return SaveDataManager::Instance(); }
    // The opening tutorial counts as finished once the re-colouring ticket
    // was ever obtained.
    static void FinishTutorial() {
        const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save()->AddItem(ticket->ItemId(), 1, false);
    }
    static const ItemOds* Item(int type, int data) {
        return ItemOds::GetData([&](const ItemOds& row) { return row.ItemType() == type && row.Data() == data; });
    }
    static const FlowerVariationOds* Variation(int id) {
        const FlowerVariationOds* variation = FlowerVariationOds::GetData(id);
        EXPECT_NE(variation, nullptr) << id;
        return variation;
    }

    // Moves the clock forward to a local wall-clock time.
    void MoveTo(DateTime local) {
        const TimeSpan step = local.ToUniversalTime() - clock->UtcNow();
        ASSERT_GE(step.Ticks(), 0) << "the clock only moves forward";
        clock->Advance(step);
        Save()->SetLastOnlineTime(clock->UtcNow(), false);
        ASSERT_EQ(TimeUtil::GetCurrentTime(true), local);
    }
    void Pass(TimeSpan span) {
        clock->Advance(span);
        Save()->SetLastOnlineTime(clock->UtcNow(), false);
    }
    static DateTime UtcNow() { return TimeUtil::GetCurrentTime(false); }

    // An own creature of that kind (layout 0: six holes), on a plot when
    // the id names one (the favourite space is -1, lost places -10 and below).
    SaveDataManager::CharaHashPtr PlantedChara(int fieldId = 0, int kind = 0) {
        auto chara = Save()->EntryChara(kind, 0, false);
        if (fieldId != SaveDataManager::FavoriteFieldId) Save()->AddField(fieldId, false);
        Save()->SetChara(fieldId, chara, false);
        return chara;
    }
    static std::shared_ptr<IFlowerData> Growing(const FlowerVariationOds* variation, int feedId = 1001) {
        return Save::GrowthData::Create(*variation, feedId, UtcNow());
    }
    static std::shared_ptr<IFlowerData> Bloomed(const FlowerVariationOds* variation, int wateredDate = 0) {
        return Save::FlowerData::CreateData(*variation, Save::GrowthType::FromSeed, wateredDate,
                                            FlowerBase::GameDay(TimeUtil::GetCurrentTime(true)));
    }
    // A flower object for the hole's record, not started yet.
    TestFlower* MakeFlower(const SaveDataManager::CharaHashPtr& chara, int holeId,
                           const std::shared_ptr<IFlowerData>& record) {
        if (chara && record) Save()->SetCharaFlower(chara, holeId, record, false);
        auto* flower = engine::GameObject::Create("Flower")->AddComponent<TestFlower>();
        flower->hash = chara;
        flower->SetData(holeId, record);
        return flower;
    }
    static std::shared_ptr<IFlowerData> Record(const SaveDataManager::CharaHashPtr& chara, int holeId) {
        const auto& flowers = Save()->GetCharaFlowers(chara);
        for (const auto& [id, record] : flowers)
            if (id == holeId) return record;
        return nullptr;
    }

    testsupport::TempFolder data;
    std::shared_ptr<engine::ManualClock> clock;
    std::string previousZone;
};

}  // namespace LocalApplication::flowers_test
