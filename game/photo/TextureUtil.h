#pragma once
// Texture helpers of the photo side: new textures and decoded pictures,
// alpha-blended drawing, filling, PNG files, sprites, crops, reading render
// targets back and sizing picture widgets. Textures made here have no mip
// maps, clamped addressing, and belong to the caller.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace LocalApplication {

class TextureUtil {
public:
    static std::shared_ptr<engine::Texture2D> Create(int width, int height, engine::TextureFormat format);
    // A 2 x 2 placeholder.
    static std::shared_ptr<engine::Texture2D> Create(engine::TextureFormat format);

    // A placeholder into which the PNG or JPEG bytes are decoded (its size
    // becomes the picture's), through the capped image decoder; bytes that
    // do not decode leave the placeholder as it was. Always a texture.
    static std::shared_ptr<engine::Texture2D> LoadImage(std::span<const std::uint8_t> bytes,
                                                        engine::FilterMode filterMode, engine::TextureFormat format);
    static std::shared_ptr<engine::Texture2D> LoadImage(std::span<const std::uint8_t> bytes,
                                                        engine::TextureFormat format);

    // Blends a w x h block of from, starting at (fsx, fsy), onto to at (tsx,
    // tsy): each pixel becomes lerp(target, source, source alpha). Only the
    // part inside both textures is drawn; nothing for a missing texture or a
    // negative size. to is not applied.
    static void DrawTexture(engine::Texture2D* to, const engine::Texture2D* from, int tsx, int tsy, int fsx, int fsy,
                            int w, int h);
    static void DrawTexture(engine::Texture2D* to, const engine::Texture2D* from, int tsx, int tsy, int fsx,
                            int fsy);
    static void DrawTexture(engine::Texture2D* to, const engine::Texture2D* from, int tsx, int tsy);

    // Every pixel becomes c; applied.
    static void Fill(engine::Texture2D* tex, engine::Color c);

    // The texture's PNG, replacing whatever the path holds, written whole or
    // not at all. False when there is nothing to write or the write failed.
    static bool SaveToPngFile(const engine::Texture2D* tex, const std::filesystem::path& path);

    // A sprite of the whole texture; pivot in fractions of its size. Null
    // for no texture.
    static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> tex, engine::Vector2 pivot,
                                                    float ppu);
    static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> tex, float pivotX,
                                                    float pivotY, float ppu);
    static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture2D> tex, float ppu);

    // A new ARGB32 texture of the block whose lower-left corner is (x, y),
    // applied; the source is unchanged. The block is clamped to the source,
    // size as well as origin, so it is never larger than what is there (at
    // least one pixel). Null for no texture.
    static std::shared_ptr<engine::Texture2D> Crop(const engine::Texture2D* tex, int x, int y, int w, int h);
    // rw x rh colours: element i * rw + j = pxls[(ry + i) * pxlsWidth + rx + j].
    // Elements outside the source are transparent black; a negative size
    // gives nothing.
    static std::vector<engine::Color32> Crop(std::span<const engine::Color32> pxls, int pxlsWidth, int pxlsHeight,
                                             int rx, int ry, int rw, int rh);
    // The same block into dst, as far as dst reaches.
    static void Crop(std::span<const engine::Color32> src, int srcW, int srcH, std::span<engine::Color32> dst, int rx,
                     int ry, int rw, int rh);
    // The block (sx, sy, sw, sh) of an aw-wide array as a new sw x sh ARGB32
    // texture, applied.
    static std::shared_ptr<engine::Texture2D> CropToTexture(std::span<const engine::Color32> pxls, int aw, int ah,
                                                            int sx, int sy, int sw, int sh);

    // A new width x height texture holding the whole of rt from (0, 0),
    // applied; parts outside either side are left as a new texture starts.
    // The render target that was current before is current again
    // afterwards. Null for no rt.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                       int height, engine::FilterMode filterMode,
                                                                       engine::TextureFormat format);
    // The same with point filtering.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt, int width,
                                                                       int height, engine::TextureFormat format);
    // At the size of rt.
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                       engine::FilterMode filterMode,
                                                                       engine::TextureFormat format);
    static std::shared_ptr<engine::Texture2D> RenderTextureToTexture2d(engine::RenderTexture* rt,
                                                                       engine::TextureFormat format);

    // The same read, point filtered, through the device's asynchronous
    // read-back where it has one. Without rt it reads the screen's last
    // frame: the screen holds a whole picture only once a frame is drawn, so
    // the read waits for the end of the next drawing. Null while no renderer
    // is attached.
    static engine::Task<std::shared_ptr<engine::Texture2D>> RenderTextureToTexture2dAsync(
        std::shared_ptr<engine::RenderTexture> rt, int width, int height, engine::TextureFormat format);
    // At the size of rt, or of the screen without one.
    static engine::Task<std::shared_ptr<engine::Texture2D>> RenderTextureToTexture2dAsync(
        std::shared_ptr<engine::RenderTexture> rt, engine::TextureFormat format);

    // Widget sizes (in canvas units). Nothing for a widget without its
    // texture or sprite.
    static void ResizeToTextureSize(engine::RawImage* image);
    static void Resize(engine::RawImage* image, float width, float height);
    static void ResizeToTextureSize(engine::Image* image);
    // The longer side becomes max, the other keeps the proportions (rounded
    // to whole units for a raw image, exact for a sprite).
    static void ResizeToSameRatioByMax(engine::RawImage* image, int max);
    static void ResizeToSameRatioByMax(engine::Image* image, float max);

    // The pixels of the widget's texture when it is a plain texture; empty
    // otherwise.
    static std::vector<engine::Color32> GetPixels32(const engine::RawImage* image);
    // Replaces them and applies, when it is a plain texture.
    static void SetPixels32(engine::RawImage* image, std::span<const engine::Color32> colors);
};

}  // namespace LocalApplication
