/*
 * Checks how scenes replace one another. A builder is registered under a name, LoadScene only
 * notes the request, and the switch happens late in the frame: old objects are destroyed, the
 * builder runs, and the new scene becomes active. Objects marked as persistent move to a scene of
 * their own and outlive the switch.
 */
#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace coretest {
namespace {

using engine::FramePhase;
using engine::GameObject;
using engine::Object;
using engine::PlayerLoop;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using ::testing::ElementsAre;

using Scenes = CoreTest;

TEST_F(Scenes, SingleLoadAtTheEndOfTheFrameKeepsPersistentObjects) {
    SceneManager::Register("Title", [] { GameObject::Create("title")->AddComponent<Probe>("title"); });
    SceneManager::Register("Garden", [] {
        Probe::log.push_back("build Garden");
        GameObject::Create("garden")->AddComponent<Probe>("garden");
    });
    GameObject* keep = GameObject::Create("keep");
    GameObject* keepChild = GameObject::Create("keepChild", keep);
    keepChild->AddComponent<Probe>("keep");
    Object::DontDestroyOnLoad(keepChild);  // takes the whole hierarchy
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Probe>("plain");
    // The Ref turns empty once its object is destroyed, so it can be tested after the load; the
    // raw pointer must not be used by then.
    Ref<GameObject> plainRef = plain;

    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Add([&](Scene s) { loaded.push_back(s.name); });
    ASSERT_TRUE(SceneManager::LoadScene("Title"));
    Frames();
    ASSERT_TRUE(SceneManager::LoadScene("Garden"));
    PlayerLoop::Add(FramePhase::EndOfFrame, [] { Probe::log.push_back("end of frame"); });
    // Clears the log after the Title load, so what follows comes from the frame that switches to
    // Garden.
    TakeLog();

    Frames();
    auto log = TakeLog();
    // Scene objects go (with OnDestroy) before the new builder runs, and
    // all of it before the end-of-frame point.
    std::vector<std::string> tail(log.end() - 6, log.end());
    // Just the last six entries are compared, because the probes log their ordinary frame hooks
    // ahead of the switch.
    EXPECT_THAT(tail, ElementsAre("title.OnDisable", "title.OnDestroy", "build Garden", "garden.Awake",
                                  "garden.OnEnable", "end of frame"));
    EXPECT_FALSE(plainRef) << "the start scene went with the first load";
    EXPECT_NE(GameObject::Find("keep/keepChild"), nullptr);
    EXPECT_THAT(loaded, ElementsAre("Title", "Garden"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Garden");
    EXPECT_EQ(keepChild->scene().name, SceneManager::kPersistentSceneName);
    EXPECT_EQ(GameObject::Find("garden")->scene(), SceneManager::GetActiveScene());
    // The one root is "garden"; "keep" is a root of the persistent scene and does not count here.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
}

TEST_F(Scenes, UnknownNameIsRefusedAndLastRequestWins) {
    SceneManager::Register("A", [] {});
    SceneManager::Register("B", [] {});
    // A refused name leaves no request behind, so the next frame has nothing to switch to.
    EXPECT_FALSE(SceneManager::LoadScene("Nope"));
    EXPECT_FALSE(SceneManager::IsLoadPending());
    SceneManager::LoadScene("A");
    // Replaces the pending request instead of queueing after it, so one frame is enough to end in
    // the second scene.
    SceneManager::LoadScene("B");
    EXPECT_TRUE(SceneManager::IsLoadPending());
    Frames();
    EXPECT_FALSE(SceneManager::IsLoadPending());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsAtEachLoad) {
    SceneManager::Register("A", [] {});
    Frames(3);
    SceneManager::LoadScene("A");
    Frames();
    // The switch comes after the frame has advanced its time, so the level time is still zero when
    // that frame ends.
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
    Frames(2);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 2 * kFrame, 1e-6);
    // Game time runs on through the load: 3 + 1 + 2 = 6 frames.
    EXPECT_NEAR(engine::Time::time(), 6 * kFrame, 1e-6);
}

}  // namespace
}  // namespace coretest
