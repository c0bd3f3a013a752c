// A creature album view of 60 photos, all in the photo cache, drawn headless
// on the game's own templates and art (update, layout, draw): one frame while
// the grid pages through the album, 40 units a frame across ten pages of
// six, so cells are re-bound to other photos as pages come into view; and,
// for comparison, a frame of the view standing still. Frames per second are
// items_per_second; cells_rebound counts re-bindings a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "SoftwareScreen.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/ManualClock.h"
#include "engine/device/Paths.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssetBundleList.h"
#include "game/core/GameConst.h"
#include "game/core/UtilScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/album/AlbumManager.h"
#include "game/photo/album/PhotoCache.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumViewsInstall.h"
#include "game/prefabs/AssetBundleSetup.h"
#include "game/ui/lists/ScrollController.h"

namespace {

using namespace LocalApplication;
namespace fs = std::filesystem;

constexpr int kPhotos = GameConst::MaxAlbumCapacity;
constexpr float kStep = 40.0f;
constexpr double kFrame = 1.0 / 30.0;

class AlbumScreen {
public:
    AlbumScreen() {
        folder_ = fs::temp_directory_path() / "pomelin_bench_album_view";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::SetPersistentDataPath(folder_.string());
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>(folder_ / "prefs.json"));
        engine::DeviceClock::SetSource(std::make_shared<engine::ManualClock>(
            engine::DateTime(2023, 12, 21, 3, 0, 0, engine::DateTimeKind::Utc)));
        engine::AssetDelivery::SetFolder({});
        AssetBundleSetup::RegisterTemplates();
        AlbumViewsInstall::Register();
        bench::LoadBundles();
        engine::GameObject::Create("Main")->SetTag("Main");
        Util::GetMainCanvasObject(true);
        PhotoCache::Clear();

        // Sixty photos of the free album, each decoded once into the cache,
        // as a player's album is after the first look at it.
        SaveDataManager* save = SaveDataManager::Instance();
        save->Data()->FreeAlbumCapacity = kPhotos;
        save->SetProgressFlag(SaveDataManager::ProgressId::CharaAlbumTutorial, true, false);
        AlbumManager* albums = AlbumManager::Instance();
        for (int i = 0; i < kPhotos; ++i) {
            auto picture = std::make_shared<engine::Texture2D>(600, 450, engine::TextureFormat::RGB24);
            picture->Apply();
            albums->AddPhoto(GameConst::FreeAlbumId, std::move(picture), false);
        }

        // Opened inside a frame, as the album scene opens it.
        const engine::PhaseListenerId open = engine::PlayerLoop::Add(engine::FramePhase::Update, [this] {
            if (!view_) {
                view_ = CharaAlbum::Make(GameConst::FreeAlbumId);
                view_->Open();
            }
        });
        engine::PlayerLoop::RunFrame(kFrame);
        engine::PlayerLoop::Remove(open);
        for (int i = 0; i < 5; ++i) engine::PlayerLoop::RunFrame(kFrame);
        sc_ = view_->grid() ? view_->grid()->FindScrollController() : nullptr;
        content_ = sc_ ? sc_->content() : nullptr;
    }
    ~AlbumScreen() {
        if (view_) view_->Close();
        view_.reset();
        engine::World::Reset();
        PhotoCache::Clear();
        AssetBundleList::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::DeviceClock::SetSource(nullptr);
        engine::Paths::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    AlbumScreen(const AlbumScreen&) = delete;
    AlbumScreen& operator=(const AlbumScreen&) = delete;

    bool ready() const { return content_ != nullptr; }
    // The grid one step further along; endless paging wraps the pages.
    void Page() {
        x_ -= kStep;
        content_->SetAnchoredPosition({x_, content_->anchoredPosition().y});
        engine::PlayerLoop::RunFrame(kFrame);
    }
    // Bound photos that changed since the last call.
    int Rebound() {
        int changed = 0;
        std::vector<int> now;
        for (PhotoContent* cell : view_->Cells()) now.push_back(cell->index());
        for (std::size_t i = 0; i < now.size(); ++i)
            if (i >= last_.size() || last_[i] != now[i]) ++changed;
        last_ = std::move(now);
        return changed;
    }

private:
    bench::SoftwareScreen screen_;  // first made, last gone
    fs::path folder_;
    std::shared_ptr<CharaAlbum> view_;
    ScrollController* sc_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    float x_ = 0.0f;
    std::vector<int> last_;
};

void BM_AlbumViewPagingFrame(benchmark::State& state) {
    AlbumScreen screen;
    if (!screen.ready()) {
        state.SkipWithError("the album view has no grid");
        return;
    }
    long rebound = 0;
    for (auto _ : state) {
        screen.Page();
        state.PauseTiming();
        rebound += screen.Rebound();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells_rebound"] =
        benchmark::Counter(static_cast<double>(rebound), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AlbumViewPagingFrame)->Unit(benchmark::kMicrosecond);

void BM_AlbumViewStillFrame(benchmark::State& state) {
    AlbumScreen screen;
    for (auto _ : state) engine::PlayerLoop::RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AlbumViewStillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
