/*
 * Makes, blends, crops, encodes and reads back textures, and sizes the widgets that show them.
 * Pixel work is done on Color32 arrays: a method takes the pixels, changes or copies them row by
 * row and hands an array back through SetPixels32. Apply then follows, except in DrawTexture,
 * where it is the caller's step after the last blend. Short overloads fill in defaults and pass on
 * to a fuller one. No state is kept between calls; the asynchronous screen read hooks into the
 * renderer with a handler that takes itself off after one drawing.
 */
#include "game/photo/TextureUtil.h"

#include <algorithm>

#include "engine/async/WaitUntil.h"
#include "engine/core/Rect.h"
#include "engine/device/AtomicFile.h"
#include "engine/render/AsyncGpuReadback.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTargetReadback.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UtilSize.h"

namespace LocalApplication {

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

std::shared_ptr<Texture2D> TextureUtil::Create(int width, int height, TextureFormat format) {
    // False asks for no mip maps. Clamping keeps filtering at one edge from mixing in pixels of
    // the opposite edge.
    auto texture = std::make_shared<Texture2D>(width, height, format, false);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

std::shared_ptr<Texture2D> TextureUtil::Create(TextureFormat format) { return Create(2, 2, format); }

std::shared_ptr<Texture2D> TextureUtil::LoadImage(std::span<const std::uint8_t> bytes, engine::FilterMode filterMode,
                                                  TextureFormat format) {
    auto texture = Create(format);
    texture->SetFilterMode(filterMode);
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<Texture2D> TextureUtil::LoadImage(std::span<const std::uint8_t> bytes, TextureFormat format) {
    return LoadImage(bytes, engine::FilterMode::Point, format);
}

void TextureUtil::DrawTexture(Texture2D* to, const Texture2D* from, int tsx, int tsy, int fsx, int fsy, int w,
                              int h) {
    // A zero width or height passes this test and ends at the empty-range return below.
    if (!to || !from || w < 0 || h < 0) return;
    // Offsets into the block that keep both sides inside their textures.
    const int i0 = std::max({0, -tsx, -fsx});
    // Example for the columns: tsx = -3, fsx = 0, w = 10, a target 5 wide and a source 10 wide
    // give i0 = 3 and i1 = min(10, 5 + 3, 10) = 8, so source columns 3 to 7 land on target columns
    // 0 to 4. Rows work the same way.
    const int j0 = std::max({0, -tsy, -fsy});
    const int i1 = std::min({w, to->width() - tsx, from->width() - fsx});
    const int j1 = std::min({h, to->height() - tsy, from->height() - fsy});
    // Also taken when the block lies wholly outside one of the textures; the target is then left
    // untouched.
    if (i0 >= i1 || j0 >= j1) return;
    // The target's pixels are copied and written back at the end, so drawing a texture onto itself
    // reads the pixels as they were before the call.
    std::vector<Color32> target = to->GetPixels32();
    const std::vector<Color32>& source = from->pixels();
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            // A negative tsx wraps in the unsigned sum, and adding i brings it back, since i is at
            // least -tsx here.
            Color32& t = target[static_cast<std::size_t>(tsy + j) * to->width() + tsx + i];
            const engine::Color s = source[static_cast<std::size_t>(fsy + j) * from->width() + fsx + i];
            // At source alpha 0 the target pixel stays, at 1 the source pixel replaces it.
            t = engine::Color::Lerp(t, s, s.a);
        }
    }
    // Without an Apply here, several draws can be stacked and then applied once.
    to->SetPixels32(target);
}

void TextureUtil::DrawTexture(Texture2D* to, const Texture2D* from, int tsx, int tsy, int fsx, int fsy) {
    // The size of from is read below, before the full overload could test it, so null has to be
    // caught here. A null target is left to that overload.
    if (!from) return;
    DrawTexture(to, from, tsx, tsy, fsx, fsy, from->width(), from->height());
}

void TextureUtil::DrawTexture(Texture2D* to, const Texture2D* from, int tsx, int tsy) {
    DrawTexture(to, from, tsx, tsy, 0, 0);
}

void TextureUtil::Fill(Texture2D* tex, engine::Color c) {
    if (!tex) return;
    const std::vector<Color32> pixels(static_cast<std::size_t>(tex->width()) * tex->height(), Color32(c));
    tex->SetPixels32(pixels);
    tex->Apply();
}

bool TextureUtil::SaveToPngFile(const Texture2D* tex, const std::filesystem::path& path) {
    if (!tex) return false;
    const std::vector<std::uint8_t> png = tex->EncodeToPNG();
    // An empty encoding counts as a failure, so it never replaces a file that is already there.
    if (png.empty()) return false;
    // The result of Write reads as true on an error, hence the negation.
    return !engine::AtomicFile::Write(path, png, engine::FileAccess::Private);
}

std::shared_ptr<engine::Sprite> TextureUtil::ToSprite(std::shared_ptr<Texture2D> tex, engine::Vector2 pivot,
                                                      float ppu) {
    if (!tex) return nullptr;
    // Measured before the next statement moves tex away.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    return engine::Sprite::Create(std::move(tex), whole, pivot, ppu);
}

std::shared_ptr<engine::Sprite> TextureUtil::ToSprite(std::shared_ptr<Texture2D> tex, float pivotX, float pivotY,
                                                      float ppu) {
    return ToSprite(std::move(tex), engine::Vector2(pivotX, pivotY), ppu);
}

std::shared_ptr<engine::Sprite> TextureUtil::ToSprite(std::shared_ptr<Texture2D> tex, float ppu) {
    return ToSprite(std::move(tex), engine::Vector2(0.5f, 0.5f), ppu);
}

std::shared_ptr<Texture2D> TextureUtil::Crop(const Texture2D* tex, int x, int y, int w, int h) {
    if (!tex) return nullptr;
    // For a 100 x 80 texture, x = 90, y = -5, w = 30, h = 20 give the origin (90, 0) and the size
    // 10 x 20: a negative origin moves to 0 without shortening the block. Because x0 is at most
    // width - 1, the upper bound for cw stays at 1 or more.
    const int x0 = std::clamp(x, 0, tex->width() - 1);
    const int y0 = std::clamp(y, 0, tex->height() - 1);
    const int cw = std::clamp(w, 1, tex->width() - x0);
    const int ch = std::clamp(h, 1, tex->height() - y0);
    return CropToTexture(tex->pixels(), tex->width(), tex->height(), x0, y0, cw, ch);
}

std::vector<Color32> TextureUtil::Crop(std::span<const Color32> pxls, int pxlsWidth, int pxlsHeight, int rx, int ry,
                                       int rw, int rh) {
    // A zero size passes: out is then empty and the span overload returns at once.
    if (rw < 0 || rh < 0) return {};
    std::vector<Color32> out(static_cast<std::size_t>(rw) * rh);
    Crop(pxls, pxlsWidth, pxlsHeight, out, rx, ry, rw, rh);
    return out;
}

void TextureUtil::Crop(std::span<const Color32> src, int srcW, int srcH, std::span<Color32> dst, int rx, int ry,
                       int rw, int rh) {
    if (rw <= 0 || rh <= 0) return;
    // A source shorter than its stated size reads as the rows it has.
    const int rows = srcW > 0 ? std::min<int>(srcH, static_cast<int>(src.size() / srcW)) : 0;
    // Here i is the row and j the column, the reverse of DrawTexture.
    for (int i = 0; i < rh; ++i) {
        for (int j = 0; j < rw; ++j) {
            const std::size_t d = static_cast<std::size_t>(i) * rw + j;
            // Leaves both loops: d grows by one each step, so once dst is full no later element
            // would fit.
            if (d >= dst.size()) return;
            const int sx = rx + j, sy = ry + i;
            // Rows are tested against the ones really present. With 250 colours, srcW = 100 and
            // srcH = 3, rows is 2, and the last 50 colours count as outside.
            const bool inside = sx >= 0 && sx < srcW && sy >= 0 && sy < rows;
            dst[d] = inside ? src[static_cast<std::size_t>(sy) * srcW + sx] : Color32(0, 0, 0, 0);
        }
    }
}

std::shared_ptr<Texture2D> TextureUtil::CropToTexture(std::span<const Color32> pxls, int aw, int ah, int sx, int sy,
                                                      int sw, int sh) {
    auto texture = Create(sw, sh, TextureFormat::ARGB32);
    // The block is measured by the texture itself and not by sw and sh, so the number of colours
    // matches the texture being filled.
    texture->SetPixels32(Crop(pxls, aw, ah, sx, sy, texture->width(), texture->height()));
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt, int width, int height,
                                                                 engine::FilterMode filterMode,
                                                                 TextureFormat format) {
    // The read-back helper takes a null target to mean the screen, as the asynchronous read below
    // uses it, so a null rt must stop here.
    if (!rt) return nullptr;
    return engine::RenderTargetReadback::ToNewTexture(rt, width, height, filterMode, format);
}

std::shared_ptr<Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt, int width, int height,
                                                                 TextureFormat format) {
    return RenderTextureToTexture2d(rt, width, height, engine::FilterMode::Point, format);
}

