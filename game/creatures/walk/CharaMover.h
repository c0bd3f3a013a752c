#pragma once
// The walker of a creature: asks the navigation facility for a path to a
// target (in a room it goes straight), then moves its object along the
// corners at a constant speed, one straight segment at a time, turning it
// towards each next corner, with a looping walk sound, and reports the
// arrival. Walking runs on unscaled time, so a slowed game does not slow it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "game/core/CallbackPair.h"
#include "game/creatures/walk/BezierCurve.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class Sound;

class CharaMover : public engine::Behaviour, public ICharaMover {
public:
    using Action = std::function<void()>;
    static constexpr int AllAreas = -1;
    static constexpr const char* walkSound = "se17_walk";

    float distance = 0.0f;
    float time = 0.0f;
    std::unique_ptr<BezierCurve> mover;
    engine::Bounds bounds;
    std::vector<engine::Vector3> path;
    std::vector<engine::Vector3> corners;
    int cornerIndex = 0;
    std::unique_ptr<CallbackPair> callback;
    ICharacter* chara = nullptr;

    // The moved object (on this object), the renderer bounds and a fresh path.
    void Init();

    // The core request: a path to (target x, 0, target z) over the areas of
    // areaMask. Without a path the callback runs at once and the walker stops
    // where it stands. moveInside is accepted and ignored: nothing asks for it.
    bool SetMove(engine::Vector3 target, int areaMask, std::unique_ptr<CallbackPair> callback, bool moveInside = false);
    bool SetMove(engine::Vector3 target, int areaMask, Action action, bool moveInside = false);
    bool SetMove(engine::Vector3 target, int areaMask, bool moveInside = false);
    bool SetMove(engine::Vector3 target, std::span<const int> areaMasks, std::unique_ptr<CallbackPair> callback,
                 bool moveInside = false);
    bool SetMove(engine::Vector3 target, std::span<const int> areaMasks, Action action, bool moveInside = false);
    bool SetMove(engine::Vector3 target, std::span<const int> areaMasks, bool moveInside = false);
    bool SetMove(engine::Vector3 target, std::unique_ptr<CallbackPair> callback, bool moveInside = false);
    bool SetMove(engine::Vector3 target, Action action, bool moveInside = false);
    bool SetMove(engine::Vector3 target, bool moveInside = false);

    // Straight from where it stands to exactly the target, height kept, past
    // any floor.
    void SetMoveForce(engine::Vector3 target, std::unique_ptr<CallbackPair> callback, bool moveInside = false);
    void SetMoveForce(engine::Vector3 target, Action action, bool moveInside = false);
    void SetMoveForce(engine::Vector3 target, bool moveInside = false);

    // Ends the walk where the creature stands, without the callback.
    void Stop(bool quickStop = false);
    // Ends a walk under way as if it had arrived: the callback runs first.
    void Finish(bool quickStop = false);

    // The last corner of the current path; zero without one.
    engine::Vector3 movePosition() const;

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    // A walk is under way (a one-step walk reads as one for a frame more).
    bool IsMove() const;
    void SetIsMove(bool value);

    // The garden's door switches walkers off and on.
    void SetMoverEnabled(bool enabled) override { SetEnabled(enabled); }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartWalk(std::unique_ptr<CallbackPair> newCallback);
    void BeginSegment(engine::Vector3 from, engine::Vector3 to);
    void Face(float towardsX);
    void StopSound();
    bool StepWalk();

    Sound* sound = nullptr;
    std::int64_t soundFrame = -1;
    float speed_ = 1.0f;
    bool isMove_ = false;
    // Frame after which a stopped one-step walk stops reading as walking.
    std::int64_t clearIsMoveAfterFrame = -1;
    // Counts walk starts, so an arrival callback that starts the next walk
    // is not stopped by the end of the walk it came from.
    int walkSerial = 0;
};

}  // namespace LocalApplication
