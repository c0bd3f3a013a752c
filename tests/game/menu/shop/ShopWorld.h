#pragma once
// The shop over a fresh save: the shared windows' scene, a device clock that
// moves a frame's time each frame from Thursday 21 December 2023 03:00 UTC in
// a UTC zone, the shop's cell template, and helpers to finish the opening
// tutorial, hold items and build the whole scene.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/PlayerLoop.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/TimeZone.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/GameClockState.h"
#include "game/menu/dialogs/DialogScene.h"
#include "game/menu/shop/ShopContentPrefab.h"
#include "game/menu/shop/ShopScene.h"
#include "game/menu/shop/ShopSceneBuilder.h"

namespace LocalApplication::shop_test {

using engine::DateTime;
using engine::TimeSpan;

class ShopWorld : public dialog_test::DialogScene {
protected:
    void SetUp() override {
        engine::TimeZone::SetLocal(engine::TimeZone::Utc());
        clock = std::make_shared<engine::ManualClock>(DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc));
        engine::DeviceClock::SetSource(clock);
        TimeUtil::SetGameState(std::make_shared<GameClockState>());
        DialogScene::SetUp();
        TimeUtil::Load();
        engine::PlayerLoop::Add(engine::FramePhase::Input, [c = clock] {
            c->Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 30));
        });
        ShopContentPrefab::Register();
        ShopScene::StartTab = ShopScene::TabItemBuy;
    }
    void TearDown() override {
        DialogScene::TearDown();
        ShopScene::StartTab = ShopScene::TabItemBuy;
        engine::DeviceClock::SetSource(nullptr);
        engine::TimeZone::SetLocal(engine::TimeZone::System());
    }

    static void FinishTutorial() {
        const ItemOds* ticket =
            ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
        ASSERT_NE(ticket, nullptr);
        Save()->AddItem(ticket->ItemId(), 1, false);
    }
    static void Hold(int itemId, int count) {
        Save()->AddItem(itemId, 1, false);
        Save()->SetItem(itemId, count, false);
    }
    // Frames until done holds, at most limit; whether it came to hold.
    static bool FramesUntil(const std::function<bool()>& done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The whole scene, started.
    ShopScene* BuildShop() {
        ShopSceneBuilder::Build();
        Frames(2);
        return Util::GetMain<ShopScene>();
    }

    std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace LocalApplication::shop_test
