#pragma once
// Turns SDL's events into the next RawInput frame and into the app-level
// signals the driver acts on (quit, background, size, low memory).
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/platform/RawInput.h"

namespace engine {

class Display;

class EventPump {
public:
    struct Signals {
        bool quit = false;
        std::optional<bool> paused;  // set when the app went to or came from the background
        bool resized = false;
    };

    explicit EventPump(Display& display) : display_(display) {}

    // Drains SDL's queue. The pointer, key and wheel events land in the
    // frame that TakeFrame hands out next.
    Signals Pump();
    // Handles one event; Pump calls it for each.
    void Handle(const SDL_Event& event, Signals* signals);
    // The input gathered since the last call, with the pointers still down.
    RawInput::Frame TakeFrame();

    // In the background: the window is minimised or hidden. Losing the focus
    // to another window is not, as the player still sees the game and may
    // come straight back to it.
    bool IsPaused() const { return minimised_ || hidden_; }

private:
    void PointerDown(int finger, float x, float y);
    void PointerMove(int finger, float x, float y);
    void PointerUp(int finger, float x, float y);
    int FreeFinger() const;
    void HandleWindow(const SDL_WindowEvent& event, Signals* signals);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleWheel(const SDL_MouseWheelEvent& event);

    Display& display_;
    RawInput::Frame frame_;
    std::map<int, RawInput::Pointer> down_;      // by finger
    std::map<SDL_FingerID, int> touchFingers_;  // SDL finger -> our number
    bool minimised_ = false;
    bool hidden_ = false;
};

}  // namespace engine
