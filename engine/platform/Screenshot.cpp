/*
 * Copies the renderer's output into a surface, then converts, encodes and writes it as a PNG file.
 * A null result from Capture can go straight to WritePng, which reports it with SDL's last error.
 */
#include "engine/platform/Screenshot.h"

#include <fstream>
#include <span>
#include <vector>

#include "engine/render/PngEncoder.h"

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
    // RGBA32 names the byte order R, G, B, A that PNG rows use.
    Surface rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (rgba == nullptr) {
        *error = std::string("cannot convert the frame: ") + SDL_GetError();
        return false;
    }
    // The span covers whole rows with any padding; pitch can exceed w * 4, so Encode gets the
    // pitch as well.
    const std::span<const std::uint8_t> rows(static_cast<const std::uint8_t*>(rgba->pixels),
                                             static_cast<std::size_t>(rgba->pitch) * rgba->h);
    const std::vector<std::uint8_t> png = PngEncoder::Encode(rgba->w, rgba->h, 4, rows, rgba->pitch);
    if (png.empty()) {
        *error = "cannot encode the frame as PNG";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so the test below also catches errors that surface
    // only with the last write.
    out.close();
    if (!out) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace engine
