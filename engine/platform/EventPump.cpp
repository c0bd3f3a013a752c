/*
 * Drains the SDL queue, gathering input in frame_ until TakeFrame hands it out and reporting quit,
 * size and background changes through Signals. Mouse and touch share one path: each becomes a
 * finger number with a lower-left position and goes through PointerDown, PointerMove and
 * PointerUp, which keep down_ in step with the events they queue. Pump has to run before TakeFrame
 * for a frame to hold the newest input.
 */
#include "engine/platform/EventPump.h"

#include <optional>

#include "engine/device/LowMemory.h"
#include "engine/platform/Display.h"
#include "engine/platform/KeyNames.h"

namespace engine {
namespace {

constexpr int MouseFinger = 0;

}  // namespace

EventPump::Signals EventPump::Pump() {
    Signals signals;
    // The states before and after the whole drain are compared, so a window minimised and restored
    // within one call gives no paused signal.
    const bool wasPaused = IsPaused();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, &signals);
    if (IsPaused() != wasPaused) signals.paused = IsPaused();
    return signals;
}

void EventPump::Handle(const SDL_Event& event, Signals* signals) {
    switch (event.type) {
        case SDL_QUIT: signals->quit = true; break;
        case SDL_APP_LOWMEMORY: LowMemory::Raise(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window, signals); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_TEXTINPUT: frame_.text.emplace_back(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        // SDL lays out which at the same place in button and motion events, so the one test below
        // serves both.
        case SDL_MOUSEMOTION: {
            // Touches also arrive as mouse events; they are taken as touches.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            float x = 0, y = 0;
            const bool motion = event.type == SDL_MOUSEMOTION;
            display_.WindowToScreen(static_cast<float>(motion ? event.motion.x : event.button.x),
                                      static_cast<float>(motion ? event.motion.y : event.button.y), &x, &y);
            // Motion is passed on whatever buttons are held; PointerMove drops it unless finger 0
            // is down.
            if (motion) PointerMove(MouseFinger, x, y);
            else if (event.button.button != SDL_BUTTON_LEFT) break;
            else if (event.type == SDL_MOUSEBUTTONDOWN) PointerDown(MouseFinger, x, y);
            else PointerUp(MouseFinger, x, y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            float x = 0, y = 0;
            display_.TouchToScreen(event.tfinger.x, event.tfinger.y, &x, &y);
            const auto known = touchFingers_.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                if (known != touchFingers_.end()) break;
                // The number counts as taken only once PointerDown has stored it in down_.
                const int finger = FreeFinger();
                touchFingers_[event.tfinger.fingerId] = finger;
                PointerDown(finger, x, y);
            } else if (known != touchFingers_.end()) {
                const int finger = known->second;
                if (event.type == SDL_FINGERMOTION) {
                    PointerMove(finger, x, y);
                } else {
                    // The number was copied out above because erasing invalidates known.
                    touchFingers_.erase(known);
                    PointerUp(finger, x, y);
                }
            }
            break;
        }
        default: break;
    }
}

void EventPump::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const bool repeat = down && event.repeat != 0;
    // Repeats are left out, so holding Escape counts as one back press.
    if (down && !repeat && event.keysym.sym == SDLK_ESCAPE) frame_.backPressed = true;
    const std::optional<RawInput::Key> key = KeyOfCode(event.keysym.sym);
    if (!key) return;
    frame_.keys.push_back({down ? RawInput::KeyEventType::Down : RawInput::KeyEventType::Up, *key, repeat});
}

void EventPump::HandleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // Some systems report the wheel reversed ("natural" scrolling).
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // Turns add up over the frame while the position is overwritten: flipped events of 1 and 0.5
    // give -1.5 at the place of the second.
    frame_.wheel.x += sign * event.preciseX;
    frame_.wheel.y += sign * event.preciseY;
    display_.WindowToScreen(static_cast<float>(event.mouseX), static_cast<float>(event.mouseY), &frame_.wheel.pointerX,
                            &frame_.wheel.pointerY);
}

void EventPump::HandleWindow(const SDL_WindowEvent& event, Signals* signals) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: signals->quit = true; break;
        // Minimised and hidden are tracked apart, so restoring a window that is still hidden
        // leaves IsPaused true.
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        // Some window managers show a restored window without saying it was
        // restored; a shown window is in front of the player either way.
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (display_.UpdateSize()) signals->resized = true;
            break;
        default: break;
    }
}

// Takes the lowest number not held: with 0 and 2 down it gives 1. A pressed mouse holds 0 in the
// same map, so a touch then starts at 1.
int EventPump::FreeFinger() const {
    int finger = 0;
    while (down_.contains(finger)) ++finger;
    return finger;
}

void EventPump::PointerDown(int finger, float x, float y) {
    if (down_.contains(finger)) return;  // a second press without a release
    down_[finger] = {finger, x, y};
    frame_.events.push_back({RawInput::PointerEventType::Down, finger, x, y});
}

void EventPump::PointerMove(int finger, float x, float y) {
    const auto it = down_.find(finger);
    if (it == down_.end()) return;  // hovering is no touch
    // The stored position follows each move, as TakeFrame reports held pointers from down_.
    it->second.x = x;
    it->second.y = y;
    frame_.events.push_back({RawInput::PointerEventType::Move, finger, x, y});
}

void EventPump::PointerUp(int finger, float x, float y) {
    // A release without a recorded press is dropped, so an Up event never comes without its Down.
    if (down_.erase(finger) == 0) return;
    frame_.events.push_back({RawInput::PointerEventType::Up, finger, x, y});
}

RawInput::Frame EventPump::TakeFrame() {
    RawInput::Frame frame = std::move(frame_);
    // Moving leaves the plain fields as they were; without this reset backPressed and the wheel
    // sums would carry over into the next frame.
    frame_ = RawInput::Frame();
    // down_ is not cleared, so a held finger is listed in each frame until its release. One
    // pressed and released between two calls shows up only in events.
    for (const auto& [finger, pointer] : down_) frame.pointers.push_back(pointer);
    frame.screenWidth = display_.Width();
    frame.screenHeight = display_.Height();
    return frame;
}

}  // namespace engine
