/*
 * Turns raw input into touches, a mouse, keys and text, kept in one shared state that the queries
 * read. Refresh advances that state once per frame, called by the input phase listener or by the
 * first query, whichever comes earlier. The mouse is finger 0, so no button but 0 ever reports,
 * and the named buttons know Cancel alone, read from Escape.
 */
#include "engine/input/Input.h"

#include <cstdint>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/TouchTracker.h"
#include "engine/platform/RawInput.h"

namespace engine {
namespace {

constexpr std::string_view kCancelButton = "Cancel";

struct State {
    TouchTracker touches;
    KeyboardState keys;
    std::string text;
    Vector2 mouse;            // finger 0's or the wheel's last position
    Vector2 scroll;
    std::int64_t frame = -1;  // frame whose input is in force
    bool hooked = false;
};

State& S() {
    static State state;
    return state;
}

const Touch* Finger0() {
    for (const Touch& t : S().touches.touches()) {
        if (t.fingerId == 0) return &t;
    }
    return nullptr;
}

bool IsCancel(std::string_view name) { return name == kCancelButton; }

}  // namespace

// Adds the listener once and notices when it was lost. If frame 10 was the last one read and frame
// 11 is already past its input phase, the listener did not run and is added again.
void Input::Install() {
    State& s = S();
    const std::int64_t frame = Time::frameCount();
    // World::Reset drops phase listeners and restarts the frame count; a
    // frame that ran its input phase without us also means the hook is gone.
    const bool pastInput = World::InFrame() && World::CurrentPhase() > FramePhase::Input;
    // The old listener is gone then: its id must not be removed, it may
    // name a listener added since.
    if (s.hooked && (frame < s.frame || (frame > s.frame && pastInput))) s.hooked = false;
    // Comes after the test above, because Reset sets s.frame to -1 and would hide that the count
    // went back.
    if (frame < s.frame) Reset();
    if (s.hooked) return;
    s.hooked = true;
    PlayerLoop::Add(FramePhase::Input, [] { Refresh(); });
}

// Leaves hooked alone, since the listener stays registered. With frame at -1 the next query reads
// the current raw input again.
void Input::Reset() {
    State& s = S();
    s.touches.Clear();
    s.keys.Clear();
    s.text.clear();
    s.mouse = Vector2::zero();
    s.scroll = Vector2::zero();
    s.frame = -1;
}

void Input::Refresh() {
    // Must run before s.frame is brought up to date, as it compares the two.
    Install();
    State& s = S();
    const std::int64_t frame = Time::frameCount();
    if (frame == s.frame) return;
    s.frame = frame;
    const RawInput::Frame& raw = RawInput::Current();
    s.touches.Advance(raw, Time::unscaledDeltaTime());
    s.scroll = Vector2(raw.wheel.x, raw.wheel.y);
    // A finger wins over the wheel; with neither, the mouse stays where it last was.
    if (const Touch* t = Finger0()) {
        s.mouse = t->position;
    } else if (s.scroll.sqrMagnitude() > 0.0f) {
        s.mouse = Vector2(raw.wheel.pointerX, raw.wheel.pointerY);
    }
    s.keys.Advance(raw);
    s.text.clear();
    for (const std::string& piece : raw.text) s.text += piece;
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = touches();
    // An index out of range yields a default Touch.
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    Refresh();
    return S().touches.touches();
}

bool Input::GetMouseButton(int button) {
    Refresh();
    const Touch* t = Finger0();
    // In the frame a touch ends this is already false while GetMouseButtonUp is true; in its first
    // frame both this and GetMouseButtonDown are true.
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    Refresh();
    const Touch* t = Finger0();
    return button == 0 && t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    Refresh();
    const Touch* t = Finger0();
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() {
    Refresh();
    return Vector3(S().mouse);
}

Vector2 Input::mouseScrollDelta() {
    Refresh();
    return S().scroll;
}

bool Input::GetKey(KeyCode key) {
    Refresh();
    return S().keys.GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    Refresh();
    return S().keys.GetKeyDown(key);
}

bool Input::TakeKeyDown(KeyCode key) {
    Refresh();
    // Read before UseKeyDown, so the caller learns of the press as it stood until then.
    const bool down = S().keys.GetKeyDown(key);
    S().keys.UseKeyDown(key);
    return down;
}

bool Input::GetKeyUp(KeyCode key) {
    Refresh();
    return S().keys.GetKeyUp(key);
}

bool Input::GetButton(std::string_view name) { return IsCancel(name) && GetKey(KeyCode::Escape); }
bool Input::GetButtonDown(std::string_view name) { return IsCancel(name) && GetKeyDown(KeyCode::Escape); }
bool Input::GetButtonUp(std::string_view name) { return IsCancel(name) && GetKeyUp(KeyCode::Escape); }

const std::string& Input::inputString() {
    Refresh();
    return S().text;
}

}  // namespace engine
