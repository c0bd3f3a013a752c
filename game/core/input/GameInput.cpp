/*
 * Answers touch and button queries, and once per frame derives a press trace, a flick and a pinch
 * from the touch list. Simple queries read the engine's input directly; those about duration,
 * trace, flick or pinch read fields of the single instance, which Update fills. Within Update the
 * history must come before the flick, which needs the release already recorded in the trace and
 * the press time. LateUpdate then stores whether touch 0 is over the UI, and release and movement
 * queries use that answer in the next frame.
 */
#include "game/core/input/GameInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/EventSystem.h"
#include "game/core/CameraUtil.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilSize.h"

namespace LocalApplication {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

bool Exists(int n) { return n >= 0 && n < Input::touchCount(); }

}  // namespace

// Ticks are 100 ns, so 10000 make a millisecond; the division drops the rest.
std::int64_t GameInput::NowMillis() { return TimeUtil::TickCount() / 10000; }

bool GameInput::IsUpPhase(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Began is deliberately in neither phase test, so each touch matches exactly one of the three
// searches in UpdateHistory. Callers that count a new touch as held must test Began themselves, as
// IsButton does.
bool GameInput::IsHeldPhase(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
}

std::int64_t GameInput::GetLastButtonTimeMillis() { return Instance()->PressMillis(); }

float GameInput::GetLastButtonTime() { return static_cast<float>(GetLastButtonTimeMillis()) / 1000.0f; }

// Both bounds are inclusive and are tested against the one shared press length, not a length per
// touch. With (500, 0) a press of 500 ms passes and 501 fails; with (0, 0) everything passes.
bool GameInput::InPressWindow(std::int64_t shortPressTime, std::int64_t longPressTime) {
    const std::int64_t pressed = GetLastButtonTimeMillis();
    if (shortPressTime > 0 && pressed > shortPressTime) return false;
    if (longPressTime > 0 && pressed < longPressTime) return false;
    return true;
}

bool GameInput::IsPointerOverUI(int n) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (system == nullptr) return false;
    const std::vector<engine::Touch>& touches = Input::touches();
    if (n < 0) {
        // The event system is asked by finger id, which need not equal the index in the touch
        // list. With no touches the answer is false.
        return std::any_of(touches.begin(), touches.end(),
                           [system](const engine::Touch& t) { return system->IsPointerOverGameObject(t.fingerId); });
    }
    if (n >= static_cast<int>(touches.size())) return false;
    return system->IsPointerOverGameObject(touches[static_cast<std::size_t>(n)].fingerId);
}

// The UI is asked only once the phase fits, and about touch n itself.
bool GameInput::IsDown(int n, bool check) {
    if (!Exists(n) || Input::GetTouch(n).phase != TouchPhase::Began) return false;
    return !check || !IsPointerOverUI(n);
}

bool GameInput::IsDown(std::string_view name, bool check) {
    // Without a touch the UI test is false, so a key press still counts when check is set.
    return Input::GetButtonDown(name) && (!check || !IsPointerOverUI(0));
}

bool GameInput::IsButton(int n, bool check) {
    if (!Exists(n)) return false;
    const engine::Touch touch = Input::GetTouch(n);
    if (touch.phase != TouchPhase::Began && !IsHeldPhase(touch)) return false;
    return !check || !IsPointerOverUI(n);
}

bool GameInput::IsButton(std::string_view name, bool check) {
    return Input::GetButton(name) && (!check || !IsPointerOverUI(0));
}

bool GameInput::IsButton(int n, std::int64_t shortPressTime, std::int64_t longPressTime, bool check) {
    return InPressWindow(shortPressTime, longPressTime) && IsButton(n, check);
}

bool GameInput::IsButton(std::string_view name, std::int64_t shortPressTime, std::int64_t longPressTime,
                         bool check) {
    return InPressWindow(shortPressTime, longPressTime) && IsButton(name, check);
}

// The stored UI flag describes touch 0, whatever n is.
bool GameInput::IsUp(int n, bool check) {
    if (!Exists(n) || !IsUpPhase(Input::GetTouch(n))) return false;
    return !check || !Instance()->cachedOverUI();
}

bool GameInput::IsUp(std::string_view name, bool check) {
    return Input::GetButtonUp(name) && (!check || !Instance()->cachedOverUI());
}

bool GameInput::IsUp(int n, std::int64_t shortPressTime, std::int64_t longPressTime, bool check) {
    return InPressWindow(shortPressTime, longPressTime) && IsUp(n, check);
}

bool GameInput::IsUp(std::string_view name, std::int64_t shortPressTime, std::int64_t longPressTime, bool check) {
    return InPressWindow(shortPressTime, longPressTime) && IsUp(name, check);
}

// 500 is the upper bound and 0 leaves the lower one open, so a release at exactly 500 ms is still
// short.
bool GameInput::IsShortUp(int n, bool check) { return IsUp(n, ShortPressMillis, 0, check); }

bool GameInput::IsShortUp(std::string_view name, bool check) { return IsUp(name, ShortPressMillis, 0, check); }

