// Decoding one album photo: a 600 x 450 shot as photo mode stores it (an
// opaque ARGB32 texture written by the game's PNG encoder), read back
// through the album's own path. The favourite preload at the logo takes one
// photo a frame and the album pages decode the photos they come to, so one
// decode has to stay well inside a 33 ms frame.
//   BM_PreloadOnePhoto: PhotoRecord::CreateCache with its thumbnail, as the
//     preload calls it: the capped file read, the capped decoder into a new
//     RGB24 texture, the cache entry and its sprite.
//   BM_DecodePhotoBytes: TextureUtil::LoadImage on the same bytes in memory,
//     the decode alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/core/Color32.h"
#include "engine/device/DateTime.h"
#include "engine/device/FileContents.h"
#include "engine/device/Paths.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture2D.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/PhotoRecord.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using LocalApplication::PhotoCache;
using LocalApplication::PhotoRecord;

constexpr int kWidth = 600, kHeight = 450;

std::uint8_t Channel(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

// A small integer hash: the grass's drawn texture, the same on every run.
double Grain(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xff) / 255.0 - 0.5;
}

// What a garden shot holds: a sky gradient, a grassy ground with its blades,
// round figures and flowers with soft edges. Photo mode crops its frame from
// the 450-wide screen and stretches it to 600 x 450 with point sampling, so
// the scene is drawn at the frame's size and stretched the same way. A flat
// colour would decode in no time and say nothing.
constexpr int kFrameWidth = 450, kFrameHeight = 338;

std::vector<Color32> GardenFrame() {
    struct Disc {
        double x, y, r;
        Color32 colour;
    };
    const std::vector<Disc> discs = {
        {135, 120, 52, Color32(196, 150, 108, 255)}, {150, 172, 21, Color32(240, 215, 190, 255)},
        {315, 135, 41, Color32(120, 100, 90, 255)},  {225, 68, 14, Color32(240, 90, 120, 255)},
        {255, 52, 10, Color32(250, 220, 60, 255)},   {390, 82, 12, Color32(150, 110, 230, 255)},
        {68, 45, 15, Color32(255, 160, 60, 255)},    {352, 225, 9, Color32(255, 255, 255, 255)},
    };
    std::vector<Color32> pixels(static_cast<std::size_t>(kFrameWidth) * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            double r, g, b;
            // Rows run from the bottom up: the ground is the lower part.
            if (y < 195 + 6 * std::sin(x / 30.0)) {
                const double blade = std::sin(x * 0.9 + std::sin(y * 0.3) * 2.0) * 18.0 + Grain(x, y) * 6.0;
                r = 70 + y * 0.1 + blade * 0.4;
                g = 140 + y * 0.15 + blade;
                b = 60 + blade * 0.2;
            } else {
                const double t = (y - 195.0) / (kFrameHeight - 195.0);
                r = 170 - 60 * t;
                g = 215 - 40 * t;
                b = 250 - 10 * t;
            }
            for (const Disc& disc : discs) {
                const double d = std::hypot(x - disc.x, y - disc.y) - disc.r;
                if (d >= 1.0) continue;
                // A one-pixel antialiased rim and a shade towards the lower right.
                const double cover = std::clamp(1.0 - d, 0.0, 1.0);
                const double shade = 1.0 - 0.25 * std::clamp((x - disc.x - (y - disc.y)) / (2.0 * disc.r), 0.0, 1.0);
                r += (disc.colour.r * shade - r) * cover;
                g += (disc.colour.g * shade - g) * cover;
                b += (disc.colour.b * shade - b) * cover;
            }
            pixels[static_cast<std::size_t>(y) * kFrameWidth + x] = Color32(Channel(r), Channel(g), Channel(b), 255);
        }
    }
    return pixels;
}

std::shared_ptr<engine::Texture2D> GardenShot() {
    const std::vector<Color32> frame = GardenFrame();
    std::vector<Color32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<std::size_t>(y) * kWidth + x] =
                frame[static_cast<std::size_t>(y * kFrameHeight / kHeight) * kFrameWidth + x * kFrameWidth / kWidth];
    auto shot = std::make_shared<engine::Texture2D>(kWidth, kHeight, engine::TextureFormat::ARGB32);
    shot->SetPixels32(pixels);
    shot->Apply();
    return shot;
}

// A data folder of its own with the shot written as a new photo's PNG.
class PhotoOnDisk {
public:
    PhotoOnDisk() {
        folder_ = fs::temp_directory_path() / ("pomelin-photo-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        engine::Paths::SetPersistentDataPath(folder_);
        PhotoCache::Clear();
        const engine::DateTime shotTime(2024, 3, 10, 3, 4, 5, engine::DateTimeKind::Utc);
        photo_ = PhotoRecord::Create(GardenShot(), shotTime, 75, 0);
        PhotoCache::Clear();
    }
    ~PhotoOnDisk() {
        PhotoCache::Clear();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    const LocalApplication::Save::PhotoData* photo() const { return photo_.get(); }
    std::vector<std::uint8_t> Bytes() const {
        return engine::FileContents::Load(PhotoRecord::filePath(*photo_), engine::ImageDecoder::kMaxEncodedBytes)
            .bytes;
    }

private:
    fs::path folder_;
    std::shared_ptr<LocalApplication::Save::PhotoData> photo_;
};

void BM_PreloadOnePhoto(benchmark::State& state) {
    PhotoOnDisk disk;
    if (!disk.photo()) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    state.counters["png_bytes"] = static_cast<double>(disk.Bytes().size());
    for (auto _ : state) {
        if (!PhotoRecord::CreateCache(*disk.photo(), true)) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        // Each round starts from an empty table, as a preload after start-up does.
        state.PauseTiming();
        PhotoCache::Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreloadOnePhoto)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoBytes(benchmark::State& state) {
    PhotoOnDisk disk;
    const std::vector<std::uint8_t> bytes = disk.Bytes();
    if (bytes.empty()) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    for (auto _ : state) {
        auto texture = LocalApplication::TextureUtil::LoadImage(bytes, engine::TextureFormat::RGB24);
        if (texture->width() != kWidth) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        benchmark::DoNotOptimize(texture);
    }
}
BENCHMARK(BM_DecodePhotoBytes)->Unit(benchmark::kMillisecond);

}  // namespace
