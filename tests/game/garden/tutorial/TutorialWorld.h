#pragma once
// The garden as the app runs it, with the real creatures, samples and
// navigation behind it, over a save whose opening lesson is still due unless
// a test finishes it; helpers to read the lesson's windows through and to tap
// what stands in the garden.
#include <string>
#include <vector>

#include "app/NavigationInstall.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/menu/dialogs/LessonWindows.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Unmask.h"
#include "game/care/install/CareInstall.h"
#include "game/care/mix/MixSample.h"
#include "game/creatures/Field.h"
#include "game/creatures/SeedContent.h"
#include "game/creatures/install/CreaturesInstall.h"
#include "game/garden/garden/GardenWorld.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilTutorial.h"

namespace LocalApplication::tutorialtest {

class TutorialWorld : public gardentest::GardenWorld {
protected:
    TutorialWorld() { finishTutorial = false; }
    void SetUp() override {
        GardenWorld::SetUp();
        NavigationInstall::Install();
        CreaturesInstall::Install();
        CareInstall::Install();
    }
    void TearDown() override {
        SeedContent::tutorialSeedId = -1;
        Field::seedId = -1;
        GardenWorld::TearDown();
    }

    static std::string SpriteOf(engine::GameObject* go) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // Presses "check" until no lesson window is open; false when they never end.
    bool ReadLessons() {
        return lessontest::ReadLessons([this](engine::GameObject* go) { Tap(go); }, [this] { Frames(2); });
    }
    // Frames until a lesson window opens, then reads it through.
    bool WaitAndReadLessons(int limit = 300) {
        if (!FramesUntil([] { return AppUtil::IsShowingTutorialDialog(); }, limit)) return false;
        return ReadLessons();
    }
    // Where a world point shows on the screen (pixels, lower-left origin).
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 p = camera ? camera->WorldToScreenPoint(world) : engine::Vector3{};
        return {p.x, p.y};
    }
    void TapWorld(engine::Vector3 world) { Tap(ScreenOf(world)); }

    static std::vector<MixSample*> Samples() { return engine::Object::FindObjectsOfType<MixSample>(); }
    static int Spotlights() { return static_cast<int>(engine::Object::FindObjectsOfType<engine::Unmask>().size()); }
};

}  // namespace LocalApplication::tutorialtest
