#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleClip.h"

namespace engine {

static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "RenderVertex must match SDL_Vertex");

namespace {

struct TargetFrame {
    RenderTexture* target = nullptr;
    std::vector<Rect> clips;
};

struct DeviceState {
    SDL_Renderer* renderer = nullptr;
    std::uint64_t generation = 0;
    int screenWidth = 0;
    std::optional<Rect> safeArea;
    int screenHeight = 0;
    std::vector<TargetFrame> frames{TargetFrame{}};
    std::vector<SDL_Vertex> scratch;
    // The draw being built: indices of the triangles kept whole, the cut
    // pieces (three vertices each), the pieces before splitting, and the
    // indices handed to SDL.
    std::vector<int> kept;
    std::vector<RenderVertex> pieces;
    std::vector<RenderVertex> clipped;
    std::vector<int> indexOut;
    std::uint64_t drawCalls = 0;
    // The staging texture of WritePixels, kept while its size stays.
    SDL_Texture* upload = nullptr;
    int uploadWidth = 0;
    int uploadHeight = 0;
};

void DropUpload(DeviceState& s) {
    if (s.upload && s.renderer) SDL_DestroyTexture(s.upload);
    s.upload = nullptr;
    s.uploadWidth = s.uploadHeight = 0;
}

DeviceState& State() {
    static DeviceState s;
    return s;
}

TargetFrame& Top() { return State().frames.back(); }

// SDL rect (top-down, whole pixels) covering the pixels whose centres lie
// inside r.
SDL_Rect ToSdl(const Rect& r, int targetHeight) {
    int x0 = static_cast<int>(std::lround(r.xMin()));
    int x1 = static_cast<int>(std::lround(r.xMax()));
    int y0 = static_cast<int>(std::lround(r.yMin()));
    int y1 = static_cast<int>(std::lround(r.yMax()));
    return SDL_Rect{x0, targetHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Makes SDL's target and clip match the top frame.
void ApplyTop() {
    auto& s = State();
    if (!s.renderer) return;
    TargetFrame& f = Top();
    SDL_Texture* native = f.target ? f.target->NativeTexture() : nullptr;
    SDL_SetRenderTarget(s.renderer, native);
    if (f.clips.empty()) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
    } else {
        SDL_Rect r = ToSdl(f.clips.back(), RenderDevice::targetHeight());
        if (r.w == 0 || r.h == 0) {
            // SDL treats an empty clip as "no clip"; keep drawing off instead
            // with a one-pixel clip outside the target.
            r = SDL_Rect{-2, -2, 1, 1};
        }
        SDL_RenderSetClipRect(s.renderer, &r);
    }
}

// The pixels drawing may touch: the clip in force (rounded to whole pixels
// as SDL's clip is) within the target, y upwards.
ClipBox DrawBox() {
    const float w = static_cast<float>(RenderDevice::targetWidth());
    const float h = static_cast<float>(RenderDevice::targetHeight());
    ClipBox box{0.0f, 0.0f, w, h};
    const TargetFrame& f = Top();
    if (!f.clips.empty()) {
        const Rect& r = f.clips.back();
        box.xMin = std::max(box.xMin, std::round(r.xMin()));
        box.yMin = std::max(box.yMin, std::round(r.yMin()));
        box.xMax = std::min(box.xMax, std::round(r.xMax()));
        box.yMax = std::min(box.yMax, std::round(r.yMax()));
    }
    return box;
}

// Whether the triangle's texture runs a quarter turn from the screen (u
// along y, v along x). SDL's software renderer blits a pair of such
// triangles as a plain rectangle, half a turn wrong, so these go to it as
// pieces of their own, which it never pairs.
bool QuarterTurned(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    const Vector2 p1 = b.position - a.position, p2 = c.position - a.position;
    const Vector2 t1 = b.uv - a.uv, t2 = c.uv - a.uv;
    const float det = p1.x * p2.y - p1.y * p2.x;
    if (std::abs(det) < 1e-6f) return false;
    // The screen-to-texture map: du/dx, du/dy, dv/dx, dv/dy.
    const float ux = (t1.x * p2.y - t2.x * p1.y) / det, uy = (t2.x * p1.x - t1.x * p2.x) / det;
    const float vx = (t1.y * p2.y - t2.y * p1.y) / det, vy = (t2.y * p1.x - t1.y * p2.x) / det;
    const float straight = std::abs(ux) + std::abs(vy), turned = std::abs(uy) + std::abs(vx);
    return turned > 0.0f && straight < turned * 1e-3f;
}

bool ClipIsEmpty() {
    const TargetFrame& f = Top();
    return !f.clips.empty() && (f.clips.back().width <= 0 || f.clips.back().height <= 0);
}

}  // namespace

void RenderDevice::Attach(SDL_Renderer* renderer, int width, int height) {
    auto& s = State();
    // A staging texture of another renderer went with that renderer (or
    // goes with it): forget it, never free it through the new one.
    if (s.renderer != renderer) {
        s.upload = nullptr;
        s.uploadWidth = s.uploadHeight = 0;
    }
    s.renderer = renderer;
    ++s.generation;
    s.screenWidth = width;
    s.screenHeight = height;
    s.frames.assign(1, TargetFrame{});
    s.drawCalls = 0;
    if (renderer) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        ApplyTop();
    }
}

