#include "engine/platform/Screenshot.h"

#include <SDL_image.h>

namespace engine {

Screenshot::Surface Screenshot::Capture(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return nullptr;
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (picture == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0)
        return nullptr;
    return picture;
}

bool Screenshot::WritePng(SDL_Surface* picture, const std::string& file, std::string* error) {
    if (picture == nullptr) {
        *error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(picture, file.c_str()) != 0) {
        *error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
