/*
 * Owns the SDL renderer and what it draws to, a window or a surface in memory, and converts input
 * positions to screen pixels. Both ways of opening end in UpdateSize, which stores the sizes that
 * the conversions read, so it must run again after a resize. Screen y counts up from the bottom
 * row, while SDL counts down from the top.
 */
#include "engine/platform/Display.h"

#include "engine/platform/Screen.h"

namespace engine {

std::unique_ptr<Display> Display::OpenWindow(int width, int height, const char* title, std::string* error) {
    std::unique_ptr<Display> display(new Display());
    // With high DPI allowed the renderer may have more pixels than the window has units, which is
    // why both sizes are kept.
    display->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (display->window_ == nullptr) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
    // Machines without a GPU driver still get a picture.
    if (display->renderer_ == nullptr) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    if (display->renderer_ == nullptr) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    display->UpdateSize();
    Screen::AttachWindow(display.get());
    return display;
}

std::unique_ptr<Display> Display::OpenHeadless(int width, int height, std::string* error) {
    std::unique_ptr<Display> display(new Display());
    display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // If the surface failed the renderer stays null, so the one check below covers both failures.
    if (display->surface_ != nullptr) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    if (display->renderer_ == nullptr) {
        *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    display->UpdateSize();
    return display;
}

Display::~Display() {
    Screen::DetachWindow(this);
    // The renderer goes first, while the surface or window it draws to still exists.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool Display::UpdateSize() {
    const int oldWidth = width_, oldHeight = height_;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    if (window_ != nullptr) SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    else windowWidth_ = width_, windowHeight_ = height_;
    // Reports a change in pixel size only; a change in the window's units alone gives false.
    return width_ != oldWidth || height_ != oldHeight;
}

void Display::WindowToScreen(float windowX, float windowY, float* x, float* y) const {
    *x = windowWidth_ > 0 ? windowX * width_ / windowWidth_ : windowX;
    // In a 450x800 window with 900x1600 pixels, point (100, 50) gives x = 200 and down = 100, so y
    // = 1599 - 100 = 1499. A size of 0 skips the scaling to avoid dividing by it.
    const float down = windowHeight_ > 0 ? windowY * height_ / windowHeight_ : windowY;
    *y = static_cast<float>(height_ - 1) - down;
}

// Touch positions are fractions of the display, so the window size plays no part: at height 800,
// touchY 0.25 gives 799 - 200 = 599.
void Display::TouchToScreen(float touchX, float touchY, float* x, float* y) const {
    *x = touchX * static_cast<float>(width_);
    *y = static_cast<float>(height_ - 1) - touchY * static_cast<float>(height_);
}

void Display::SetOrientation(ScreenOrientation orientation) {
    if (window_ == nullptr) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool landscape = IsLandscape(orientation);
    // Swaps the sides only when the shape is wrong: 450x800 becomes 800x450 for landscape, and a
    // square window stays as it is.
    if (landscape ? width < height : width > height) SDL_SetWindowSize(window_, height, width);
}

void Display::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderClear(renderer_);
}

void Display::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
