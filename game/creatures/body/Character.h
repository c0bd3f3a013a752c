#pragma once
// What a creature of the garden or a room adds to its body: its key, a touch
// box fitted to the body, the walker, facing left or right, a jump along an
// arc onto the floor, leaving the garden for good, and the photo answers.
// The ordinary creature (NormalChara) derives from it.
//
// ICharacter is a virtual base: the garden's INormalChara is one too, so a
// creature that is both still has one ICharacter that GetComponent finds.
#include <memory>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "game/creatures/body/CharacterBase.h"
#include "game/creatures/body/IPhotoTarget.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class CharaMover;

class Character : public CharacterBase, public virtual ICharacter, public IPhotoTarget {
public:
    static constexpr const char* WalkAnimation = "歩く";
    static constexpr const char* JumpSound = "se_rakka";
    // Depth of the touch box.
    static constexpr float ColliderDepth = 0.25f;
    // A fall from higher than this pauses a moment on landing.
    static constexpr float LandingPauseHeight = 10.0f;
    static constexpr double LandingPauseSeconds = 0.08;
    // Plays of the first idle animation before the cycle takes over.
    static constexpr int FirstWaitPlays = 2;

    CharaHashPtr hash;
    // Set on the template.
    engine::BoxCollider* collider = nullptr;
    CharaMover* mover = nullptr;
    // The touch box's size when facing left.
    engine::Vector3 colliderSize;
    // The body's mesh; found by InitChara.
    engine::MeshFilter* mesh = nullptr;

    // Kinds of the player's own creatures with a live object; null before the
    // first one starts.
    static const std::set<int>* FieldCharacters();

    // Builds and starts the creature; once, right after the object is made.
    void InitChara(CharaHashPtr charaHash);
    // One flower object per hole record, unless there are flower objects.
    void SetFlowers();

    CharaHashPtr charaHash() const override { return hash; }
    engine::Bounds rendererBounds() const override;
    void SetDirection(bool isRight) override;

    bool colliderEnabled() const;
    void SetColliderEnabled(bool enabled);
    CharaMover* charaMover() const { return mover; }
    // The body mesh's local bounds; empty without a mesh.
    engine::Bounds bounds() const;

    int AlbumId() const override;
    std::string CharaName() const override;
    engine::GameObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    // One look-up below the object for both bases (the component's and the
    // photo target's).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return engine::Behaviour::GetComponentInChildren<T>(includeInactive);
    }

    // No empty hole left and every flower object in bloom (not withered).
    bool fullBllom() const;

    // Jumps along an arc to position; completes on landing, or at once when
    // the creature is destroyed meanwhile.
    engine::Task<void> JumpAsync(engine::Vector3 position);
    // Leaves the garden for good: the record goes, the creature walks to the
    // garden's entry point and is destroyed there.
    void ReturnBack();

    // The touch box's size and centre from the body mesh (end of the first
    // frame after InitChara).
    void FitCollider();

protected:
    void OnDestroy() override;

private:
    static engine::Task<void> JumpFlow(engine::Ref<Character> self, engine::Vector3 position);
    static engine::Task<void> FirstFrameFlow(engine::Ref<Character> self, std::string animName);
    void PlayFirstWait(const std::string& animName);
};

}  // namespace LocalApplication
