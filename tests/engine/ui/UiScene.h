#pragma once
// Test scaffolding for UI tests: a clean world, a headless software screen
// attached to the render device, and helpers that build rect-transform
// objects under a canvas.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace uitest {

class UiScene {
public:
    UiScene(int width, int height) : width_(width), height_(height), screen_(width, height) {}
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

    void Clear(engine::Color32 c) { screen_.Clear(c); }

    // Pixel with y counted from the bottom row.
    engine::Color32 Pixel(int x, int y) const { return screen_.Pixel(x, y); }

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
    test::SoftwareScreen screen_;
    // Declared last, so the objects end before the screen they draw on.
    testsupport::HeadlessWorldGuard world_;
};

}  // namespace uitest
