#pragma once
// Reads the renderer's current picture back and writes it as a PNG.
#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class Screenshot {
public:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // The frame drawn so far; call before presenting it. Null on failure.
    static Surface Capture(SDL_Renderer* renderer);
    // False with error set when the file cannot be written.
    static bool WritePng(SDL_Surface* picture, const std::string& file, std::string* error);
};

}  // namespace engine