void RenderDevice::Detach() {
    auto& s = State();
    DropUpload(s);
    s.renderer = nullptr;
    ++s.generation;
    s.frames.assign(1, TargetFrame{});
}

bool RenderDevice::IsAttached() { return State().renderer != nullptr; }
SDL_Renderer* RenderDevice::Renderer() { return State().renderer; }
std::uint64_t RenderDevice::generation() { return State().generation; }
int RenderDevice::screenWidth() { return State().screenWidth; }

Rect RenderDevice::safeArea() {
    const DeviceState& s = State();
    if (s.safeArea) return *s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight));
}

void RenderDevice::SetSafeArea(std::optional<Rect> area) { State().safeArea = area; }
int RenderDevice::screenHeight() { return State().screenHeight; }

void RenderDevice::SetScreenSize(int width, int height) {
    State().screenWidth = width;
    State().screenHeight = height;
}

int RenderDevice::targetWidth() {
    const TargetFrame& f = Top();
    return f.target ? f.target->width() : State().screenWidth;
}

int RenderDevice::targetHeight() {
    const TargetFrame& f = Top();
    return f.target ? f.target->height() : State().screenHeight;
}

void RenderDevice::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices,
                                 std::span<const int> indices) {
    auto& s = State();
    if (!s.renderer || vertices.empty() || ClipIsEmpty()) return;
    if (!indices.empty() && indices.size() < 3) return;
    SDL_Texture* native = texture ? texture->NativeTexture() : nullptr;
    if (texture && !native) return;

    // SDL's software rasterizer maps textures wrongly on triangles that run
    // far past the target or cover much of it (see TriangleClip.h). Triangles
    // SDL can take go to it as they are, by their own indices (it clips those
    // itself); the rest are clipped here, and when any would still be too big
    // for the texture every triangle of the draw is split (all by one rule,
    // so no seams open).
    const ClipBox box = DrawBox();
    const int n = static_cast<int>(vertices.size());
    const int tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
    s.kept.clear();
    s.pieces.clear();
    auto sortOut = [&](int a, int b, int c) {
        const RenderVertex& va = vertices[static_cast<std::size_t>(a)];
        const RenderVertex& vb = vertices[static_cast<std::size_t>(b)];
        const RenderVertex& vc = vertices[static_cast<std::size_t>(c)];
        if (texture && QuarterTurned(va, vb, vc)) {
            ClipTriangle(va, vb, vc, box, s.pieces);
        } else if (TriangleInside(va, vb, vc, box) ||
            (WithinRasterRange(va, vb, vc) && !(texture && TooBigForTexture(va, vb, vc, tw, th)))) {
            s.kept.insert(s.kept.end(), {a, b, c});
        } else {
            ClipTriangle(va, vb, vc, box, s.pieces);
        }
    };
    if (indices.empty()) {
        for (int t = 0; t + 2 < n; t += 3) sortOut(t, t + 1, t + 2);
    } else {
        // Indices that point outside the vertices are dropped rather than
        // read past them.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            sortOut(a, b, c);
        }
    }
    if (s.kept.empty() && s.pieces.empty()) return;

    bool split = false;
    if (texture) {
        for (std::size_t t = 0; !split && t + 2 < s.kept.size(); t += 3) {
            split = TooBigForTexture(vertices[static_cast<std::size_t>(s.kept[t])],
                                     vertices[static_cast<std::size_t>(s.kept[t + 1])],
                                     vertices[static_cast<std::size_t>(s.kept[t + 2])], tw, th);
        }
        for (std::size_t t = 0; !split && t + 2 < s.pieces.size(); t += 3) {
            split = TooBigForTexture(s.pieces[t], s.pieces[t + 1], s.pieces[t + 2], tw, th);
        }
    }
    if (split) {
        s.clipped.swap(s.pieces);
        for (std::size_t t = 0; t + 2 < s.kept.size(); t += 3) {
            ClipTriangle(vertices[static_cast<std::size_t>(s.kept[t])], vertices[static_cast<std::size_t>(s.kept[t + 1])],
                         vertices[static_cast<std::size_t>(s.kept[t + 2])], box, s.clipped);
        }
        s.kept.clear();
        s.pieces.clear();
        const float maxEdge = MaxEdgeForTexture(std::max(texture->width(), texture->height()));
        for (std::size_t t = 0; t + 2 < s.clipped.size(); t += 3) {
            SubdivideTriangle(s.clipped[t], s.clipped[t + 1], s.clipped[t + 2], maxEdge, s.pieces);
        }
    }

    // Flip to SDL's top-down pixels and top-down texture rows: the given
    // vertices (while any triangle uses them), then the pieces.
    const float h = static_cast<float>(targetHeight());
    const std::size_t given = s.kept.empty() ? 0 : vertices.size();
    s.scratch.resize(given + s.pieces.size());
    auto flip = [h](const RenderVertex& v, SDL_Vertex& o) {
        o.position = SDL_FPoint{v.position.x, h - v.position.y};
        o.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        o.tex_coord = SDL_FPoint{v.uv.x, 1.0f - v.uv.y};
    };
    for (std::size_t i = 0; i < given; ++i) flip(vertices[i], s.scratch[i]);
    for (std::size_t i = 0; i < s.pieces.size(); ++i) flip(s.pieces[i], s.scratch[given + i]);
    // Pieces get indices of their own. Given shared corners SDL's software
    // renderer guesses which triangle pairs make a rectangle and blits those
    // as one; the guess trusts the corners of one triangle only and takes
    // pieces that share an edge for a rectangle they are not.
    s.indexOut.assign(s.kept.begin(), s.kept.end());
    for (std::size_t i = 0; i < s.pieces.size(); ++i) s.indexOut.push_back(static_cast<int>(given + i));
    if (native) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    if (indices.empty() && s.pieces.empty() && s.kept.size() == static_cast<std::size_t>(n - n % 3)) {
        // Untouched and unindexed: as given, so SDL still finds its rectangles.
        SDL_RenderGeometry(s.renderer, native, s.scratch.data(), n - n % 3, nullptr, 0);
    } else {
        SDL_RenderGeometry(s.renderer, native, s.scratch.data(), static_cast<int>(s.scratch.size()), s.indexOut.data(),
                           static_cast<int>(s.indexOut.size()));
    }
    ++s.drawCalls;
}

