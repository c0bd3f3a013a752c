/*
 * Holds the pixels on the CPU and copies them to SDL only when a draw asks for them. Writers
 * change pixels_ alone; Apply and ApplyRows widen a pending row range, and NativeTexture uploads
 * that range, or everything when the SDL texture is new, then clears it. Functions that change the
 * size drop the SDL texture first, because its size is fixed. Live textures are also kept in a
 * locked set, through which SDL copies that have not been drawn for a while can be released and
 * later rebuilt from the pixels.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "engine/core/Time.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

std::uint64_t g_uploads = 0;

// C++ remainders keep the sign of v, so -1 with size 4 gives -1 and is moved to 3. Modes other
// than Repeat clamp to the edge.
int Wrap(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(v, 0, size - 1);
}

// Every live texture, for dropping native copies. Bundles decode textures on
// worker threads, so the set has a lock.
struct LiveTextures {
    std::mutex mutex;
    std::unordered_set<Texture2D*> all;
};

// Never destroyed: textures held by statics of other files go at exit,
// after any static of this one.
LiveTextures& Live() {
    static LiveTextures* live = new LiveTextures;
    return *live;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool /*mipChain*/)
    : Texture(std::max(1, width), std::max(1, height)), format_(format) {
    // Uses this->width() because the parameter of the same name may be below 1, while the stored
    // size may not.
    pixels_.assign(static_cast<std::size_t>(this->width()) * this->height(), Normalise(Color32(0, 0, 0, 0)));
    std::lock_guard lock(Live().mutex);
    Live().all.insert(this);
}

Texture2D::~Texture2D() {
    {
        std::lock_guard lock(Live().mutex);
        // Leaves the set before anything is torn down, so a release pass on the set cannot reach a
        // texture that is being destroyed.
        Live().all.erase(this);
    }
    ReleaseNative();
}

// Channels the format lacks are held at 255, so an Alpha8 texture reads as white with varying
// alpha. Code that writes pixels_ passes its values through here, or copies ones that already went
// through.
Color32 Texture2D::Normalise(Color32 c) const {
    if (format_ == TextureFormat::RGB24) c.a = 255;
    if (format_ == TextureFormat::Alpha8) c.r = c.g = c.b = 255;
    return c;
}

int Texture2D::Index(int x, int y) const {
    return Wrap(y, height(), wrapMode()) * width() + Wrap(x, width(), wrapMode());
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[static_cast<std::size_t>(Index(x, y))]; }

void Texture2D::SetPixel(int x, int y, Color color) {
    // Unlike GetPixel, a write outside the texture is dropped, not wrapped.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_[static_cast<std::size_t>(y * width() + x)] = Normalise(color);
}

std::vector<Color> Texture2D::GetPixels() const { return {pixels_.begin(), pixels_.end()}; }

std::vector<Color32> Texture2D::GetPixels32() const { return pixels_; }

void Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != pixels_.size()) return;
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Normalise(colors[i]);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != pixels_.size()) return;
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Normalise(colors[i]);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
        y + blockHeight > height() || colors.size() != static_cast<std::size_t>(blockWidth) * blockHeight) {
        return;
    }
    for (int row = 0; row < blockHeight; ++row) {
        for (int col = 0; col < blockWidth; ++col) {
            pixels_[static_cast<std::size_t>((y + row) * width() + x + col)] =
                Normalise(colors[static_cast<std::size_t>(row * blockWidth + col)]);
        }
    }
}

void Texture2D::Apply() { ApplyRows(0, height()); }

void Texture2D::ApplyRows(int yMin, int yMax) {
    yMin = std::clamp(yMin, 0, height());
    yMax = std::clamp(yMax, 0, height());
    if (yMin >= yMax) return;
    // An empty range is replaced, not merged: its bounds are 0, and taking the minimum would
    // stretch each upload down to row 0. Two pending ranges become one that covers both, so [2, 4)
    // and [10, 12) give [2, 12).
    if (dirtyMin_ >= dirtyMax_) {
        dirtyMin_ = yMin;
        dirtyMax_ = yMax;
    } else {
        dirtyMin_ = std::min(dirtyMin_, yMin);
        dirtyMax_ = std::max(dirtyMax_, yMax);
    }
}

void Texture2D::Reinitialize(int width, int height) {
    ReleaseNative();
    SetSize(std::max(1, width), std::max(1, height));
    pixels_.assign(static_cast<std::size_t>(this->width()) * this->height(), Normalise(Color32(0, 0, 0, 0)));
    // The cleared pixels reach the screen at the next draw even without Apply.
    needsFullUpload_ = true;
}

