#pragma once
// A visiting event creature on event goods: it only shows the visitor,
// idles, reacts to touches and can be photographed. It has no record, no
// flowers, no walker and no field; the event goods make one per member of
// the visiting group and keep it under their creature holder.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/creatures/body/IPhotoTarget.h"
#include "game/garden/goods/IRareChara.h"

namespace LocalApplication {

class AnimeController;
class EventCharaOds;

class RareChara : public engine::Behaviour, public IPhotoTarget, public IRareChara {
public:
    static constexpr const char* BodyPrefix = "chara";
    static constexpr const char* SkinPrefix = "rare_anime";
    static constexpr const char* SilverEffect = "キラキラ_銀ぽめる";
    static constexpr const char* GoldEffect = "キラキラ_金ぽめる";
    static constexpr float ColliderDepth = 0.25f;
    static constexpr int MinIdlePlays = 1;
    static constexpr int MaxIdlePlays = 5;

    // Set on the template.
    AnimeController* anime = nullptr;
    engine::BoxCollider* collider = nullptr;
    const EventCharaOds* charaOds = nullptr;
    // Which member of the group this actor shows.
    int index = 0;

    // Body, skin, touch box, idle cycle and sparkle of member index.
    void Init(const EventCharaOds* charaOds, int index) override;

    void OnStartTouch();
    void OnShortTouch();

    int AlbumId() const override;
    std::string CharaName() const override;
    engine::GameObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    // One look-up below the object for both bases (the component's and the
    // photo target's).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return engine::Behaviour::GetComponentInChildren<T>(includeInactive);
    }

    // The effect template playing animeName for ever at the actor's
    // position plus offset, under the actor; its scale undoes the actor's
    // and turns it to face the other way.
    engine::GameObject* CreateEffect(const std::string& animeName, engine::Vector3 offset);
    // The member's idle animation 1 to 5 times, then the next one.
    void SetDefaultAnime();
    // The "_R" twin of animeName while the actor is mirrored and the body has it.
    std::string CheckAnime(const std::string& animeName) const;
    void Reaction();

    // The offset and name of the group's sparkle; empty name: none.
    static std::string EffectName(const EventCharaOds& row, int kindId);
    static engine::Vector3 EffectOffset(const EventCharaOds& row, int kindId);

private:
    int kindId() const;
    void FitCollider();
};

}  // namespace LocalApplication
