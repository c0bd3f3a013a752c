/*
 * Drives buttons made by ButtonBuilder with scripted taps and holds, and checks the clicks, hold
 * counts, sounds, label and size that result. A button has to be shown and the canvases updated
 * before the pointer can aim at it, since its screen position comes from its laid-out corners. The
 * fixture's buttons record their clicks in one list, which lets a test tell automatic clicks from
 * the ordinary click of a release. A test that looks at a single hold clears the list first.
 */
#include "game/ui/builders/ButtonBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuilderScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundId.h"

namespace LocalApplication::builder_test {
namespace {

using engine::Vector2;

// A copy of the button's state at the moment of the click, so it can be checked after the button
// has moved on or been destroyed.
struct Click {
    int count;
    bool automatic;
};

class ButtonBuilderTest : public BuilderScene {
protected:
    // A 200 x 100 button that records its clicks.
    std::shared_ptr<ButtonBuilder> Button(int start = -1, int repeat = -1) {
        auto b = std::make_shared<ButtonBuilder>();
        b->SetSize(200, 100);
        b->SetAction([this](PressButton* button) { clicks.push_back({button->clickCount, button->isAutoClicked}); });
        // A negative repeat, the default, leaves automatic clicks unset; zero still counts as a
        // repeat.
        if (repeat >= 0) b->SetAutoClickByPress(start, repeat);
        EXPECT_NE(b->Show(), nullptr);
        // Without this the corners that ScreenCenter reads might not be laid out yet, and the
        // pointer could miss.
        engine::Canvas::ForceUpdateCanvases();
        return b;
    }
    // Down, then `passes` more frames held, then up.
    void Hold(const ButtonBuilder& b, int passes) {
        // The point is taken once, so press and release land on the same pixel whatever the button
        // does while held.
        const Vector2 at = ScreenCenter(b.go.get());
        pointers->Down(at);
        // The frame of the press is pass 0, so after this the button's count equals `passes`.
        pointers->Idle(passes);
        pointers->Up(at);
    }

