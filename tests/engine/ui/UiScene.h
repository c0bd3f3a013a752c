#pragma once
// Test scaffolding for UI tests: a clean world, a headless software screen
// attached to the render device, and helpers that build rect-transform
// objects under a canvas.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiScene {
public:
    UiScene(int width, int height) : width_(width), height_(height) {
        engine::World::Reset();
        SDL_SetMainReady();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        engine::RenderDevice::Attach(renderer_, width, height);
    }
    ~UiScene() {
        engine::World::Reset();
        engine::RenderDevice::Detach();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // An overlay canvas scaled for the game's portrait reference.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({750, 1334});
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::Canvas::ForceUpdateCanvases();
        return canvas;
    }

    // A child rectangle placed by anchors (both at anchor), pivot, position
    // and size.
    static engine::RectTransform* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    void Clear(engine::Color32 c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }

    // Pixel with y counted from the bottom row.
    engine::Color32 Pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + (height_ - 1 - y) * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // The screen as a PNG file.
    bool SavePng(const std::string& path) const {
        engine::Texture2D picture(width_, height_);
        std::vector<engine::Color32> pixels;
        pixels.reserve(static_cast<size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) pixels.push_back(Pixel(x, y));
        }
        picture.SetPixels32(pixels);
        std::vector<std::uint8_t> png = picture.EncodeToPNG();
        if (png.empty()) return false;
        SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
        if (!out) return false;
        bool ok = SDL_RWwrite(out, png.data(), 1, png.size()) == png.size();
        SDL_RWclose(out);
        return ok;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace uitest
