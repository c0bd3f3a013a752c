/*
 * Shows single toggles and rows of tabs on a test canvas, taps them, and checks which actions run,
 * with which arguments, and when the selection sound starts. The recorded actions push a Call into
 * a list shared through the fixture, and sample the sound at that moment, so the order of action
 * and sound can be checked afterwards. Row only assembles a builder; the objects that Tab looks up
 * come from its Show. The canvas is updated after showing and before the first tap, so that the
 * tap meets finished layout.
 */
#include "game/ui/builders/ToggleBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuilderScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/ImageId.h"
#include "game/core/SoundId.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Toggle;
using engine::Vector2;

// One run of an action. The toggle is null when a row reports its starting tab instead of
// answering a change, and soundBefore is false when the action ran ahead of the sound.
struct Call {
    int tab;
    bool on;
    Toggle* toggle;
    bool soundBefore;
};

class ToggleBuilderTest : public BuilderScene {
protected:
    // A row of 160 x 80 tabs side by side, recording every action call.
    std::shared_ptr<TogglemenuBuilder> Row(int tabs) {
        // Tabs are 160 wide and stand 200 apart, from x = -200, which leaves 40 units between
        // neighbours, so a tap at a tab's centre meets no other tab.
        auto row = std::make_shared<TogglemenuBuilder>();
        for (int i = 0; i < tabs; ++i) {
            auto image = std::make_shared<ImageBuilder>();
            image->SetSize(160, 80);
            image->SetPosition(-200.0f + 200.0f * i, 0.0f);
            // The index is captured by value because the loop is over when the action runs; the
            // fixture must outlive the row.
            row->AppendToggle(image, [this, i](bool on, Toggle* toggle) {
                calls.push_back({i, on, toggle, Playing(SoundId::se01_sentaku) != nullptr});
            });
        }
        return row;
    }
    // Needs a row that has been shown, as it reads row.go; child i is the tab appended as number
    // i.
    static Toggle* Tab(const TogglemenuBuilder& row, int i) {
        return row.go->transform()->GetChild(i)->GetComponent<Toggle>();
    }

    std::vector<Call> calls;
};

TEST_F(ToggleBuilderTest, TheInitialStateIsSilentAndChangesRunTheActionBeforeTheSound) {
    ToggleBuilder b;
    b.SetSize(80, 80);
    b.SetAction([this](bool on, Toggle* toggle) {
        calls.push_back({0, on, toggle, Playing(SoundId::se01_sentaku) != nullptr});
    });
    Toggle* toggle = b.Show<Toggle>();
    ASSERT_NE(toggle, nullptr);
    b.Show(true);
    // The second Show made a new object, so b.go now refers to that one while the first toggle
    // still exists.
    Toggle* on = b.go->GetComponent<Toggle>();
    EXPECT_TRUE(on->isOn());
    // Shown at once, not faded in.
    ASSERT_NE(on->graphic(), nullptr);
    EXPECT_FLOAT_EQ(on->graphic()->crossFadeColor().a, 1.0f);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);

    // Both toggles share one builder's settings and so overlap; the first has to go for the tap to
    // reach the second.
    engine::Object::Destroy(toggle->gameObject());
    pointers->Idle();
    engine::Canvas::ForceUpdateCanvases();
    Tap(on->gameObject());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].on);
    EXPECT_EQ(calls[0].toggle, on);
    EXPECT_FALSE(calls[0].soundBefore);
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
}

TEST_F(ToggleBuilderTest, TheToggleIsDressedLabelledAndGivenItsCheckMark) {
    ToggleBuilder b;
    b.SetImage(std::string(ImageId::toggle_box));
    b.SetSizeBySprite(120, 120);
    b.SetColor(engine::Color::green());
    b.SetLabel("ON", false, 24);
    auto mark = std::make_shared<ImageBuilder>(std::string(ImageId::check), false);
    b.SetTarget(mark);
    b.DisInteractable();
    b.NoSound();
    int changes = 0;
    b.SetAction([&changes] { ++changes; });
    Toggle* toggle = b.Show<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->image()->sprite()->name(), ImageId::toggle_box);
    EXPECT_EQ(toggle->image()->color(), engine::Color::green());
    EXPECT_FALSE(toggle->interactable());
    // Showing the toggle showed the mark's builder too, which is why mark->go can be read here.
    EXPECT_EQ(toggle->graphic(), mark->go->GetComponent<engine::Graphic>());
    auto* label = toggle->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "ON");
    // The label takes the toggle's size as it is at that point.
    EXPECT_VEC2_EQ(label->rectTransform()->sizeDelta(), b.size);
    // Being not interactable does not stop a change made from code, so the action still runs once.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
}

