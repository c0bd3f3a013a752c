// Composing one re-coloured skin headless: five 1024 px part layers (an
// opaque body, the rest partly covering with soft edges) drawn over the
// cleared target with the layer material and read back into a new texture.
// A garden load composes one per re-coloured creature and every sample
// re-draw one more, so it has to stay well inside a 33 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/SoftwareScreen.h"
#include "engine/render/Texture2D.h"
#include "game/care/mix/MixTexture.h"

namespace {

using engine::Color32;

std::shared_ptr<engine::Texture2D> PartLayer(int type) {
    constexpr int n = LocalApplication::MixTexture::texSize;
    auto layer = std::make_shared<engine::Texture2D>(n, n);
    std::vector<Color32> px(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Type 0 covers everything; the others cover bands of the cells
            // with a ramp of alpha, as drawn art has at its edges.
            const int band = (x / 16 + y / 16 + type) % 5;
            const std::uint8_t alpha =
                type == 0 ? 255 : (band == 0 ? 255 : band == 1 ? static_cast<std::uint8_t>((x * 7 + y) & 0xff) : 0);
            px[static_cast<std::size_t>(y) * n + x] =
                Color32(static_cast<std::uint8_t>(40 * type), static_cast<std::uint8_t>(x & 0xff), 90, alpha);
        }
    }
    layer->SetPixels32(px);
    return layer;
}

void BM_ComposeAndReadBackSkin(benchmark::State& state) {
    bench::SoftwareScreen screen;
    std::vector<std::shared_ptr<engine::Texture2D>> layers;
    for (int t = 0; t < 5; ++t) layers.push_back(PartLayer(t));
    for (auto _ : state) {
        auto skin = LocalApplication::MixTexture::Compose(layers);
        benchmark::DoNotOptimize(skin);
    }
}
BENCHMARK(BM_ComposeAndReadBackSkin)->Unit(benchmark::kMillisecond);

}  // namespace