void RenderDevice::DrawTriangles(const Texture* texture, std::span<const RenderVertex> vertices) {
    DrawTriangles(texture, vertices, {});
}

void RenderDevice::PushClipRect(const Rect& rect) {
    TargetFrame& f = Top();
    Rect full(0.0f, 0.0f, static_cast<float>(targetWidth()), static_cast<float>(targetHeight()));
    Rect base = f.clips.empty() ? full : f.clips.back();
    f.clips.push_back(Rect::Intersect(base, rect));
    ApplyTop();
}

void RenderDevice::PopClipRect() {
    TargetFrame& f = Top();
    if (f.clips.empty()) return;
    f.clips.pop_back();
    ApplyTop();
}

bool RenderDevice::hasClipRect() { return !Top().clips.empty(); }

Rect RenderDevice::clipRect() {
    const TargetFrame& f = Top();
    if (!f.clips.empty()) return f.clips.back();
    return {0.0f, 0.0f, static_cast<float>(targetWidth()), static_cast<float>(targetHeight())};
}

void RenderDevice::PushRenderTarget(RenderTexture* target) {
    State().frames.push_back(TargetFrame{target, {}});
    ApplyTop();
}

void RenderDevice::PopRenderTarget() {
    auto& s = State();
    if (s.frames.size() <= 1) return;
    s.frames.pop_back();
    ApplyTop();
}

