// Layout and drawing of 40 texts on a headless software screen, as a full
// UI screen has them: unchanged (the steady state, which must neither lay
// out nor rasterise) and with every text changing each frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kTexts = 40;

// Construction order matters here: the renderer is created from the surface, so the surface is
// declared first. The constructor body runs after both exist and attaches the renderer at the
// surface's own 450 x 800 size. The destructor goes the other way, detaching the device before the
// renderer it uses is destroyed and freeing the surface last.
struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Screen() { RenderDevice::Attach(renderer, 450, 800); }
    ~Screen() {
        RenderDevice::Detach();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

const char* kSamples[] = {"ポメリンの庭へようこそ", "Welcome to the garden", "정원에 오신 것을 환영합니다",
                          "欢迎来到花园", "مرحبا بكم في الحديقة", "所持金: 12345 コイン"};

// Each text keeps its own generator across frames, which is what lets an unchanged text skip its
// layout. The vertex and index vectors are scratch space: they are cleared per text but keep their
// capacity, so the steady state does not pay for allocations. Both gens and texts must hold at
// least kTexts entries.
void DrawAll(std::vector<TextGenerator>& gens, const std::vector<std::string>& texts, std::vector<RenderVertex>& verts,
             std::vector<int>& indices) {
    TextGenerationSettings s;
    s.font = Font::gameFont();
    s.fontSize = 24;
    s.generationExtents = Vector2(420, 40);
    s.alignment = 4;
    for (int i = 0; i < kTexts; ++i) {
        TextGenerator& gen = gens[static_cast<std::size_t>(i)];
        gen.Populate(texts[static_cast<std::size_t>(i)], s);
        // Texts stack 19 units apart: the first has y = 780, and the last (i = 39) has 780 - 741 =
        // 39, so all 40 origins stay within the 800-high screen.
        const Vector2 origin(15.0f, 780.0f - 19.0f * static_cast<float>(i));
        verts.clear();
        indices.clear();
        // One atlas page in practice; batch by page as the UI does.
        const Texture2D* page = gen.quads().empty() ? nullptr : gen.quads().front().texture;
        // One draw call takes one texture, so only quads on the first quad's page are gathered.
        for (const TextGlyphQuad& q : gen.quads()) {
            if (q.texture != page) continue;
            const int base = static_cast<int>(verts.size());
            for (int k = 0; k < 4; ++k) verts.emplace_back(q.position[k] + origin, q.color, q.uv[k]);
            // Two triangles share the quad's corners 0 and 2. For the second quad base is 4,
            // giving 4, 5, 6 and 6, 7, 4.
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        RenderDevice::DrawTriangles(page, verts, indices);
    }
}

void BM_UnchangedTexts(benchmark::State& state) {
    Screen screen;
    std::vector<TextGenerator> gens(kTexts);
    std::vector<std::string> texts;
    for (int i = 0; i < kTexts; ++i) texts.emplace_back(kSamples[i % 6]);
    std::vector<RenderVertex> verts;
    std::vector<int> indices;
    DrawAll(gens, texts, verts, indices);  // first frame lays out and rasterises
    // Counts are read after the warm-up draw, so the counters below hold only what the timed loop
    // added.
    const auto layouts = TextGenerator::layoutCount();
    const auto rasterized = GlyphAtlas::rasterizedCount();
    for (auto _ : state) {
        DrawAll(gens, texts, verts, indices);
        // SDL queues draw commands; flushing inside the loop makes the software drawing part of
        // the timed frame.
        SDL_RenderFlush(screen.renderer);
    }
    state.counters["layouts"] = static_cast<double>(TextGenerator::layoutCount() - layouts);
    state.counters["rasterised"] = static_cast<double>(GlyphAtlas::rasterizedCount() - rasterized);
}
BENCHMARK(BM_UnchangedTexts)->Unit(benchmark::kMillisecond);

void BM_ChangingTexts(benchmark::State& state) {
    Screen screen;
    std::vector<TextGenerator> gens(kTexts);
    std::vector<std::string> texts(kTexts);
    std::vector<RenderVertex> verts;
    std::vector<int> indices;
    int frame = 0;
    // With no warm-up draw here, glyphs first needed inside the loop are counted. The counter is a
    // total for the run, not a figure per frame.
    const auto rasterized = GlyphAtlas::rasterizedCount();
    for (auto _ : state) {
        for (int i = 0; i < kTexts; ++i) {
            // The suffix differs from the previous frame's even at the wrap from 999 to 0, so no
            // text repeats in two successive frames. Building the strings is part of the measured
            // time.
            texts[static_cast<std::size_t>(i)] = std::string(kSamples[i % 6]) + " " + std::to_string(frame % 1000);
        }
        ++frame;
        DrawAll(gens, texts, verts, indices);
        SDL_RenderFlush(screen.renderer);
    }
    state.counters["rasterised"] = static_cast<double>(GlyphAtlas::rasterizedCount() - rasterized);
}
BENCHMARK(BM_ChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