std::shared_ptr<Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                 engine::FilterMode filterMode,
                                                                 TextureFormat format) {
    if (!rt) return nullptr;
    return RenderTextureToTexture2d(rt, rt->width(), rt->height(), filterMode, format);
}

std::shared_ptr<Texture2D> TextureUtil::RenderTextureToTexture2d(engine::RenderTexture* rt, TextureFormat format) {
    return RenderTextureToTexture2d(rt, engine::FilterMode::Point, format);
}

// There are three ways to the picture: the device's asynchronous read-back, the blocking read of
// rt when the device has none or the request failed, and, without rt, a one-time handler on the
// frame-drawn event. Taking rt by value lets the coroutine keep the target alive while it is
// suspended.
engine::Task<std::shared_ptr<Texture2D>> TextureUtil::RenderTextureToTexture2dAsync(
    std::shared_ptr<engine::RenderTexture> rt, int width, int height, TextureFormat format) {
    if (rt && engine::AsyncGpuReadback::IsSupported()) {
        auto request = std::make_shared<engine::AsyncGpuReadbackRequest>(engine::AsyncGpuReadback::Request(rt.get()));
        // An error must count as finished too, or the wait might never end.
        auto finished = [request] { return request->done() || request->hasError(); };
        co_await engine::WaitUntil(finished);
        // After an error control falls through to the blocking read below, so the caller can still
        // get a picture.
        if (!request->hasError()) {
            auto texture = Create(width, height, format);
            texture->SetFilterMode(engine::FilterMode::Point);
            texture->SetPixels32(request->data());
            texture->Apply();
            co_return texture;
        }
    }
    if (rt) co_return RenderTextureToTexture2d(rt.get(), width, height, format);

    // Between two drawings the screen holds only the clear colour.
    auto read = std::make_shared<std::shared_ptr<Texture2D>>();
    // A flag apart from the picture: the wait ends once the read has been made, even if that read
    // gave null.
    auto drawn = std::make_shared<bool>(false);
    // The id is known only when Add returns, after the closure has been built. The shared slot
    // lets the closure find it later.
    auto handler = std::make_shared<engine::EventHandlerId>();
    *handler = engine::WorldRenderer::frameDrawn().Add([read, drawn, handler, width, height, format] {
        *read = engine::RenderTargetReadback::ToNewTexture(nullptr, width, height, engine::FilterMode::Point, format);
        *drawn = true;
        // Without the removal each later frame would be read back as well.
        engine::WorldRenderer::frameDrawn().Remove(*handler);
    });
    auto ready = [drawn] { return *drawn; };
    co_await engine::WaitUntil(ready);
    co_return *read;
}