bool Texture2D::Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return false;
    const int w = width(), h = height();
    std::vector<Color32> out(static_cast<std::size_t>(newWidth) * newHeight);
    for (int y = 0; y < newHeight; ++y) {
        // The product is taken in 64 bits so that large sizes do not overflow. Going from 4 rows
        // to 2, rows 0 and 1 read old rows 0 and 2; sy stays below h because y is below newHeight.
        const int sy = static_cast<int>(static_cast<long long>(y) * h / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * w / newWidth);
            out[static_cast<std::size_t>(y) * newWidth + x] = pixels_[static_cast<std::size_t>(sy) * w + sx];
        }
    }
    if (newWidth != w || newHeight != h) {
        ReleaseNative();
        SetSize(newWidth, newHeight);
        needsFullUpload_ = true;
    }
    pixels_ = std::move(out);
    // Has to follow SetSize, since Apply marks rows up to the current height.
    Apply();
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    auto image = ImageDecoder::Decode(bytes);
    if (!image) return false;
    for (Color32& pixel : image->pixels) pixel = Normalise(pixel);
    // A picture of the same size keeps the SDL texture and only refreshes its contents. The format
    // is not changed by the picture.
    if (image->width != width() || image->height != height()) {
        ReleaseNative();
        SetSize(image->width, image->height);
        needsFullUpload_ = true;
    }
    pixels_ = std::move(image->pixels);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    const int w = width(), h = height();
    // Alpha8 is written with four channels, its colour being white.
    const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * channels);
    auto* dst = rows.data();
    // PNG rows run top first; ours start at the bottom.
    for (int row = h - 1; row >= 0; --row) {
        const Color32* src = pixels_.data() + static_cast<std::ptrdiff_t>(row) * w;
        for (int x = 0; x < w; ++x) {
            *dst++ = src[x].r;
            *dst++ = src[x].g;
            *dst++ = src[x].b;
            if (channels == 4) *dst++ = src[x].a;
        }
    }
    return PngEncoder::Encode(w, h, channels, rows, w * channels);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const int sx = static_cast<int>(std::lround(source.x));
    const int sy = static_cast<int>(std::lround(source.y));
    const int tw = RenderDevice::targetWidth(), th = RenderDevice::targetHeight();
    // Clip the block to the target and to this texture.
    int x0 = std::max({sx, 0, sx + (0 - destX)});
    int y0 = std::max({sy, 0, sy + (0 - destY)});
    // The last term is the source column that would land just past the right edge. With sx 10,
    // destX 60 and a width of 64 it is 14, so columns 10 to 13 go to 60 to 63.
    int x1 = std::min({sx + static_cast<int>(std::lround(source.width)), tw, sx + (width() - destX)});
    int y1 = std::min({sy + static_cast<int>(std::lround(source.height)), th, sy + (height() - destY)});
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<Color32> block;
    if (!RenderDevice::ReadPixels(x0, y0, x1 - x0, y1 - y0, block)) return;
    const int bw = x1 - x0;
    for (int row = 0; row < y1 - y0; ++row) {
        for (int col = 0; col < bw; ++col) {
            // Adds back what clipping cut off on the left: with sx -3 and destX 2, x0 is 0 and the
            // first column lands on 5.
            const int tx = destX + (x0 - sx) + col;
            const int ty = destY + (y0 - sy) + row;
            pixels_[static_cast<std::size_t>(ty) * width() + tx] =
                Normalise(block[static_cast<std::size_t>(row) * bw + col]);
        }
    }
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    // Built on the first call and shared from then on, so writing to it would show wherever it is
    // drawn.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        std::vector<Color32> px(16, Color32(255, 255, 255, 255));
        t->SetPixels32(px);
        t->Apply();
        t->SetName("white");
        return t;
    }();
    return white;
}

SDL_Texture* Texture2D::NativeTexture() const {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return nullptr;
    // Recorded on each request, even if nothing needs uploading, because the release pass goes by
    // this frame number.
    lastDrawnFrame_ = Time::frameCount();
    SDL_Texture* native = cachedNative();
    if (!native) {
        native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(), height());
        if (!native) return nullptr;
        SetCachedNative(native);
        // A new SDL texture has no defined contents, so the dirty rows alone would not do. This
        // also covers a replaced renderer, for which cachedNative gives null.
        needsFullUpload_ = true;
    }
    int yMin = dirtyMin_, yMax = dirtyMax_;
    if (needsFullUpload_) {
        yMin = 0;
        yMax = height();
    }
    if (yMin < yMax) {
        // SDL rows are top-down: texture row y lands on SDL row h-1-y.
        const int w = width(), h = height();
        std::vector<Color32> rows(static_cast<std::size_t>(w) * (yMax - yMin));
        for (int y = yMin; y < yMax; ++y) {
            std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        rows.begin() + static_cast<std::ptrdiff_t>(yMax - 1 - y) * w);
        }
        // With h 10 and rows [2, 5) pending, the block starts at SDL row 5, and texture row 4 is
        // the first row in the buffer.
        SDL_Rect r{0, h - yMax, w, yMax - yMin};
        SDL_UpdateTexture(native, &r, rows.data(), w * 4);
        ++g_uploads;
    }
    needsFullUpload_ = false;
    dirtyMin_ = dirtyMax_ = 0;
    return native;
}

std::uint64_t Texture2D::uploadCount() { return g_uploads; }

std::size_t Texture2D::ReleaseNativeCopiesUnusedSince(std::int64_t sinceFrame) {
    std::size_t released = 0;
    // Held for the whole walk, so textures made or destroyed on other threads wait and the
    // pointers stay valid. ReleaseNative does not take this lock itself.
    std::lock_guard lock(Live().mutex);
    for (Texture2D* texture : Live().all) {
        // With sinceFrame 100, a texture last drawn in frame 99 is released and one drawn in frame
        // 100 stays.
        if (texture->lastDrawnFrame_ >= sinceFrame || !texture->cachedNative()) continue;
        texture->ReleaseNative();
        texture->needsFullUpload_ = true;
        ++released;
    }
    return released;
}

}  // namespace engine