RenderTexture* RenderDevice::currentRenderTarget() { return Top().target; }

void RenderDevice::Clear(Color color) {
    auto& s = State();
    if (!s.renderer) return;
    Color32 c = color;
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(s.renderer);
    ApplyTop();
}

void RenderDevice::ClearRect(const Rect& rect, Color color) {
    auto& s = State();
    if (!s.renderer || ClipIsEmpty()) return;
    Color32 c = color;
    SDL_Rect r = ToSdl(rect, targetHeight());
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(s.renderer, &r);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
}

bool RenderDevice::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    out.clear();
    auto& s = State();
    if (!s.renderer || width <= 0 || height <= 0) return false;
    const int tw = targetWidth(), th = targetHeight();
    if (x < 0 || y < 0 || x + width > tw || y + height > th) return false;
    SDL_Rect r{x, th - (y + height), width, height};
    std::vector<Color32> topDown(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(s.renderer, &r, SDL_PIXELFORMAT_RGBA32, topDown.data(), width * 4) != 0) {
        return false;
    }
    out.resize(topDown.size());
    for (int row = 0; row < height; ++row) {
        std::copy_n(topDown.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    out.begin() + static_cast<std::ptrdiff_t>(height - 1 - row) * width);
    }
    return true;
}

bool RenderDevice::WritePixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    auto& s = State();
    if (!s.renderer || width <= 0 || height <= 0) return false;
    if (pixels.size() != static_cast<std::size_t>(width) * height) return false;
    const int tw = targetWidth(), th = targetHeight();
    if (x < 0 || y < 0 || x + width > tw || y + height > th) return false;
    if (!s.upload || s.uploadWidth != width || s.uploadHeight != height) {
        DropUpload(s);
        s.upload = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!s.upload) return false;
        s.uploadWidth = width;
        s.uploadHeight = height;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.upload, nullptr, &locked, &pitch) != 0) return false;
    // SDL rows run top-down.
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - row) * width, width,
                    reinterpret_cast<Color32*>(static_cast<std::uint8_t*>(locked) + static_cast<std::ptrdiff_t>(row) * pitch));
    }
    SDL_UnlockTexture(s.upload);
    SDL_SetTextureBlendMode(s.upload, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_Rect r{x, th - (y + height), width, height};
    const bool done = SDL_RenderCopy(s.renderer, s.upload, nullptr, &r) == 0;
    ApplyTop();
    ++s.drawCalls;
    return done;
}

std::uint64_t RenderDevice::drawCallCount() { return State().drawCalls; }

}  // namespace engine