Vector2 GameInput::GetPos(int n) { return Exists(n) ? Input::GetTouch(n).position : Vector2::zero(); }

Vector2 GameInput::GetDis(int n, bool check) {
    if (!Exists(n) || (check && Instance()->cachedOverUI())) return Vector2::zero();
    return Input::GetTouch(n).deltaPosition;
}

// Straight-line distance, never negative: from (100, 100) to (130, 140) it is 50. The X and Y
// variants keep their sign, here 30 and 40.
float GameInput::GetSwipeDistance(int n) {
    if (!Exists(n)) return 0.0f;
    const engine::Touch touch = Input::GetTouch(n);
    return (touch.position - touch.rawPosition).magnitude();
}

float GameInput::GetSwipeDistanceX(int n) {
    if (!Exists(n)) return 0.0f;
    const engine::Touch touch = Input::GetTouch(n);
    return touch.position.x - touch.rawPosition.x;
}

float GameInput::GetSwipeDistanceY(int n) {
    if (!Exists(n)) return 0.0f;
    const engine::Touch touch = Input::GetTouch(n);
    return touch.position.y - touch.rawPosition.y;
}

int GameInput::GetTouchCount() { return Input::touchCount(); }

engine::Touch GameInput::GetTouch(int n) { return Input::GetTouch(n); }

// One touch over the UI blocks the whole search, even if another touch began elsewhere. A negative
// start counts as 0.
int GameInput::FindDown(int start, bool check) {
    if (check && IsPointerOverUI(-1)) return -1;
    for (int i = std::max(start, 0); i < Input::touchCount(); ++i) {
        if (Input::GetTouch(i).phase == TouchPhase::Began) return i;
    }
    return -1;
}

// Skips a touch that began this frame, unlike IsButton, which accepts it.
int GameInput::FindButton(int start, bool check) {
    if (check && IsPointerOverUI(-1)) return -1;
    for (int i = std::max(start, 0); i < Input::touchCount(); ++i) {
        if (IsHeldPhase(Input::GetTouch(i))) return i;
    }
    return -1;
}

// The UI flag and the press window hold for all touches alike, so both are settled before the
// loop.
int GameInput::FindUp(int start, std::int64_t shortPressTime, std::int64_t longPressTime, bool check) {
    if (check && Instance()->cachedOverUI()) return -1;
    if (!InPressWindow(shortPressTime, longPressTime)) return -1;
    for (int i = std::max(start, 0); i < Input::touchCount(); ++i) {
        if (IsUpPhase(Input::GetTouch(i))) return i;
    }
    return -1;
}

// Returns a copy, which later frames do not change.
std::vector<Vector2> GameInput::GetPositionHistory() {
    const GameInput* self = Instance();
    return {self->tracePositionQueue_.begin(), self->tracePositionQueue_.end()};
}

std::vector<Vector3> GameInput::GetWorldPositionHistory(float z) {
    std::vector<Vector3> points;
    engine::Camera* camera = CameraUtil::GetMainCamera();
    if (camera == nullptr) return points;
    for (const Vector2& p : Instance()->tracePositionQueue_) points.push_back(camera->ScreenToWorldPoint({p.x, p.y, z}));
    return points;
}

Vector2 GameInput::GetTraceVector(int fromFirst, int fromLast) { return Instance()->TraceVector(fromFirst, fromLast); }

Vector2 GameInput::TraceVector(int fromFirst, int fromLast) const {
    const std::deque<Vector2>& trace = tracePositionQueue_;
    // Besides giving zero, this keeps last from being -1, which would hand clamp a reversed range.
    if (trace.empty()) return Vector2::zero();
    const int last = static_cast<int>(trace.size()) - 1;
    int early = std::clamp(fromFirst, 0, last);
    int late = std::clamp(last - fromLast, 0, last);
    // Large offsets can cross. With 5 points, fromFirst 4 and fromLast 3 give early 4 and late 1;
    // swapped, the result is point 4 minus point 1, so the vector still runs forward in time.
    if (late < early) std::swap(early, late);
    return trace[static_cast<std::size_t>(late)] - trace[static_cast<std::size_t>(early)];
}

Vector3 GameInput::GetFlickVector() { return Instance()->flickVector_; }
Arrow GameInput::GetFlickDirection() { return Instance()->flickDirection_; }
Vector2 GameInput::lastFlickVector() { return Instance()->lastFlickVector_; }
Arrow GameInput::lastFlickDirection() { return Instance()->lastFlickDirection_; }
Vector2 GameInput::lastSuccessFlickVector() { return Instance()->lastSuccessFlickVector_; }
Arrow GameInput::lastSuccessFlickDirection() { return Instance()->lastSuccessFlickDirection_; }

// The last successful flick is kept; only the result of the last release is reset.
void GameInput::ClearLastFlick() {
    GameInput* self = Instance();
    self->lastFlickVector_ = Vector2::zero();
    self->lastFlickDirection_ = Arrow::Empty;
}

// On a screen 1080 pixels wide this is 54 pixels.
float GameInput::GetFlickDistance() { return static_cast<float>(engine::RenderDevice::screenWidth()) / 20.0f; }

