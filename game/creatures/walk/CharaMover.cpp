/*
 * Walks a creature along a list of corners, one straight segment at a time. The SetMove overloads
 * end in one that finds the path, while SetMoveForce takes the direct line; both hand the corners
 * to StartWalk, and Update then advances the walk each frame. A callback may fire near the goal,
 * at its end, or through Finish, and it may start another walk. walkSerial, raised by each
 * StartWalk, tells the code after a callback whether that happened.
 */
#include "game/creatures/walk/CharaMover.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/core/Sound.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilNumber.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

namespace {

engine::Vector3 OnGround(engine::Vector3 p) { return {p.x, 0.0f, p.z}; }

int MaskOf(std::span<const int> areaMasks) {
    return Util::CreateFlag(std::span<const std::int32_t>(areaMasks.data(), areaMasks.size()));
}

}  // namespace

// Also called on demand by the move methods and Update, so a move ordered before Start works. It
// empties path, which is why the move methods call it before they fill path.
void CharaMover::Init() {
    chara = GetComponent<ICharacter>();
    if (auto* renderer = GetComponentInChildren<engine::Renderer>(true)) bounds = renderer->bounds();
    path.clear();
}

void CharaMover::Start() {
    if (chara == nullptr) Init();
}

bool CharaMover::SetMove(engine::Vector3 target, int areaMask, std::unique_ptr<CallbackPair> newCallback, bool) {
    if (chara == nullptr) Init();
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = OnGround(target);
    if (HedgehogScene::isRoomScene()) {
        // Rooms have no floor mesh: creatures walk straight across.
        path = {from, to};
    } else {
        path = CreatureServices::calculatePath(from, to, areaMask);
    }
    if (path.size() < 2) {
        // No way there: to the caller the creature has arrived where it is.
        const int serial = walkSerial;
        if (newCallback) newCallback->Invoke();
        // If the callback started a walk, the serial has changed, and stopping now would end that
        // new walk.
        if (serial == walkSerial) Stop(false);
        return true;
    }
    corners = path;
    StartWalk(std::move(newCallback));
    return true;
}

