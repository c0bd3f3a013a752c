#pragma once
// A scene for builder tests: the bundles of the build with the templates
// registered, a 375 x 667 headless screen driven by scripted pointers, a
// scene controller tagged "Main", the main canvas (750 x 1334 units, two
// units a pixel) with its default UI root, and short silent clips for
// every sound effect.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/SilentWav.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerScene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/prefabs/BuiltBundlesFixture.h"

// Both coordinates within 1e-3.
#define EXPECT_VEC2_EQ(actual, expected)                                                       \
    do {                                                                                       \
        const engine::Vector2 a_ = (actual);                                                   \
        const engine::Vector2 e_ = (expected);                                                 \
        EXPECT_NEAR(a_.x, e_.x, 1e-3f) << "x of " #actual;                                     \
        EXPECT_NEAR(a_.y, e_.y, 1e-3f) << "y of " #actual;                                     \
    } while (0)

namespace LocalApplication::builder_test {

class BuilderScene : public testing_support::BuiltBundlesTest {
protected:
    static constexpr int kWidth = 375;
    static constexpr int kHeight = 667;

    void SetUp() override {
        BuiltBundlesTest::SetUp();
        pointers.emplace(kWidth, kHeight);
        engine::GameObject::Create("Main")->SetTag("Main");
        ASSERT_NE(Util::GetMainCanvasObject(true), nullptr);
        // 0.1 s each, so that a sound played again a few frames later is a
        // new one.
        SoundManager::SetClipSource({[] { return true; },
                                     [](std::string_view name) {
                                         return engine::AudioClip::FromWav(std::string(name),
                                                                           testsupport::SilentWav(800));
                                     }});
        SoundManager::Instance()->Init();
        Frame();
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        pointers.reset();
        SoundManager::ResetClipSource();
        BuiltBundlesTest::TearDown();
    }

    // The effect of that name now playing, or null.
    static Sound* Playing(std::string_view soundId) { return SoundManager::Instance()->FindSeSound(soundId); }
    // Waits until every short clip has ended.
    void Silence() { pointers->Idle(5); }

    // Screen pixel at the centre of an object's rectangle.
    static engine::Vector2 ScreenCenter(const engine::GameObject* go) {
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    void Tap(const engine::GameObject* go) { pointers->Tap(ScreenCenter(go)); }

    // Runs fn inside a frame's Update, as game code runs.
    static void InFrame(std::function<void()> fn) {
        auto pending = std::make_shared<std::function<void()>>(std::move(fn));
        auto id = std::make_shared<engine::PhaseListenerId>();
        *id = engine::PlayerLoop::Add(engine::FramePhase::Update, [pending, id] {
            if (*pending) (*pending)();
            *pending = nullptr;
            engine::PlayerLoop::Remove(*id);
        });
        Frame();
    }

    std::optional<uitest::PointerScene> pointers;
};

}  // namespace LocalApplication::builder_test
