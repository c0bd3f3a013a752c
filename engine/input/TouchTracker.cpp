/*
 * Queues pointer events per finger and lets each frame consume just enough of them to give that
 * finger one phase. Advance files the new events, then runs Step on every known finger and
 * collects the touches it fills in. Position and down state persist in the finger between frames,
 * which is how Step tells movement from rest and ignores a release without a press.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::Clear() {
    fingers_.clear();
    touches_.clear();
}

void TouchTracker::Advance(const RawInput::Frame& frame, float deltaTime) {
    for (const RawInput::PointerEvent& e : frame.events) fingers_[e.finger].pending.push_back(e);
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        const int id = it->first;
        const bool reported = std::any_of(frame.pointers.begin(), frame.pointers.end(),
                                          [id](const RawInput::Pointer& p) { return p.finger == id; });
        Touch touch;
        touch.fingerId = id;
        touch.deltaTime = deltaTime;
        if (Step(it->second, reported, touch)) touches_.push_back(touch);
        // A finger that is up stays while events wait: Down, Up, Down, Up in one frame play out as
        // Began, Ended, Began, Ended over four frames.
        if (!it->second.down && it->second.pending.empty()) {
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool TouchTracker::Step(Finger& finger, bool reported, Touch& touch) {
    const bool wasDown = finger.down;
    const Vector2 before = finger.position;
    if (finger.pending.empty()) {
        if (!wasDown) return false;
        // Being reported matters only once the queue is empty, so a finger already gone whose Up
        // still waits shows Ended, not Canceled.
        touch.phase = reported ? TouchPhase::Stationary : TouchPhase::Canceled;
        if (!reported) finger.down = false;
    } else {
        bool settled = false;
        bool pressed = false;
        while (!finger.pending.empty() && !settled) {
            const RawInput::PointerEvent e = finger.pending.front();
            finger.pending.pop_front();
            const Vector2 at{e.x, e.y};
            switch (e.type) {
                case RawInput::PointerEventType::Down:
                    if (finger.down) {
                        finger.position = at;  // a press while held: only a move
                    } else {
                        finger.down = true;
                        finger.position = finger.downPosition = at;
                        touch.phase = TouchPhase::Began;
                        pressed = settled = true;
                    }
                    break;
                case RawInput::PointerEventType::Move:
                    if (finger.down) finger.position = at;
                    break;
                case RawInput::PointerEventType::Up:
                    if (finger.down) {
                        finger.position = at;
                        finger.down = false;
                        touch.phase = TouchPhase::Ended;
                        settled = true;
                    }
                    break;
            }
        }
        if (!settled) {
            if (!wasDown) return false;
            // Only net movement counts: a finger that moves away and back within the frame is
            // Stationary.
            touch.phase = finger.position != before ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // The old position dates from before the press, so a delta taken from it would be a false
        // jump.
        if (pressed) {
            touch.position = finger.position;
            touch.rawPosition = finger.downPosition;
            touch.deltaPosition = Vector2::zero();
            return true;
        }
    }
    touch.position = finger.position;
    touch.rawPosition = finger.downPosition;
    // An Ended touch carries its last movement too: from (10, 10), a Move to (14, 10) and an Up at
    // (15, 10) give (5, 0).
    touch.deltaPosition = finger.position - before;
    return true;
}

}  // namespace engine
