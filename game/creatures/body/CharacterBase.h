#pragma once
// The base of every creature actor that shows a held creature: it turns the
// creature's key into a visible body (the body template as child 0, the skin
// of its kind or its re-colouring pattern), keeps the kind row and the hole
// layout, makes one flower object per hole record under the flower holder
// (child 1), glues the holder and a gift's ribbon to the moving parts of the
// body, and runs the endless idle cycle.
//
// Everything read from the save is copied (kind id, flags, layout), so
// nothing here points into the record tree; the save is re-read by key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/creatures/body/CharaFlower.h"
#include "game/data/save/CharaHash.h"
#include "game/data/save/HolePositions.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace LocalApplication {

class AnimeController;
class HedgehogOds;

// The identity of a creature record, copied out of it.
struct CharaIdentity {
    int charaId = 0;   // the kind id, or a received re-coloured creature's pattern id
    bool isMix = false;
    bool isMine = false;  // own or event creature, not a received gift
    int holesId = 0;

    int CharaId() const { return charaId; }
    bool IsMix() const { return isMix; }
};

class CharacterBase : public engine::Behaviour {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;
    using PartAction = std::function<void(bool shown)>;

    // Children of the body that the flowers and the ribbon follow.
    static constexpr int BackPart = 1;
    static constexpr int RibbonPart = 2;
    static constexpr int BodyChild = 0;
    static constexpr int FlowerHolderChild = 1;
    static constexpr const char* RibbonName = "Ribbon";
    static constexpr const char* RibbonSprite = "ribbon";
    static constexpr const char* HideSound = "se11_size";
    // The idle animations every ordinary body has.
    static const std::vector<std::string>& waitAnimation();
    // The suffix of a right-facing twin animation.
    static constexpr const char* RightSuffix = "_R";

    // Busy with a reaction; cleared whenever the idle cycle restarts.
    bool isReaction = false;
    // The local scale when the body was built; facing mirrors from it.
    engine::Vector3 baseScale = engine::Vector3::one();
    bool isRight = false;
    // The creature's record; none when the key has no record.
    std::optional<CharaIdentity> charaId;
    // One per hole record, in creation order.
    std::vector<engine::Ref<CharaFlower>> flowers;
    const HedgehogOds* odsData = nullptr;
    // None for records without holes (or a layout id the table lacks).
    std::optional<HolePositions> positions;
    // Set on the creature's template.
    AnimeController* anime = nullptr;
    engine::Object::Template p;

    ~CharacterBase() override;

    virtual CharaHashPtr charaHash() const = 0;

    bool isMyHedgehog() const;
    // Any flower object shows a bloom (a withered one counts).
    bool AnyFlower() const;
    // The save holds a hole record for the creature.
    bool AnyPlant() const;
    AnimeController* anim() const { return anime; }

    // The name begins with one of the idle names (a "_R" twin counts).
    static bool IsWaitAnimation(const std::string& animName);
    bool IsWaitAnimation() const;
    // An idle name at random, its right-facing twin when facing right and
    // the body has it.
    std::string GetWaitAnimation() const;
    // The animation name to play for the current facing.
    std::string FacingAnimation(const std::string& animName) const;

    // Builds the body from the record; destroys the creature's object when
    // the key has no record.
    void InstantiateChara();
    // A flower object from the template "CharaFlower" under the flower
    // holder, with a T added and listed; the caller loads its record.
    template <typename T>
    T* InstantiateFlower() {
        engine::GameObject* go = MakeFlowerObject();
        if (!go) return nullptr;
        T* flower = go->AddComponent<T>();
        flowers.emplace_back(flower);
        return flower;
    }
    // Keeps target on body part partsIndex: its position (reporting true)
    // while the part is away from the origin, false when the part hides at
    // the origin; its rotation while the target is active.
    void SetPositionAction(int partsIndex, engine::Transform* target, PartAction action);
    // Idle cycle: an idle animation twice, then the next, for ever.
    void ChangeWait();

    // The body (child 0) and its player's parts; null before the body is built.
    engine::GameObject* body() const { return body_.get(); }
    engine::Transform* flowerHolder() const;
    // The body's animation has that name.
    bool HasAnimation(const std::string& animName) const;
    // The composed skin this creature wears, if it made one.
    const std::shared_ptr<engine::Texture2D>& ownedSkin() const { return ownedSkin_; }

protected:
    void OnDestroy() override;
    // Puts the skin of the record on cell map 0; keeps the body's own skin
    // when no texture is found.
    void ApplySkin();

private:
    engine::GameObject* MakeFlowerObject();
    void OnBackPartReport(bool shown);

    engine::Ref<engine::GameObject> body_;
    std::shared_ptr<engine::Texture2D> ownedSkin_;
    bool holderGlued_ = false;
    // The back part's last report, so the hide sound plays once per change.
    std::optional<bool> backShown_;
};

}  // namespace LocalApplication