// A distance of 0 makes the action wait for the arrival itself.
bool CharaMover::SetMove(engine::Vector3 target, int areaMask, Action action, bool moveInside) {
    return SetMove(target, areaMask, CallbackPair::Pairing(0.0f, std::move(action)), moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, int areaMask, bool moveInside) {
    return SetMove(target, areaMask, std::unique_ptr<CallbackPair>{}, moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, std::span<const int> areaMasks,
                         std::unique_ptr<CallbackPair> newCallback, bool moveInside) {
    return SetMove(target, MaskOf(areaMasks), std::move(newCallback), moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, std::span<const int> areaMasks, Action action, bool moveInside) {
    return SetMove(target, MaskOf(areaMasks), CallbackPair::Pairing(0.0f, std::move(action)), moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, std::span<const int> areaMasks, bool moveInside) {
    return SetMove(target, MaskOf(areaMasks), std::unique_ptr<CallbackPair>{}, moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, std::unique_ptr<CallbackPair> newCallback, bool moveInside) {
    return SetMove(target, AllAreas, std::move(newCallback), moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, Action action, bool moveInside) {
    return SetMove(target, AllAreas, CallbackPair::Pairing(0.0f, std::move(action)), moveInside);
}
bool CharaMover::SetMove(engine::Vector3 target, bool moveInside) {
    return SetMove(target, AllAreas, std::unique_ptr<CallbackPair>{}, moveInside);
}

// Asks for no path and keeps the target's height, where SetMove puts the target on the ground.
void CharaMover::SetMoveForce(engine::Vector3 target, std::unique_ptr<CallbackPair> newCallback, bool) {
    if (chara == nullptr) Init();
    path = {transform()->position(), target};
    corners = path;
    StartWalk(std::move(newCallback));
}
void CharaMover::SetMoveForce(engine::Vector3 target, Action action, bool moveInside) {
    SetMoveForce(target, CallbackPair::Pairing(0.0f, std::move(action)), moveInside);
}
void CharaMover::SetMoveForce(engine::Vector3 target, bool moveInside) {
    SetMoveForce(target, std::unique_ptr<CallbackPair>{}, moveInside);
}

// Needs at least two corners. The old sound is stopped first, because its handle is overwritten
// below.
void CharaMover::StartWalk(std::unique_ptr<CallbackPair> newCallback) {
    StopSound();
    ++walkSerial;
    cornerIndex = 1;
    BeginSegment(corners[0], corners[1]);
    isMove_ = true;
    clearIsMoveAfterFrame = -1;
    if (auto* manager = SoundManager::Instance()) {
        sound = manager->PlaySe(walkSound, true);
        // Kept with the handle so that StopSound can tell this sound from a later one on the same
        // channel.
        soundFrame = engine::Time::frameCount();
    }
    // A callback of an earlier walk that has not fired is dropped unheard.
    callback = std::move(newCallback);
}

// Progress restarts at 0 for each segment, so what the last step overshot is not carried into the
// next one.
void CharaMover::BeginSegment(engine::Vector3 from, engine::Vector3 to) {
    distance = (to - from).magnitude();
    time = 0.0f;
    Face(to.x);
    const engine::Vector3 points[] = {from, to};
    mover = std::make_unique<BezierCurve>(std::span<const engine::Vector3>(points));
}

void CharaMover::Face(float towardsX) {
    if (chara != nullptr) chara->SetDirection(transform()->position().x < towardsX);
}

void CharaMover::Update() {
    if (chara == nullptr) Init();
    if (mover) StepWalk();
}

// Returns true once the walk has ended. Despite its name, time holds the length walked: at speed 2
// and 0.05 s a frame it grows by 0.1, so a segment of 0.35 ends on the fourth step, where 0.4 is
// clamped to the end. Unscaled time keeps the pace independent of the game's time scale.
bool CharaMover::StepWalk() {
    time += engine::Time::unscaledDeltaTime() * speed_;
    // A segment of length 0 is walked at once rather than divided by.
    const float ratio = distance > 0.0f ? time / distance : 1.0f;
    transform()->SetPosition(mover->Get3(ratio, true));

    if (callback) {
        // The straight line to the last corner, not the way still to walk, so on a bent path the
        // callback can fire before the remaining corners are passed.
        const float left = (corners.back() - transform()->position()).magnitude();
        if (left <= callback->distance()) {
            // Taken out first: the action may start the next walk.
            std::unique_ptr<CallbackPair> arrived = std::move(callback);
            const int serial = walkSerial;
            arrived->Invoke();
            if (serial == walkSerial) Stop(false);
            return true;
        }
    }
    if (time < distance) return false;
    if (cornerIndex + 1 < static_cast<int>(corners.size())) {
        ++cornerIndex;
        BeginSegment(transform()->position(), corners[static_cast<size_t>(cornerIndex)]);
        return false;
    }
    // Here the walk is stopped before the action runs, so a walk the action starts is left alone
    // and no serial check is needed.
    Stop(false);
    if (callback) {
        std::unique_ptr<CallbackPair> arrived = std::move(callback);
        arrived->Invoke();
    }
    return true;
}

// Does not run a waiting callback; without a mover neither StepWalk nor Finish will, and the next
// StartWalk replaces it. If one step is 0.1 long, a single segment of 0.08 counts as a short walk.
void CharaMover::Stop(bool) {
    const bool shortWalk = isMove_ && path.size() == 2 && distance <= engine::Time::unscaledDeltaTime() * speed_;
    StopSound();
    mover.reset();
    if (shortWalk) {
        // A walk shorter than one step still reads as walking for a frame,
        // so the touch handling sees it begin and end.
        clearIsMoveAfterFrame = engine::Time::frameCount();
    } else {
        isMove_ = false;
        clearIsMoveAfterFrame = -1;
    }
}

// Ends the walk early where the creature stands, without moving it to the goal, and runs the
// callback as if it had arrived. Does nothing when no walk is under way.
void CharaMover::Finish(bool) {
    if (!mover) return;
    const int serial = walkSerial;
    if (callback) {
        std::unique_ptr<CallbackPair> arrived = std::move(callback);
        arrived->Invoke();
    }
    if (serial == walkSerial) Stop(false);
}

// After a short walk isMove_ itself stays true and the frame number decides: stopped in frame 120,
// this answers true through 120 and false from 121.
bool CharaMover::IsMove() const {
    return isMove_ && (clearIsMoveAfterFrame < 0 || engine::Time::frameCount() <= clearIsMoveAfterFrame);
}

// Drops the one-frame grace of a short walk, so the given value holds from now on.
void CharaMover::SetIsMove(bool value) {
    isMove_ = value;
    clearIsMoveAfterFrame = -1;
}

// The goal of the latest path, also after the walk has ended; zero while path is empty.
engine::Vector3 CharaMover::movePosition() const {
    return path.empty() ? engine::Vector3{} : path.back();
}

void CharaMover::StopSound() {
    if (sound != nullptr && SoundManager::Instantiated()) {
        if (auto* manager = SoundManager::Instance()) {
            // The channel may play another sound by now; leave that one be.
            if (manager->IsPlayingSe(sound) && sound->frame() == soundFrame) manager->StopSe(sound);
        }
    }
    // Cleared in every case, so a second call, such as OnDestroy after OnDisable, finds nothing to
    // stop.
    sound = nullptr;
    soundFrame = -1;
}

// Silences the steps only; mover and corners stay, so the walk itself is not ended.
void CharaMover::OnDisable() { StopSound(); }

void CharaMover::OnDestroy() { StopSound(); }

}  // namespace LocalApplication