bool GameInput::IsPinching() { return Instance()->isPinching_; }
float GameInput::GetPinchMagnitude() { return Instance()->pinchMagnitude_; }
float GameInput::GetLastPinchMagnitude() { return Instance()->lastPinchMagnitude_; }
float GameInput::GetDeltaPinchMagnitude() { return Instance()->deltaPinchMagnitude_; }
Vector2 GameInput::lastDownPos() { return Instance()->lastDownPos_; }

// The two queues grow and shrink together, so equal indexes belong to the same sample. Beyond 20
// samples the oldest goes, and a longer press keeps only its most recent stretch.
void GameInput::AddTrace(Vector2 position, float deltaTime) {
    tracePositionQueue_.push_back(position);
    traceTimeQueue_.push_back(deltaTime);
    while (static_cast<int>(tracePositionQueue_.size()) > TraceQueryCount) {
        tracePositionQueue_.pop_front();
        traceTimeQueue_.pop_front();
    }
}

// The three searches are independent rather than exclusive, because different touches can be in
// different phases in one frame. Each takes the first match in list order, so a frame can add up
// to three samples.
void GameInput::UpdateHistory(const std::vector<engine::Touch>& touches) {
    const float delta = engine::Time::deltaTime();
    const auto first = [&touches](auto&& phaseTest) {
        return std::find_if(touches.begin(), touches.end(), phaseTest);
    };
    if (const auto down = first([](const engine::Touch& t) { return t.phase == TouchPhase::Began; }); down != touches.end()) {
        // A new touch restarts the trace and the press clock. This must precede the other two
        // blocks, or their samples from this frame would be wiped.
        tracePositionQueue_.clear();
        traceTimeQueue_.clear();
        lastDownTime_ = NowMillis();
        AddTrace(down->position, delta);
    }
    if (const auto held = first(&GameInput::IsHeldPhase); held != touches.end()) {
        lastButtonTime_ = NowMillis();
        AddTrace(held->position, delta);
    }
    if (const auto up = first(&GameInput::IsUpPhase); up != touches.end()) {
        lastButtonTime_ = NowMillis();
        AddTrace(up->position, delta);
    }
}

void GameInput::UpdateFlick() {
    // Cleared every frame, so a flick can be read only until the next Update.
    flickVector_ = Vector3::zero();
    flickDirection_ = Arrow::Empty;
    // A release that began over the UI by the stored flag also returns here, leaving the last
    // flick values as they were.
    if (FindUp(0, 0, 0, true) < 0) return;
    // A long press that ends is no flick, whatever it swept.
    const Vector2 swipe = TraceVector(0, 0);
    // The time limit is strict, unlike that of a short release. At a width of 1000 pixels, a swipe
    // of (30, 40) is 50 long and just passes at 499 ms, but not at 500. The swipe spans the kept
    // samples only.
    if (PressMillis() < ShortPressMillis && swipe.magnitude() >= GetFlickDistance() && !overUI_) {
        flickVector_ = Vector3(swipe);
        flickDirection_ = Util::GetVectorArrowDirection(flickVector_, FlickAngle);
        lastFlickVector_ = lastSuccessFlickVector_ = swipe;
        lastFlickDirection_ = lastSuccessFlickDirection_ = flickDirection_;
        return;
    }
    lastFlickVector_ = Vector2::zero();
    // Unknown marks a release that was no flick, while Empty means no release since the start or
    // since ClearLastFlick.
    lastFlickDirection_ = Arrow::Unknown;
}

// Measures only the first two touches in the list; further fingers have no effect.
void GameInput::UpdatePinch(const std::vector<engine::Touch>& touches) {
    if (touches.size() < 2) {
        isPinching_ = false;
        // lastPinchMagnitude_ is left alone, so the final value can still be read after the
        // fingers lift.
        pinchMagnitude_ = 0.0f;
        return;
    }
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    const float distance = Vector2::Distance(a.position, b.position);
    // The distance at this moment is the reference, so the magnitude is 0 in the starting frame.
    if (b.phase == TouchPhase::Began) {
        isPinching_ = true;
        distOnPinchStart_ = distance;
    }
    if (!isPinching_) return;
    // Positive when the fingers spread: a start at 200 and a distance of 260 now give 60.
    pinchMagnitude_ = lastPinchMagnitude_ = distance - distOnPinchStart_;
    // Subtracting each touch's movement restores its previous position. If the fingers were 250
    // apart before and are 260 now, the change is 10.
    deltaPinchMagnitude_ =
        distance - Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
}

void GameInput::Update() {
    const std::vector<engine::Touch>& touches = Input::touches();
    if (FindDown(0, false) >= 0) lastDownPos_ = GetPos(0);
    UpdateHistory(touches);
    UpdateFlick();
    UpdatePinch(touches);
}

// Stored after Update, so during the next Update the flag still tells where the finger was before
// it lifted. With no touch it becomes false.
void GameInput::LateUpdate() { overUI_ = IsPointerOverUI(0); }

}  // namespace LocalApplication
