#pragma once
// A texture with CPU pixels. Pixel (0, 0) is the lower-left corner and
// pixel arrays run row by row from the bottom row up. Changes reach the
// screen after Apply.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat : std::uint8_t {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
};

class Texture2D : public Texture {
public:
    // Sizes below 1 are taken as 1. New pixels are transparent black
    // (opaque black for RGB24, which has no alpha).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }

    // Out-of-range coordinates are clamped (wrap mode clamp) or wrapped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Arrays of the wrong length are ignored.
    void SetPixels(std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    // Block forms: x, y, w, h must lie inside the texture, else nothing.
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);
    // Direct read access to the pixel store.
    const std::vector<Color32>& pixels() const { return pixels_; }

    // Makes the pixels the ones drawn from the next frame on.
    void Apply();
    // Only the rows [yMin, yMax) changed since the last upload.
    void ApplyRows(int yMin, int yMax);

    // New size, content cleared; the texture object stays the same.
    void Reinitialize(int width, int height);
    // Point-sampling resize in place: new pixel (x, y) takes old pixel
    // (floor(x * w / w'), floor(y * h / h')). Applied. Sizes below 1 are
    // ignored (false).
    bool Resize(int width, int height);

    // Decodes PNG or JPEG bytes into this texture (its size becomes the
    // picture's) and applies. Bytes that do not decode within ImageDecoder's
    // limits leave the texture as it was and give false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // PNG of the pixels (RGB24 without alpha); empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies a block of the current render target (RenderDevice) into the
    // pixels at (destX, destY); parts outside either side are skipped.
    // Not applied, as the familiar API does.
    void ReadPixels(const Rect& source, int destX, int destY);

    // A shared 4 x 4 opaque white texture.
    static const std::shared_ptr<Texture2D>& whiteTexture();

    SDL_Texture* NativeTexture() const override;

    // Number of pixel uploads to SDL made so far (all textures).
    static std::uint64_t uploadCount();

    // The native copy is only a cache of the pixels: dropping it costs one
    // upload at the next draw. Drops it for every texture that no draw has
    // used since frame sinceFrame (Time::frameCount) and returns how many
    // went. Main thread, between or inside frames.
    static std::size_t ReleaseNativeCopiesUnusedSince(std::int64_t sinceFrame);
    bool hasNativeCopy() const { return cachedNative() != nullptr; }
    // Frame of the last draw that asked for the native copy; -1 before any.
    std::int64_t lastDrawnFrame() const { return lastDrawnFrame_; }

private:
    int Index(int x, int y) const;
    Color32 Normalise(Color32 c) const;

    TextureFormat format_;
    std::vector<Color32> pixels_;
    // Rows waiting for upload: [dirtyMin_, dirtyMax_); full when the SDL
    // texture has to be made anew.
    mutable int dirtyMin_ = 0;
    mutable int dirtyMax_ = 0;
    mutable bool needsFullUpload_ = true;
    mutable std::int64_t lastDrawnFrame_ = -1;
};

}  // namespace engine
