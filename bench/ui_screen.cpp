// A full UI screen drawn headless: 300 images (simple, sliced, filled) in
// nested panels under a scroll mask, and 40 texts, on the software renderer.
// Frames per second are items_per_second. The counters show the work of an
// unchanged frame: no mesh rebuilds, no text layouts, no rasterised glyphs.
#include <benchmark/benchmark.h>

#include <string>

#include "SoftwareScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Screen {
public:
    // Build runs in the constructor body, after screen_ has been constructed, although that member
    // is declared last.
    Screen() { Build(); }

    // The text with t = 0, kept so that a benchmark can change it; the pointer does not own it.
    Text* firstText = nullptr;

private:
    // Anchors and pivot at the parent's top left let callers give x to the right and y downwards.
    // The anchored y axis points up, hence the negation: y = 100 is placed at -100.
    static RectTransform* Box(Transform* parent, float x, float y, float w, float h) {
        auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>("box", parent)->transform());
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, -y});
        return rt;
    }

    void Build() {
        GameObject* go = GameObject::Create<RectTransform>("Canvas");
        go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({750, 1334});
        scaler->SetMatchWidthOrHeight(0.5f);

        auto texture = std::make_shared<Texture2D>(32, 32);
        texture->Apply();
        auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8));

        RectTransform* viewport = Box(go->transform(), 0, 100, 750, 1100);
        // Ten rows of panels, 120 apart, put the last row at y = 1080 in a viewport 1100 high.
        // Only its top 20 units are inside, so the mask has real clipping to do.
        viewport->gameObject()->AddComponent<RectMask2D>();
        // 60 panels of 5 images each.
        for (int p = 0; p < 60; ++p) {
            // Six columns, with integer division giving the row: p = 13 is column 1, row 2, at x =
            // 125, y = 240.
            RectTransform* panel = Box(viewport, (p % 6) * 125.0f, (p / 6) * 120.0f, 120, 115);
            for (int i = 0; i < 5; ++i) {
                // The images overlap on purpose of the offsets: steps of 20 and 18 are smaller
                // than the 60 x 40 size. The fifth starts at x = 80 and ends at 140, past its
                // 120-wide panel and into the next column.
                auto* image = Box(panel, i * 20.0f, i * 18.0f, 60, 40)->gameObject()->AddComponent<Image>();
                image->SetSprite(sprite);
                image->SetColor(Color(0.2f * i, 0.5f, 1.0f - 0.2f * i, 1.0f));
                // In each panel images 0 and 2 are simple, 1 and 3 sliced and 4 filled, which
                // makes 120, 120 and 60 over the screen. The fill amount is set on all five,
                // whatever their type.
                image->SetType(i == 4 ? Image::Type::Filled : (i % 2 ? Image::Type::Sliced : Image::Type::Simple));
                image->SetFillAmount(0.6f);
            }
        }
        const char* words[] = {"ポメリンの庭", "Pomelin Garden", "포멜린 정원", "波美林花园", "حديقة بوميلين"};
        for (int t = 0; t < 40; ++t) {
            // Four columns and ten rows below the viewport, which ends at 1200. The last text (t =
            // 39) is at x = 555, y = 1312 and ends at 1330, just inside the 1334 reference height.
            auto* text = Box(go->transform(), (t % 4) * 185.0f, 1150.0f + (t / 4) * 18.0f, 185, 18)
                             ->gameObject()
                             ->AddComponent<Text>();
            text->SetFontSize(16);
            // The number makes all 40 strings distinct although there are only five phrases.
            text->SetText(std::string(words[t % 5]) + " " + std::to_string(t));
            if (!firstText) firstText = text;
        }
    }

    bench::SoftwareScreen screen_;
};

// The three arguments are running totals read before the timed loop. Call this after the loop: it
// reads the totals again and divides the growth by the iterations, one frame each.
void Report(benchmark::State& state, std::uint64_t rebuilds, std::uint64_t layouts, std::uint64_t glyphs) {
    auto frames = static_cast<double>(state.iterations());
    state.counters["rebuilds_per_frame"] = static_cast<double>(Graphic::rebuildCount() - rebuilds) / frames;
    state.counters["text_layouts_per_frame"] = static_cast<double>(TextGenerator::layoutCount() - layouts) / frames;
    state.counters["glyphs_rasterised_per_frame"] = static_cast<double>(GlyphAtlas::rasterizedCount() - glyphs) / frames;
    state.SetItemsProcessed(state.iterations());
}

void BM_UiScreenUnchanged(benchmark::State& state) {
    Screen screen;
    PlayerLoop::RunFrame(1.0 / 30.0);  // first frame builds meshes and glyphs
    // Read after the first frame, so the one-off building of meshes, layouts and glyphs stays out
    // of the per-frame figures.
    std::uint64_t rebuilds = Graphic::rebuildCount();
    std::uint64_t layouts = TextGenerator::layoutCount();
    std::uint64_t glyphs = GlyphAtlas::rasterizedCount();
    for (auto _ : state) PlayerLoop::RunFrame(1.0 / 30.0);
    Report(state, rebuilds, layouts, glyphs);
}
BENCHMARK(BM_UiScreenUnchanged)->Unit(benchmark::kMillisecond);

// One text changes every frame (a counter), cycling through a few values.
void BM_UiScreenOneTextChanging(benchmark::State& state) {
    Screen screen;
    PlayerLoop::RunFrame(1.0 / 30.0);
    std::uint64_t rebuilds = Graphic::rebuildCount();
    std::uint64_t layouts = TextGenerator::layoutCount();
    std::uint64_t glyphs = GlyphAtlas::rasterizedCount();
    int n = 0;
    for (auto _ : state) {
        // The value runs from 0 to 99 and starts over, so it differs from the previous frame's
        // each time. The digits already occur in the initial texts, leaving at most the new word's
        // characters to rasterise.
        screen.firstText->SetText("スコア " + std::to_string(n++ % 100));
        PlayerLoop::RunFrame(1.0 / 30.0);
    }
    Report(state, rebuilds, layouts, glyphs);
}
BENCHMARK(BM_UiScreenOneTextChanging)->Unit(benchmark::kMillisecond);

}  // namespace
