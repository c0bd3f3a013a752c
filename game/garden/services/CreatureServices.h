#pragma once
// What the garden and the rooms ask of the creatures, the fields and the
// feeding: interfaces that the creatures' components implement (found with
// GetComponent<I...>()), and hooks for their static state. Until the
// creatures are built, no creature, field or operation exists, nothing runs
// and no navigation mesh is added.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/data/layouts/NavMeshData.h"
#include "game/data/save/CharaHash.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace LocalApplication {

class IField;

// Any creature on the stage (own, event or received).
class ICharacter {
public:
    virtual ~ICharacter() = default;
    virtual std::shared_ptr<Save::CharaHash> charaHash() const = 0;
    // The world bounds of the creature's first renderer (on it or below it).
    virtual engine::Bounds rendererBounds() const = 0;
    // Faces right (true) or left; the walker turns what it moves with it.
    // Things that never walk keep the default.
    virtual void SetDirection(bool isRight) { (void)isRight; }
};

// The player's own creature on the garden or in a room.
class INormalChara : public virtual ICharacter {
public:
    // Sets a new creature up from its key without a field, at the position
    // (a random point of the navigation mesh when it is zero).
    virtual void InitWandering(std::shared_ptr<Save::CharaHash> key, engine::Vector3 position) = 0;
    // Re-seats the creature after the garden has been laid out again.
    virtual void OrganizePosition(bool isExpanding) = 0;
    // Opens the creature's survey window.
    virtual void CreateDetail() = 0;
    // The field it stands on; null while it wanders.
    virtual IField* field() const = 0;
    virtual int fieldId() const = 0;
    // The creature carries no flower objects.
    virtual bool NoPlant() const = 0;
    // Leaves the goods it plays on and goes back to its field (or wanders).
    virtual void ReturnToField() = 0;
    // Puts a wandering creature and its walk target back onto the walkable
    // area (after floor goods changed it).
    virtual void CheckWanderingPos() = 0;
};

// The walking component of a creature.
class ICharaMover {
public:
    virtual ~ICharaMover() = default;
    virtual void SetMoverEnabled(bool enabled) = 0;
};

// A garden field (tag "Field") or a planter's field.
class IField {
public:
    virtual ~IField() = default;
    virtual int fieldId() const = 0;
    // Shows the empty mark when asked, the sowing guide is on and the plot is
    // empty; else hides it.
    virtual void CheckEmptyMark(bool show) = 0;
    // Lets its creature go.
    virtual void RemoveChara() = 0;
};

// The favourite space of the garden; its feed box follows it.
class IFavoriteSpace {
public:
    virtual ~IFavoriteSpace() = default;
    virtual void SetSpacePosition(engine::Vector3 position) = 0;
};

// The sprite-animation player of a creature or a guest.
class IAnimeController {
public:
    virtual ~IAnimeController() = default;
    // Plays the animation endlessly from its first frame (or a random one).
    virtual void ChangeAnim(const std::string& name, bool randomStart = false) = 0;
    // Plays it once, then calls back.
    virtual void ChangeAnim(const std::string& name, std::function<void()> onEnd) = 0;
    // Plays that index endlessly.
    virtual void ChangeAnim(int index, bool randomStart) = 0;
    // Gives the cell map at that index the texture and restarts the animation.
    virtual void ChangeTex(int cellMapIndex, std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual std::vector<std::string> AnimeNames() const = 0;
    // Empty and -1 while nothing plays.
    virtual std::string currentAnimName() const = 0;
    virtual int currentAnim() const = 0;
};

class CreatureServices {
public:
    // A handle of mesh data added to the navigation facility; 0 is invalid.
    using NavMeshHandle = int;

    // The running creature operation (cutting, stroking, watering, holding).
    static std::function<bool()> isOperating;
    static std::function<bool()> isHolding;
    static std::function<void()> finishOperate;
    // The seed chosen for sowing; -1 for none.
    static std::function<void(int seedId)> setFieldSeedId;
    // While the opening tutorial teaches sowing, only that seed's cell of the
    // seed window reacts; -1 lets every cell react again.
    static std::function<void(int seedId)> setTutorialSeedId;

    // Adds the walkable polygons; returns the handle, 0 when nothing was added.
    static std::function<NavMeshHandle(const NavMeshData& data)> addNavMesh;
    static std::function<void(NavMeshHandle handle)> removeNavMesh;
    static std::function<bool(NavMeshHandle handle)> isValidNavMesh;

    // The nearest walkable point within radius (a true distance) of source
    // on a polygon of an area in areaMask (-1: all areas); none without one.
    static std::function<std::optional<engine::Vector3>(engine::Vector3 source, float radius, int areaMask)>
        samplePosition;
    // The corners of a walk from source to target over the areas of
    // areaMask, the start first; fewer than 2 corners means no path.
    static std::function<std::vector<engine::Vector3>(engine::Vector3 source, engine::Vector3 target, int areaMask)>
        calculatePath;

    // Box obstacles (centre and half sizes) carve the walkable floor while
    // enabled; a handle of 0 is invalid.
    using NavObstacleHandle = int;
    static std::function<NavObstacleHandle(engine::Vector3 center, engine::Vector3 halfExtents, bool enabled)>
        addNavObstacle;
    static std::function<void(NavObstacleHandle handle, bool enabled)> setNavObstacleEnabled;
    static std::function<void(NavObstacleHandle handle, engine::Vector3 center, engine::Vector3 halfExtents)>
        moveNavObstacle;
    static std::function<void(NavObstacleHandle handle)> removeNavObstacle;

    // Gives the room's empty feed-box slot its box (drawing, touch, meals);
    // by default the slot stays empty.
    static std::function<void(engine::GameObject* slot)> setUpFeedBox;

    // Gives a garden field object ("Field1".., plot index) its creature-side
    // parts (sowing, arrival, empty mark, touch); by default it stays a
    // picture.
    static std::function<void(engine::GameObject* field, int index)> setUpField;
    // Gives the garden's favourite-space part its seat and feed box; by
    // default it stays a picture.
    static std::function<void(engine::GameObject* space)> setUpFavoriteSpace;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
