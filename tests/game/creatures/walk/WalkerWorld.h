/*
 * Builds the world in which the walking tests run and takes it down again. SetUp replaces
 * preferences, sounds, creature services and the room number before the creature exists, then runs
 * one frame so its components are ready. A test usually fixes the route, starts a walk on the
 * walker, advances frames and reads the position, the recorded turns and the sound.
 */
#pragma once
// A headless world with the walk sound loaded and one walking creature: a
// stand-in body that records where it was turned, and its walker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "support/HeadlessWorld.h"
#include "support/SilentWav.h"

namespace LocalApplication::walktest {

// Sits on the same object as the walker, which turns it through SetDirection. The hash and the
// bounds are empty answers that merely satisfy the interface.
class FacingRecorder : public engine::Behaviour, public ICharacter {
public:
    std::vector<bool> turns;  // true: right
    std::shared_ptr<Save::CharaHash> charaHash() const override { return nullptr; }
    engine::Bounds rendererBounds() const override { return {}; }
    void SetDirection(bool isRight) override { turns.push_back(isRight); }
};

class WalkerWorld : public testsupport::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>());
        Settings::Unload();
        // The clip source is in place before Init, so the manager gets silent clips made in memory
        // and needs no sound files.
        SoundManager::SetClipSource({[] { return true; }, [](std::string_view name) {
                                         // Long enough to loop audibly through every walk.
                                         return engine::AudioClip::FromWav(std::string(name),
                                                                           testsupport::SilentWav(80000));
                                     }});
        SoundManager::Instance()->Init();
        CreatureServices::Reset();
        // With -1 the creature is in no room and walks by the path hook; a test that wants a room
        // sets its number itself.
        HedgehogScene::roomNumber = -1;
        engine::GameObject* object = engine::GameObject::Create("Chara");
        body = object->AddComponent<FacingRecorder>();
        walker = object->AddComponent<CharaMover>();
        Frames(1);
    }
    void TearDown() override {
        // The world goes first, while the services, clips and preferences its objects may use are
        // still there.
        HeadlessWorld::TearDown();
        CreatureServices::Reset();
        HedgehogScene::roomNumber = -1;
        SoundManager::ResetClipSource();
        Settings::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The path hook answers these corners from wherever the walk starts.
    static void RouteThrough(std::vector<engine::Vector3> corners) {
        // The corners are captured by value because the hook outlives this call. The start is put
        // in front, so one corner makes a path of two points; the goal and the mask are ignored.
        CreatureServices::calculatePath = [corners](engine::Vector3 from, engine::Vector3, int) {
            std::vector<engine::Vector3> path{from};
            path.insert(path.end(), corners.begin(), corners.end());
            return path;
        };
    }

    engine::Vector3 position() const { return walker->transform()->position(); }
    void PlaceAt(engine::Vector3 p) { walker->transform()->SetPosition(p); }
    bool WalkSoundPlays() const {
        auto* manager = SoundManager::Instance();
        return manager->FindSeSound(CharaMover::walkSound) != nullptr;
    }

    // Both belong to the game object made in SetUp and must not be used once the world is torn
    // down.
    FacingRecorder* body = nullptr;
    CharaMover* walker = nullptr;
};

}  // namespace LocalApplication::walktest