engine::Task<std::shared_ptr<Texture2D>> TextureUtil::RenderTextureToTexture2dAsync(
    std::shared_ptr<engine::RenderTexture> rt, TextureFormat format) {
    // The size is taken before rt is moved into the call below.
    const int width = rt ? rt->width() : engine::RenderDevice::screenWidth();
    const int height = rt ? rt->height() : engine::RenderDevice::screenHeight();
    auto read = RenderTextureToTexture2dAsync(std::move(rt), width, height, format);
    co_return co_await read;
}

void TextureUtil::ResizeToTextureSize(engine::RawImage* image) {
    if (!image || !image->texture()) return;
    // One canvas unit per texel: a 640 x 480 texture makes the widget 640 x 480.
    Resize(image, static_cast<float>(image->texture()->width()), static_cast<float>(image->texture()->height()));
}

void TextureUtil::Resize(engine::RawImage* image, float width, float height) {
    if (!image) return;
    image->rectTransform()->SetSizeDelta(engine::Vector2(width, height));
}

void TextureUtil::ResizeToTextureSize(engine::Image* image) {
    if (!image || !image->sprite()) return;
    // The sprite's rectangle gives the size, not its texture, so a sprite cut from a larger sheet
    // is sized by its own part.
    const engine::Rect& r = image->sprite()->rect();
    image->rectTransform()->SetSizeDelta(engine::Vector2(r.width, r.height));
}

void TextureUtil::ResizeToSameRatioByMax(engine::RawImage* image, int max) {
    if (!image || !image->texture()) return;
    // With max = 200, a 400 x 300 texture gives 200 x 150.
    image->rectTransform()->SetSizeDelta(
        Util::CalcSameRatioSizeByMax(image->texture()->width(), image->texture()->height(), max));
}

void TextureUtil::ResizeToSameRatioByMax(engine::Image* image, float max) {
    if (!image || !image->sprite()) return;
    const engine::Rect& r = image->sprite()->rect();
    image->rectTransform()->SetSizeDelta(Util::CalcSameRatioSizeByMax(r.width, r.height, max));
}

std::vector<Color32> TextureUtil::GetPixels32(const engine::RawImage* image) {
    if (!image) return {};
    // The cast gives null both for a widget without texture and for another kind of texture, such
    // as a render target.
    const auto* plain = dynamic_cast<const Texture2D*>(image->texture().get());
    return plain ? plain->GetPixels32() : std::vector<Color32>{};
}

void TextureUtil::SetPixels32(engine::RawImage* image, std::span<const Color32> colors) {
    if (!image) return;
    auto* plain = dynamic_cast<Texture2D*>(image->texture().get());
    if (!plain) return;
    // This changes the widget's texture itself and not a copy, so other holders of that texture
    // see the new pixels too.
    plain->SetPixels32(colors);
    plain->Apply();
}

}  // namespace LocalApplication
