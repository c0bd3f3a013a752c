/*
 * Steps the shared screen overlay through player-loop frames and checks what its image shows. Each
 * test starts from a reset world and fetches the overlay; most then start a fade as a task, and
 * Run advances frames until that task completes, collecting the alpha or fill amount that
 * ExpectSteps compares. Fades, Set and Stop act on the same overlay, so a later call shows up as
 * the cancellation of the earlier task. A fade's first step uses the length of the frame it starts
 * in, so a frame of known length has to run before a fade whose steps are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/TaskStatus.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/ui/windows/Transition.h"

namespace LocalApplication {
namespace {

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the lookup, so the pointer refers to an overlay of the new world
        // and not to one the reset has ended.
        engine::World::Reset();
        overlay = Transition::Instance();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override { engine::World::Reset(); }

    float Alpha() const { return overlay->transImage()->color().a; }
    // Frames of dt seconds until the fade ends (at most 20); the progress
    // drawn at the start and after each frame.
    std::vector<float> Run(const engine::Task<void>& fade, double dt, bool fill = false) const {
        // The first sample is taken before any frame runs, so the result holds one value more than
        // the frames stepped. A fade has to draw its starting value at the call itself for that
        // sample to match.
        std::vector<float> drawn{fill ? overlay->transImage()->fillAmount() : Alpha()};
        // The cap turns a fade that never ends into a wrong number of steps instead of a hanging
        // test.
        for (int i = 0; i < 20 && !fade.IsCompleted(); ++i) {
            engine::PlayerLoop::RunFrame(dt);
            drawn.push_back(fill ? overlay->transImage()->fillAmount() : Alpha());
        }
        return drawn;
    }
    static void ExpectSteps(const std::vector<float>& drawn, const std::vector<float>& expected) {
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], expected[i], 1e-5f) << "step " << i;
    }

    Transition* overlay = nullptr;
};

TEST_F(TransitionTest, ANewOverlayCoversTheScreenInOpaqueBlackAboveEverything) {
    EXPECT_TRUE(overlay->isActive());
    EXPECT_FALSE(overlay->isRunning());
    const engine::Color c = overlay->transImage()->color();
    EXPECT_EQ(c, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(overlay->transImage()->sprite()->name(), "TranstionName");
    auto* canvas = overlay->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), Transition::kSortingOrder);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    // The same one for the whole run.
    EXPECT_EQ(Transition::Instance(), overlay);
}

TEST_F(TransitionTest, AFadeOutStepsOncePerFrameAndEndsFullyCovered) {
    struct Case {
        double dt;
        std::vector<float> steps;
    };
    // At 0.1 s frames the last step within 0.25 s is 0.8: the fade-out
    // still ends at full cover.
    const Case cases[] = {{1.0 / 16.0, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}}, {0.1, {0.0f, 0.4f, 0.8f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        // Clear leaves the overlay inactive, so the second case does not inherit the active
        // overlay of the first, and isActive below shows that the fade itself turned it on.
        overlay->Clear();
        // The first step adds the frame time of the frame it starts in.
        engine::PlayerLoop::RunFrame(c.dt);
        engine::Task<void> fade = overlay->FadeoutTask(0.25f);
        EXPECT_TRUE(overlay->isRunning());
        EXPECT_TRUE(overlay->isActive());
        ExpectSteps(Run(fade, c.dt), c.steps);
        EXPECT_EQ(fade.Status(), engine::TaskStatus::Succeeded);
        EXPECT_FALSE(overlay->isRunning());
        EXPECT_TRUE(overlay->isActive());
    }
}

TEST_F(TransitionTest, AFadeInUncoversThenHidesTheOverlay) {
    engine::PlayerLoop::RunFrame(0.1);
    engine::Task<void> fade = overlay->FadeinTask(0.25f);
    // Each 0.1 s frame takes 0.1 / 0.25 = 0.4 off the cover. The third frame reaches 0.3 s, past
    // the end, and draws nothing: the overlay is hidden with its alpha still at 0.2.
    ExpectSteps(Run(fade, 0.1), {1.0f, 0.6f, 0.2f, 0.2f});
    EXPECT_EQ(fade.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(overlay->isActive());
    EXPECT_FALSE(overlay->isRunning());
}

TEST_F(TransitionTest, ANewerFadeOrSetCancelsTheRunningOne) {
    engine::PlayerLoop::RunFrame(0.1);
    engine::Task<void> out = overlay->FadeoutTask(1.0f);
    engine::PlayerLoop::RunFrame(0.1);
    EXPECT_NEAR(Alpha(), 0.1f, 1e-5f);
    // The fade-in starts from full cover, whatever the fade-out had drawn.
    engine::Task<void> in = overlay->FadeinTask(0.25f);
    // The cancellation is visible as soon as the second call returns, with no frame in between.
    EXPECT_EQ(out.Status(), engine::TaskStatus::Canceled);
    EXPECT_TRUE(overlay->isRunning());
    ExpectSteps(Run(in, 0.1), {1.0f, 0.6f, 0.2f, 0.2f});
    EXPECT_EQ(in.Status(), engine::TaskStatus::Succeeded);

    engine::Task<void> again = overlay->FadeoutTask(1.0f);
    engine::PlayerLoop::RunFrame(0.1);
    overlay->Set(0.5f);
    EXPECT_EQ(again.Status(), engine::TaskStatus::Canceled);
    EXPECT_FALSE(overlay->isRunning());
    EXPECT_TRUE(overlay->isActive());
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    // A cancelled fade draws nothing more.
    engine::PlayerLoop::RunFrame(0.1);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);

    engine::Task<void> stopped = overlay->FadeoutTask(1.0f);
    overlay->Stop();
    EXPECT_EQ(stopped.Status(), engine::TaskStatus::Canceled);
    overlay->Clear();
    EXPECT_FALSE(overlay->isActive());
}

TEST_F(TransitionTest, WithoutTimeAFadeOutShowsTheOverlayAsItWasAndAFadeInHidesIt) {
    overlay->Set(0.3f);
    overlay->transImageObj()->SetActive(false);
    // A length of zero completes within the call and leaves the alpha at 0.3; it does not jump to
    // full cover.
    engine::Task<void> out = overlay->FadeoutTask(0.0f);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_TRUE(overlay->isActive());
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);
    // A negative length counts as no time too, and hides the overlay at once.
    engine::Task<void> in = overlay->FadeinTask(-1.0f);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_FALSE(overlay->isActive());
    EXPECT_FALSE(overlay->isRunning());
}

TEST_F(TransitionTest, OtherPatternsGrowTheCoveredPartAtFullAlpha) {
    using M = engine::Image::FillMethod;
    struct Case {
        TransitionType type;
        M method;
        int origin;
        bool clockwise;
    };
    // The origin number depends on the method: 3 is the right side for Radial180 but the left side
    // for Radial360.
    const Case cases[] = {
        {TransitionType::Horizontal_Right, M::Horizontal, 1, false},
        {TransitionType::Vertical_Bottom, M::Vertical, 0, false},
        {TransitionType::Radial90_TopRight_Clockwise, M::Radial90, 2, true},
        {TransitionType::Radial90_BottomLeft_Counterclockwise, M::Radial90, 0, false},
        {TransitionType::Radial180_Right_Clockwise, M::Radial180, 3, true},
        {TransitionType::Radial180_Top_Counterclockwise, M::Radial180, 2, false},
        {TransitionType::Radial360_Left_Clockwise, M::Radial360, 3, true},
        {TransitionType::Radial360_Bottom_Counterclockwise, M::Radial360, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        overlay->SetType(c.type);
        engine::Image* image = overlay->transImage();
        EXPECT_EQ(image->fillMethod(), c.method);
        EXPECT_EQ(image->fillOrigin(), c.origin);
        EXPECT_EQ(image->fillClockwise(), c.clockwise);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    }
    engine::PlayerLoop::RunFrame(0.1);
    engine::Task<void> out = overlay->FadeoutTask(0.25f);
    // The last type of the loop is still set here, so the cover grows in the fill amount while the
    // alpha stays at 1.
    ExpectSteps(Run(out, 0.1, true), {0.0f, 0.4f, 0.8f, 1.0f});
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    overlay->SetType(TransitionType::Fade);
    EXPECT_FLOAT_EQ(overlay->transImage()->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace LocalApplication
