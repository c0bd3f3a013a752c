#pragma once
// Where frames are drawn: a resizable SDL window with its renderer, or, when
// headless, SDL's software renderer drawing onto a plain surface.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/ScreenOrientation.h"

namespace engine {

class Display {
public:
    // Both need SDL's video subsystem; null with error set on failure.
    static std::unique_ptr<Display> OpenWindow(int width, int height, const char* title, std::string* error);
    static std::unique_ptr<Display> OpenHeadless(int width, int height, std::string* error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    bool IsHeadless() const { return window_ == nullptr; }
    std::uint32_t WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    // The drawable size in pixels, which can differ from the window's size
    // in screen coordinates on high-density screens.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Reads the sizes again after the window changed size; true when the
    // drawable size changed.
    bool UpdateSize();
    // SDL window coordinates (top-left origin) to the engine's screen
    // pixels (lower-left origin, y upwards).
    void WindowToScreen(float windowX, float windowY, float* x, float* y) const;
    // SDL's normalised touch coordinates to screen pixels.
    void TouchToScreen(float touchX, float touchY, float* x, float* y) const;

    // Turns a window to the orientation by swapping its sides when it is
    // not already wider (landscape) or taller (portrait) than the other
    // way. The new size arrives as a window event, like a resize by hand.
    // A headless display keeps its size.
    void SetOrientation(ScreenOrientation orientation);

    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void Present();

private:
    Display() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace engine
