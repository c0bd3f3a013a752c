// A creature shot as photo mode takes it, on a 450 x 800 software screen:
// the main camera drawn into a temporary target and read back (RGB24), the
// frame cut out (a 300 x 225 frame at the canvas scale of 0.6), the point
// resize to 600 x 450 and the PNG encoded and written whole into the photo
// folder. It runs inside one frame, so it has to stay well inside 33 ms.
//   BM_CreatureShot: the whole shot.
//   BM_CaptureOnly: the capture alone, for comparison.
//   BM_WritePhotoOnly: the PNG encoded and written, what the save question's
//     Yes costs in the game (the shot frame itself pays capture, crop and
//     resize).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/core/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/photo/TextureUtil.h"
#include "game/photo/mode/PhotoFrameGeometry.h"
#include "SoftwareScreen.h"

namespace {

namespace fs = std::filesystem;
using LocalApplication::CropBlock;
using LocalApplication::PhotoFrameGeometry;
using LocalApplication::TextureUtil;

constexpr int kWidth = bench::SoftwareScreen::kWidth, kHeight = bench::SoftwareScreen::kHeight;
// 450 pixels for the 750-unit canvas.
constexpr float kCanvasScale = 0.6f;

// A picture with some texture, so the PNG has real work to do.
std::shared_ptr<engine::Texture2D> Pattern(int size) {
    auto tex = std::make_shared<engine::Texture2D>(size, size, engine::TextureFormat::RGBA32);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            const auto grain = static_cast<std::uint8_t>((h >> 16) & 0x3f);
            pixels[static_cast<std::size_t>(y * size + x)] = {static_cast<std::uint8_t>(90 + grain),
                                                              static_cast<std::uint8_t>(150 + grain / 2),
                                                              static_cast<std::uint8_t>(60 + x % 64), 255};
        }
    tex->SetPixels32(pixels);
    tex->Apply();
    return tex;
}

// The stage camera's view of a ground and a few dozen creature-sized
// pictures.
engine::Camera* BuildStage() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.8f);
    const auto ground = engine::Sprite::Create(Pattern(256), {0.0f, 0.0f, 256.0f, 256.0f}, {0.5f, 0.5f}, 12.0f);
    const auto body = engine::Sprite::Create(Pattern(128), {0.0f, 0.0f, 128.0f, 128.0f}, {0.5f, 0.5f}, 100.0f);
    engine::GameObject::Create("Ground")->AddComponent<engine::SpriteRenderer>()->SetSprite(ground);
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Creature");
        go->transform()->SetPosition({static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) * 2.0f - 4.0f, 0.0f});
        go->AddComponent<engine::SpriteRenderer>()->SetSprite(body);
    }
    return camera;
}

struct PhotoFolder {
    PhotoFolder() : path(fs::temp_directory_path() / ("pomelin-bench-shot-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~PhotoFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

void BM_CreatureShot(benchmark::State& state) {
    bench::SoftwareScreen screen;
    engine::Camera* camera = BuildStage();
    PhotoFolder folder;
    const fs::path file = folder.path / "20231221-030000_000.png";
    // The frame as it opens round a creature in the middle of the screen.
    const CropBlock block = PhotoFrameGeometry::Crop({-150.0f, -112.5f, 300.0f, 225.0f}, kCanvasScale, kWidth, kHeight);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto capture = engine::CameraCapture::Capture(*camera, kWidth, kHeight, engine::TextureFormat::RGB24);
        auto photo = TextureUtil::Crop(capture.get(), block.x, block.y, block.width, block.height);
        capture.reset();
        photo->Resize(600, 450);
        if (!TextureUtil::SaveToPngFile(photo.get(), file)) state.SkipWithError("the PNG was not written");
        bytes = fs::file_size(file);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CreatureShot)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CaptureOnly(benchmark::State& state) {
    bench::SoftwareScreen screen;
    engine::Camera* camera = BuildStage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::CameraCapture::Capture(*camera, kWidth, kHeight, engine::TextureFormat::RGB24));
    }
}
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WritePhotoOnly(benchmark::State& state) {
    bench::SoftwareScreen screen;
    engine::Camera* camera = BuildStage();
    PhotoFolder folder;
    const fs::path file = folder.path / "20231221-030000_000.png";
    const CropBlock block = PhotoFrameGeometry::Crop({-150.0f, -112.5f, 300.0f, 225.0f}, kCanvasScale, kWidth, kHeight);
    auto capture = engine::CameraCapture::Capture(*camera, kWidth, kHeight, engine::TextureFormat::RGB24);
    auto photo = TextureUtil::Crop(capture.get(), block.x, block.y, block.width, block.height);
    photo->Resize(600, 450);
    for (auto _ : state) {
        if (!TextureUtil::SaveToPngFile(photo.get(), file)) state.SkipWithError("the PNG was not written");
    }
}
BENCHMARK(BM_WritePhotoOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
