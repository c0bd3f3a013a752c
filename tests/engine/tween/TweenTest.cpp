/*
 * Checks easing functions, animation curves and the tweens built on them. The tween tests start a
 * tween on a component or a setter, step the headless world with Frames, and compare the value
 * with the one expected at that time. Thirty frames make up one second, so a one-second tween is
 * half done after Frames(15). Completion callbacks are counted, to tell a tween that finished from
 * one that was killed or lost its target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/EaseFunctions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

using TweenTest = testsupport::HeadlessWorld;

TEST(EaseTest, EndsAreFixedAndShapesDiffer) {
    // Walks the enum by number, so an ease placed after InOutBounce would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(EaseFunctions::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // 1 - (1 - 0.5)^3 = 0.875; the InOutQuad value below is 2 * 0.25^2 = 0.125.
    EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_LT(EaseFunctions::Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(EaseFunctions::Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
    // Times before the first key or after the last take that key's value, so 0.05 and 0.95 both
    // give 0. 0.3 lies midway between the keys at 0.1 and 0.5, hence 0.5.
    const AnimationCurve bob{{0.1f, 0.0f}, {0.5f, 1.0f}, {0.9f, 0.0f}};
    EXPECT_FLOAT_EQ(bob.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(0.05f), 0.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(0.3f), 0.5f);  // flat tangents: symmetric
    EXPECT_FLOAT_EQ(bob.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(bob.Evaluate(0.95f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // Keys given out of order are sorted.
    EXPECT_FLOAT_EQ((AnimationCurve{{1.0f, 2.0f}, {0.0f, 1.0f}}).Evaluate(-1.0f), 1.0f);
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    GameObject* go = GameObject::Create("box");
    Transform* t = go->transform();
    int completed = 0;
    Tweens::LocalMoveY(t, 30.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    EXPECT_TRUE(Tweens::IsTweening(t));
    // A tween belongs to the exact object it was started on: the transform counts as tweening, its
    // GameObject does not.
    EXPECT_FALSE(Tweens::IsTweening(go));
    Frames(15);
    EXPECT_NEAR(t->localPosition().y, 15.0f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(t->localPosition().y, 30.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
    // Further frames must not run the callback a second time.
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    auto* rect = GameObject::Create<RectTransform>("r")->transform();
    auto* r = static_cast<RectTransform*>(rect);
    Transform* scaled = GameObject::Create("s")->transform();
    // SetUpdate(true) makes this tween follow unscaled time; the Scale tween keeps the default and
    // stands still at time scale 0.
    Tweens::SizeDelta(r, {200, 200}, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Tweens::Scale(scaled, 2.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(r->sizeDelta(), Vector2(200, 200));
    EXPECT_EQ(scaled->localScale(), Vector3(1, 1, 1));
    // The time scale is global, so it is put back to 1.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, EndlessCurveLoopRestsAtTheStartOfEachCycle) {
    auto* r = static_cast<RectTransform*>(GameObject::Create<RectTransform>("arrow")->transform());
    r->SetAnchoredPosition({0, 10});
    // The curve returns to 0 at the end of a cycle, so the jump to the next cycle can't be seen.
    // At half a cycle it is 1, giving 10 + 25 * 1 = 35.
    Tweens::AnchorPos(r, {0, 35}, 2.0f)->SetEase(AnimationCurve{{0.1f, 0}, {0.5f, 1}, {0.9f, 0}})->SetLoops(-1);
    Frames(30);  // half a cycle: the top
    EXPECT_NEAR(r->anchoredPosition().y, 35.0f, 1e-3f);
    // Brings the total to 240 frames, which is four whole cycles of 60, so the position is back at
    // 10.
    Frames(30 + 60 * 3);
    EXPECT_NEAR(r->anchoredPosition().y, 10.0f, 1e-3f);
    EXPECT_TRUE(Tweens::IsTweening(r));
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyStarted) {
    float value = -1.0f;
    // Each pass lasts 0.5 seconds, or 15 frames: the first runs from 0 to 1, the second back to 0.
    // The starting value of -1 lies outside that range, so a setter that was never called would
    // show.
    Tweens::To<float>([&](float v) { value = v; }, 0.0f, 1.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    Frames(15);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    Frames(15);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompleting) {
    GameObject* go = GameObject::Create<RectTransform>("img");
    Image* image = go->AddComponent<Image>();
    CanvasGroup* group = go->AddComponent<CanvasGroup>();
    SpriteRenderer* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    int completed = 0;
    Tweens::Fade(image, 0.0f, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Fade(group, 0.0f, 1.0f)->OnComplete([&] { ++completed; });
    Tweens::Fade(sprite, 0.0f, 1.0f);
    Frames(3);
    const float imageAlpha = image->color().a;
    EXPECT_LT(imageAlpha, 1.0f);

    // Killing without completing leaves the alpha where it was and skips the callback; killing
    // with completing jumps to the end value and runs it. Image and group share a GameObject, yet
    // each call ends just one tween.
    EXPECT_EQ(Tweens::Kill(image, false), 1);
    EXPECT_EQ(Tweens::Kill(group, true), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(image->color().a, imageAlpha);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(sprite->color().a, 1.0f);
    // The sprite's tween was not named in either call and is still playing.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
    GameObject* go = GameObject::Create("doomed");
    Transform* t = go->transform();
    int completed = 0;
    Tweens::LocalMove(t, {5, 5, 5}, 1.0f)->OnComplete([&] { ++completed; });
    Frames(2);
    Object::Destroy(go);
    // Runs past the tween's one-second duration, so a tween that had survived would have completed
    // and been counted.
    Frames(40);  // the tween must not touch the freed transform
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

}  // namespace