    std::vector<Click> clicks;
};

// With a start of 10 and a repeat of 5 the first automatic click comes at count 15 and the next at
// 21, six passes later. Releases at 14 and 15 mark the border: at 14 nothing has fired and the
// release clicks, at 15 the automatic click has taken its place.
TEST_F(ButtonBuilderTest, AutomaticClicksFollowTheHoldAndReplaceOnlyTheReleaseClickAfterOneFired) {
    struct Case {
        const char* what;
        int passes;
        std::vector<int> automaticAt;
        bool ordinary;
    };
    const Case cases[] = {
        {"a tap", 0, {}, true},
        // Automatic mode is reached at 10, but nothing fired yet: the release
        // still clicks.
        {"released after 12", 12, {}, true},
        {"released after 14", 14, {}, true},
        {"released after 15", 15, {15}, false},
        {"released after 21", 21, {15, 21}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = Button(10, 5);
        clicks.clear();
        Hold(*b, c.passes);
        // One more frame, so that a click arriving late after the release would be counted too.
        pointers->Idle();
        std::vector<int> automaticAt;
        int ordinary = 0;
        for (const Click& click : clicks) {
            if (click.automatic) {
                automaticAt.push_back(click.count);
            } else {
                ++ordinary;
            }
        }
        EXPECT_EQ(automaticAt, c.automaticAt);
        EXPECT_EQ(ordinary, c.ordinary ? 1 : 0);
        // Every case puts its button in the same place, so the old one goes, with a frame to do
        // so, before the next is shown.
        engine::Object::Destroy(b->go.get());
        pointers->Idle();
    }
}

TEST_F(ButtonBuilderTest, EveryHoldWaitsAsLongAsTheFirstForItsFirstAutomaticClick) {
    auto b = Button(10, 5);
    // Fires at 15 and lets go two passes into the wait for 21. If the rest of that wait were kept,
    // the second hold would not fire at 15.
    Hold(*b, 17);
    pointers->Idle();
    ASSERT_EQ(clicks.size(), 1u);
    clicks.clear();
    // The first hold left its count-down part-way; the second starts afresh.
    Hold(*b, 15);
    pointers->Idle();
    // The single click is the automatic one; the release adds none.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].automatic);
    EXPECT_EQ(clicks[0].count, 15);
}

TEST_F(ButtonBuilderTest, HoldAndReleaseActionsGetTheCountsOfThePress) {
    auto b = std::make_shared<ButtonBuilder>();
    b->SetSize(200, 100);
    std::vector<std::pair<int, float>> held;
    std::vector<std::pair<int, float>> released;
    b->SetPressAction([&held](int count, float seconds) { held.emplace_back(count, seconds); });
    b->SetReleaseAction([&released](int count, float seconds) { released.emplace_back(count, seconds); });
    ASSERT_NE(b->Show(), nullptr);
    engine::Canvas::ForceUpdateCanvases();
    Hold(*b, 3);
    // Three held passes after the press give four calls, with counts 0 to 3.
    ASSERT_EQ(held.size(), 4u);
    // The first pass runs in the frame of the press.
    EXPECT_EQ(held[0].first, 0);
    EXPECT_FLOAT_EQ(held[0].second, 0.0f);
    EXPECT_EQ(held[3].first, 3);
    // Seconds follow the 30 frames a second of the scene, so three passes are 0.1 s.
    EXPECT_NEAR(held[3].second, 3.0f / 30.0f, 1e-4f);
    // Lifting the finger leaves the button too.
    ASSERT_EQ(released.size(), 1u);
    // The release reports the count of the last held pass and comes once, not once for lifting and
    // again for leaving.
    EXPECT_EQ(released[0].first, 3);

    // The shorter forms are wrapped.
    int lastCount = -1;
    float lastSeconds = -1.0f;
    b->SetPressAction([&lastCount](int count) { lastCount = count; });
    b->SetReleaseAction([&lastSeconds](float seconds) { lastSeconds = seconds; });
    // Shown again so that the new actions take effect; Hold then aims at the object in b->go.
    ASSERT_NE(b->Show(), nullptr);
    engine::Canvas::ForceUpdateCanvases();
    Hold(*b, 2);
    EXPECT_EQ(lastCount, 2);
    EXPECT_NEAR(lastSeconds, 2.0f / 30.0f, 1e-4f);
}

TEST_F(ButtonBuilderTest, AClickPlaysTheSoundRunsTheActionThenDestroysWhatItBelongsTo) {
    engine::GameObject* popup = engine::GameObject::Create<engine::RectTransform>("Popup");
    std::vector<std::string> seen;
    auto b = std::make_shared<ButtonBuilder>();
    b->SetSize(200, 100);
    b->WillDestroyOnClick(popup);
    // Runs in the middle of the click: the sound has already started, and neither the popup nor
    // the button is marked for destruction yet.
    b->SetAction([&seen, popup](PressButton* button) {
        seen.push_back(Playing(SoundId::se01_sentaku) ? "sound first" : "no sound yet");
        seen.push_back(popup->IsBeingDestroyed() || button->gameObject()->IsBeingDestroyed() ? "destroyed"
                                                                                             : "alive");
    });
    ASSERT_NE(b->Show(), nullptr);
    engine::Canvas::ForceUpdateCanvases();
    // A Ref reads as null once its object is destroyed, so both objects can be checked after the
    // tap, when raw pointers would dangle.
    const engine::Ref<engine::GameObject> button = b->go;
    const engine::Ref<engine::GameObject> extra = popup;
    Tap(button.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"sound first", "alive"}));
    // Only the popup was named to WillDestroyOnClick, yet the button goes with it.
    EXPECT_EQ(button.get(), nullptr);
    EXPECT_EQ(extra.get(), nullptr);
}

TEST_F(ButtonBuilderTest, TheSoundIsReadAtEachClickWhileTheBuilderLives) {
    auto b = Button();
    EXPECT_EQ(b->soundId, SoundId::se01_sentaku);
    Tap(b->go.get());
    EXPECT_NE(Playing(SoundId::se01_sentaku), nullptr);
    // The clip lasts about three frames. It must end here, or the check after NoSound would find
    // this one still playing.
    Silence();

    // Changed after Show and without another Show: the click asks the living builder for its
    // sound.
    b->NoSound();
    Tap(b->go.get());
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
    // Muting drops only the sound; the action still ran for both taps.
    EXPECT_EQ(clicks.size(), 2u);

    b->SetSound(std::string(SoundId::se03_kettei));
    Tap(b->go.get());
    EXPECT_NE(Playing(SoundId::se03_kettei), nullptr);
    Silence();

    // Once the builder is gone the button keeps what it had at Show.
    auto silent = std::make_shared<ButtonBuilder>();
    silent->NoSound();
    silent->SetSize(200, 100);
    const engine::Ref<engine::GameObject> kept = silent->Show();
    // Drops the only owner of the builder, while the button lives on in the scene.
    silent.reset();
    engine::Canvas::ForceUpdateCanvases();
    Tap(kept.get());
    // A fall back to the default sound would show up here.
    EXPECT_EQ(Playing(SoundId::se01_sentaku), nullptr);
}

TEST_F(ButtonBuilderTest, AButtonThatCannotBePressedNeverClicks) {
    auto b = std::make_shared<ButtonBuilder>();
    b->SetSize(200, 100);
    b->DisInteractable();
    // No wait and no repeat delay, the most eager setting, so five held passes and a release give
    // every kind of click its chance.
    b->SetAutoClickByPress(0, 0);
    int count = 0;
    b->SetAction([&count] { ++count; });
    ASSERT_NE(b->Show(), nullptr);
    engine::Canvas::ForceUpdateCanvases();
    Hold(*b, 5);
    EXPECT_EQ(count, 0);
}

TEST_F(ButtonBuilderTest, TheLabelIsMadeLastStretchedOverTheButton) {
    ButtonBuilder b;
    b.SetLabelColor(engine::Color::red());  // no label yet: lost
    b.SetLabel("OK", false, 30);
    b.SetLabelOffset(10, -5, -10, 5);
    b.AddChild(std::make_shared<UIBuilder>());
    b.SetImage(std::string("toggle_box"));
    b.SetColor(engine::Color(1, 1, 1, 0.5f));
    engine::GameObject* made = b.Show();
    ASSERT_NE(made, nullptr);
    // The added child comes first and the label second, although SetLabel was called before
    // AddChild.
    ASSERT_EQ(made->transform()->childCount(), 2);
    auto* label = made->transform()->GetChild(1)->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(label->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_NE(label->color(), engine::Color::red());
    EXPECT_VEC2_EQ(label->rectTransform()->anchorMax(), Vector2(1, 1));
    // The lower left corner takes its x from the first offset and its y from the fourth, hence
    // (10, 5).
    EXPECT_VEC2_EQ(label->rectTransform()->offsetMin(), Vector2(10, 5));
    auto* image = made->GetComponent<PressButton>()->image();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "toggle_box");
    // SetColor tints the button's image, here to half opacity.
    EXPECT_EQ(image->color(), engine::Color(1, 1, 1, 0.5f));
}

TEST_F(ButtonBuilderTest, TheClassWideDefaultSizeAppliesOnlyToButtonsWithoutTheirOwn) {
    ButtonBuilder::SetDefaultSize(120, 60);
    ButtonBuilder plain;
    ButtonBuilder sized;
    sized.SetSize(30, 30);
    const Vector2 plainSize = static_cast<engine::RectTransform*>(plain.Show()->transform())->sizeDelta();
    const Vector2 ownSize = static_cast<engine::RectTransform*>(sized.Show()->transform())->sizeDelta();
    // The default is shared by the whole class, so it is switched off before the checks and does
    // not reach buttons of later tests.
    ButtonBuilder::enableDefaultSize = false;
    EXPECT_VEC2_EQ(plainSize, Vector2(120, 60));
    EXPECT_VEC2_EQ(ownSize, Vector2(30, 30));
}

}  // namespace
}  // namespace LocalApplication::builder_test
