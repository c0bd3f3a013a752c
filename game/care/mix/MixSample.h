#pragma once
// One sample creature of the re-colouring: it wears a freshly drawn pattern
// of the player's own creature, dives and comes back up in a new one when
// re-drawn, and can walk (the first-pattern lesson in the garden walks three
// of them in). It owns the skin it wears.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/garden/services/CreatureServices.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace LocalApplication {

class AnimeController;
class CharaMover;
class MixPartsOds;

class MixSample : public engine::Behaviour, public ICharacter {
public:
    // Draws give up after this many tries and keep the last one: a part table
    // with too few combinations must not hang the screen.
    static constexpr int kMaxDraws = 1000;

    // The idle animations a sample plays between its moves.
    static const std::vector<std::string> waitAnimation;

    CharaMover* mover = nullptr;  // may be absent
    AnimeController* anime = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::GameObject* keepMark = nullptr;  // may be absent

    int MixId = -1;
    std::vector<const MixPartsOds*> partsList;
    bool isRight = false;
    engine::Vector3 baseScale = engine::Vector3::one();
    engine::Vector3 colliderSize = engine::Vector3::one();
    engine::CancellationToken cancelToken;
    std::shared_ptr<engine::Texture2D> texture;

    // The part of one part type of the pattern; null outside the list.
    const MixPartsOds* Item(int index) const;
    // The sample is changing (diving, re-drawing) while its collider is off.
    bool IsChanging() const;
    void SetIsKeeping(bool keeping);

    // A new pattern, different from the saved one and from every active
    // sibling's, put on the figure.
    void GenerateId();
    void SetDirection(bool isRight) override;
    // Dives, draws a new pattern and comes back up.
    engine::Task<void> ReGenerateIdAsync();
    // Waits delayFrame frames, walks to position and idles there.
    engine::Task<void> MoveAsync(engine::Vector3 position, int delayFrame);

    // ICharacter: a sample is no creature of the save.
    std::shared_ptr<Save::CharaHash> charaHash() const override { return nullptr; }
    engine::Bounds rendererBounds() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayWait();
    bool isKeeping_ = false;
    // The touch box round the figure's mesh.
    void FitCollider();
};

}  // namespace LocalApplication
