// A YesNo dialog of the game's own templates and art, from Show to its first
// drawn frame (update, layout, draw, headless on the software renderer):
// the panel, the 600 x 400 window, its two-line text and both buttons.
// Dialogs per second are items_per_second; objects_made counts the objects
// one dialog adds. A later frame with the dialog open is the baseline: the
// drawing every frame pays, against which the making of the dialog shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "SoftwareScreen.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/PreferenceFile.h"
#include "game/core/AssetBundleList.h"
#include "game/core/UtilScene.h"
#include "game/prefabs/AssetBundleSetup.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace {

using namespace LocalApplication;

class DialogScreen {
public:
    DialogScreen() {
        // Preferences of their own, so the run leaves the player's alone.
        prefs_ = std::filesystem::temp_directory_path() / "pomelin_bench_ui_dialog_prefs.json";
        engine::PlayerPrefs::SetStore(std::make_shared<engine::PreferenceFile>(prefs_));
        engine::AssetDelivery::SetFolder({});
        AssetBundleSetup::RegisterTemplates();
        bench::LoadBundles();
        engine::GameObject::Create("Main")->SetTag("Main");
        Util::GetMainCanvasObject(true);
        // One dialog first: atlases, fonts and glyphs are then warm, as in a
        // running game.
        Close(Show());
    }
    ~DialogScreen() {
        engine::World::Reset();
        AssetBundleList::Unload();
        engine::PlayerPrefs::SetStore(nullptr);
        std::error_code ignored;
        std::filesystem::remove(prefs_, ignored);
    }
    DialogScreen(const DialogScreen&) = delete;
    DialogScreen& operator=(const DialogScreen&) = delete;

    static engine::GameObject* Show() {
        DialogBuilder dialog(DialogType::YesNo);
        dialog.SetText("このぽめりんを\nおうちにかえしますか？", false);
        dialog.SetButtonListener(DialogBuilder::YES, [] {});
        dialog.SetOnDestroy([] {});
        engine::GameObject* content = dialog.Show();
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        return content;
    }
    static void Close(engine::GameObject* content) {
        engine::Object::Destroy(PanelBuilder::PanelRoot(content));
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }

private:
    bench::SoftwareScreen screen_;  // first made, last gone
    std::filesystem::path prefs_;
};

void BM_YesNoDialogToFirstFrame(benchmark::State& state) {
    DialogScreen screen;
    std::size_t made = 0;
    for (auto _ : state) {
        const std::size_t before = engine::World::ObjectCount();
        engine::GameObject* content = DialogScreen::Show();
        benchmark::DoNotOptimize(content);
        state.PauseTiming();
        made = engine::World::ObjectCount() - before;
        DialogScreen::Close(content);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["objects_made"] = static_cast<double>(made);
}
BENCHMARK(BM_YesNoDialogToFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithDialogOpen(benchmark::State& state) {
    DialogScreen screen;
    engine::GameObject* content = DialogScreen::Show();
    for (auto _ : state) engine::PlayerLoop::RunFrame(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations());
    DialogScreen::Close(content);
}
BENCHMARK(BM_FrameWithDialogOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