TEST_F(ToggleBuilderTest, ATabRowStartsOnItsTabQuietlyAndAnswersATapWithBothActionsAndOneSound) {
    auto row = Row(2);
    ASSERT_NE(row->Show(1), nullptr);
    ASSERT_NE(row->go->GetComponent<engine::ToggleGroup>(), nullptr);
    // Only the starting tab reports, once; tab 0 gets no call for being off.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tab, 1);
    EXPECT_TRUE(calls[0].on);
    EXPECT_EQ(calls[0].toggle, nullptr);
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
    EXPECT_EQ(Tab(*row, 1)->transition(), engine::Selectable::Transition::None);

    calls.clear();
    engine::Canvas::ForceUpdateCanvases();
    Tap(Tab(*row, 0)->gameObject());
    // Which of the two the group tells first is the engine's affair.
    ASSERT_EQ(calls.size(), 2u);
    for (const Call& c : calls) {
        // The tap on tab 0 gives the calls {0, on} and {1, off}, both before the sound starts.
        EXPECT_EQ(c.on, c.tab == 0);
        EXPECT_EQ(c.toggle, Tab(*row, c.tab));
        EXPECT_FALSE(c.soundBefore);
    }
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    EXPECT_TRUE(Tab(*row, 0)->isOn());
    EXPECT_FALSE(Tab(*row, 1)->isOn());
}

TEST_F(ToggleBuilderTest, ALoneTabHasNoGroupAndSoundsEachWay) {
    auto row = Row(1);
    ASSERT_NE(row->Show(), nullptr);
    EXPECT_EQ(row->go->GetComponent<engine::ToggleGroup>(), nullptr);
    ASSERT_TRUE(Tab(*row, 0)->isOn());
    engine::Canvas::ForceUpdateCanvases();
    Tap(Tab(*row, 0)->gameObject());
    EXPECT_FALSE(Tab(*row, 0)->isOn());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    // Without this, the sound left from the first tap would satisfy the check after the second.
    Silence();
    Tap(Tab(*row, 0)->gameObject());
    EXPECT_TRUE(Tab(*row, 0)->isOn());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    // One call for the start, one for switching off and one for switching on again.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ToggleBuilderTest, ASilencedRowAndAnUnknownStartTab) {
    auto row = Row(3);
    row->NoSound();
    row->AllowSwitchOff(true);
    // Only tabs 0 to 2 exist, so 7 selects none and no action runs.
    ASSERT_NE(row->Show(7), nullptr);
    EXPECT_TRUE(calls.empty());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Tab(*row, i)->isOn());
    EXPECT_TRUE(row->go->GetComponent<engine::ToggleGroup>()->allowSwitchOff());
    engine::Canvas::ForceUpdateCanvases();
    Tap(Tab(*row, 2)->gameObject());
    EXPECT_TRUE(Tab(*row, 2)->isOn());
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);

    // Tabs made from sprite names are sized by their sprites.
    TogglemenuBuilder named;
    named.AppendToggle(std::string(ImageId::icon_on_waku), Vector2(10, 20));
    ASSERT_EQ(named.toggles.size(), 1u);
    ASSERT_NE(named.toggles[0]->sprite, nullptr);
    EXPECT_VEC2_EQ(named.toggles[0]->size,
                   Vector2(named.toggles[0]->sprite->rect().width, named.toggles[0]->sprite->rect().height));
    EXPECT_VEC2_EQ(named.toggles[0]->position, Vector2(10, 20));
    // With one toggle in the list, index 3 is refused and the list does not grow.
    EXPECT_THROW(named.SetAction(3, [](bool) {}), std::out_of_range);
}

}  // namespace
}  // namespace LocalApplication::builder_test
