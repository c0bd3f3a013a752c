// The present box as the game draws it, written to a PNG in the test's build
// folder for a look by eye; the checks are on what a fault would show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Rect.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "game/core/PrefabId.h"
#include "game/core/TimeUtil.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/PresentDataCore.h"
#include "game/data/save/ShareDataCore.h"
#include "game/share/gift/PresentBox.h"
#include "game/share/gift/PresentContentPrefab.h"
#include "game/menu/dialogs/DialogScreenshotScene.h"

namespace LocalApplication::gift_test {
namespace {

// Gifts go straight into the save's box here, without a link, because only the drawing is under
// test.
class PresentBoxScreenshotTest : public dialog_test::DialogScreenshotScene {
protected:
    // The device clock and the start time of TimeUtil get the same fixed instant, so the share
    // date of the gifts does not change from one picture to the next.
    void SetUp() override {
        DialogScreenshotScene::SetUp();
        const engine::DateTime now(2024, 3, 10, 3, 0, 0, engine::DateTimeKind::Utc);
        engine::DeviceClock::SetSource(std::make_shared<engine::ManualClock>(now));
        TimeUtil::SetStartTime(now);
        engine::TemplateRegistry::Register(PrefabId::PresentContent, &PresentContentPrefab::Create);
    }
    // The fixed clock stays in place until the scene is down, and only then is its source cleared
    // for the next test.
    void TearDown() override {
        DialogScreenshotScene::TearDown();
        engine::DeviceClock::SetSource(nullptr);
    }
    // A new presentId per call keeps two gifts of the same kind distinct. With the clock at 10
    // March 03:00 UTC, the share time comes out as 9 March 03:00 UTC.
    static void AddGift(int charaId, std::string name) {
        auto chara = std::make_shared<Save::PresentDataCore>();
        chara->presentId = engine::Guid::NewGuid();
        chara->CharaId = charaId;
        chara->Name = std::move(name);
        auto gift = std::make_shared<Save::ShareDataCore>();
        gift->Chara = std::move(chara);
        gift->ShareTime = TimeUtil::GetCurrentTime(false).AddDays(-1);
        dialog_test::DialogSave::Save()->AddInBoxPresent(gift, false);
    }
    // Corners 0 and 2 are opposite each other and serve as minimum and maximum. The cast is
    // unchecked, so the caller must pass the transform of a UI element.
    static engine::Rect ScreenRectOf(const engine::Transform* t) {
        engine::Vector3 c[4];
        static_cast<const engine::RectTransform*>(t)->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

TEST_F(PresentBoxScreenshotTest, EachCellShowsItsGiftAndThreeButtonsApartInsideIt) {
    // The first non-negative id is taken from the table, so the test is not tied to one kind;
    // front() needs the table to have such a row.
    const int kind = HedgehogOds::GetDataIds([](const HedgehogOds& row) { return row.Id() >= 0; }).front();
    AddGift(kind, "<b>ぽめ</b>");
    AddGift(kind, "Momo");
    ASSERT_NE(PresentBox::OpenBox(), nullptr);
    Frames(30);
    Snap("present_box.png");
    ASSERT_NE(PresentBox::instance, nullptr);
    const auto cells = PresentBox::instance->GetComponentsInChildren<PresentContent>();
    ASSERT_GE(cells.size(), 2u);
    for (PresentContent* cell : cells) {
        // An inactive cell is not drawn, so its layout does not matter.
        if (!cell->gameObject()->activeInHierarchy()) continue;
        const engine::Rect inside = ScreenRectOf(cell->transform());
        std::vector<engine::Rect> buttons;
        for (const char* part : {"ReceiveButton", "PreviewButton", "DeleteButton"}) {
            SCOPED_TRACE(part);
            engine::Transform* t = cell->transform()->Find(part);
            ASSERT_NE(t, nullptr);
            const engine::Rect button = ScreenRectOf(t);
            // Both rectangles lie along the axes, so two opposite corners inside the cell put the
            // whole button inside.
            EXPECT_TRUE(inside.Contains(button.min()) && inside.Contains(button.max()));
            // Each button meets only those before it, which still covers the three pairs: Preview
            // against Receive, then Delete against both.
            for (const engine::Rect& other : buttons) EXPECT_FALSE(button.Overlaps(other));
            buttons.push_back(button);
        }
    }
}

}  // namespace
}  // namespace LocalApplication::gift_test
