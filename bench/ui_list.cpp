// A vertical recycling list of 500 cells (a framed image and a number)
// drawn headless: one frame (update, layout, draw) while the list scrolls
// 40 units a frame, and a fling from the top through the whole list. Frames
// (or flings) per second are items_per_second; cells_rebound_per_frame
// counts the cells re-bound to another item in a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SoftwareScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/prefabs/DefaultScrollViewPrefab.h"
#include "game/ui/lists/ContentChanger.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/lists/ScrollController.h"

namespace {

using namespace LocalApplication;

// Cells re-bound to another item since the start.
std::uint64_t rebinds = 0;
// Held at namespace scope because CellTemplate is handed to the list as a plain function and has
// no other way to receive it. ListScreen sets it before building the list and releases it when
// torn down.
std::shared_ptr<engine::Sprite> frameSprite;

class BenchCell : public ContentChanger<int> {
protected:
    // Each call counts as one rebind, including those made while the list is first filled; the
    // benchmarks therefore take their starting count after ListScreen is built. A cell without a
    // Text below it is still counted.
    void ChangeContent() override {
        ++rebinds;
        if (auto* label = gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(std::to_string(key));
    }
};

// The downcast holds because the object is created with RectTransform as its transform type.
engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
}

engine::GameObject* CellTemplate(engine::Transform* parent) {
    engine::RectTransform* root = Rect("Cell", parent);
    auto* image = root->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(frameSprite);
    image->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* label = Rect("Number", root);
    // Anchors at opposite corners with no extra size stretch the label over the whole cell,
    // whatever size the list gives it.
    label->SetAnchorMin({0, 0});
    label->SetAnchorMax({1, 1});
    label->SetSizeDelta({0, 0});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(36);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    root->gameObject()->AddComponent<BenchCell>();
    return root->gameObject();
}

class ListScreen {
public:
    ListScreen() {
        auto texture = std::make_shared<engine::Texture2D>(32, 32);
        texture->Apply();
        // A border of 8 on each side leaves a 16 x 16 centre of the 32 x 32 texture to stretch
        // when the image is sliced.
        frameSprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f,
                                             engine::Vector4(8, 8, 8, 8));

        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({750, 1334});
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::Canvas::ForceUpdateCanvases();

        std::vector<int> keys;
        for (int i = 0; i < 500; ++i) keys.push_back(i);
        list = std::make_shared<HeavyListBuilder<BenchCell, int>>(&DefaultScrollViewPrefab::Create, &CellTemplate, keys);
        list->SetParent(canvas->transform());
        list->SetSize(600, 1100);
        // Cells 100 high with gaps of 10 repeat every 110 units, so the 1100-high view spans ten
        // rows, and 500 rows make about 55,000 units of content.
        list->SetUiSize(560, 100);
        list->SetUiSpacing(0, 10);
        engine::GameObject* view = list->Show();
        sc = view->GetComponentInChildren<ScrollController>();
        // One frame runs the layout, so that the content has its real height before end() reads
        // it.
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
    // The list goes first, then the world's objects, then the shared sprite. Members are destroyed
    // after this body, so screen_ is still alive while all of these are released.
    ~ListScreen() {
        list.reset();
        engine::World::Reset();
        frameSprite.reset();
    }
    ListScreen(const ListScreen&) = delete;
    ListScreen& operator=(const ListScreen&) = delete;

    // The furthest scroll offset: content height less the 1100 view height, which must match the
    // height passed to SetSize. For about 55,000 units of content it is near 53,900.
    float end() const { return sc->content()->rect().height - 1100.0f; }

    std::shared_ptr<HeavyListBuilder<BenchCell, int>> list;
    ScrollController* sc = nullptr;

private:
    bench::SoftwareScreen screen_;
};

void BM_RecyclingListScrolling(benchmark::State& state) {
    ListScreen screen;
    engine::RectTransform* content = screen.sc->content();
    const std::uint64_t before = rebinds;
    float y = 0.0f;
    for (auto _ : state) {
        y += 40.0f;
        // At 40 units a frame a new row comes into view about every 2.75 frames. The jump back to
        // the top comes after some 1,350 frames and brings in a whole view of other items at once.
        if (y > screen.end()) y = 0.0f;
        content->SetAnchoredPosition({0.0f, y});
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
    }
    state.counters["cells_rebound_per_frame"] =
        static_cast<double>(rebinds - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecyclingListScrolling)->Unit(benchmark::kMillisecond);

// From the top, a fling fast enough to glide to the far end; it ends when
// the view comes to rest there.
void BM_RecyclingListFling(benchmark::State& state) {
    ListScreen screen;
    engine::RectTransform* content = screen.sc->content();
    std::uint64_t frames = 0;
    const std::uint64_t before = rebinds;
    for (auto _ : state) {
        // Each fling starts from the top, and the frame that settles the view there is included in
        // the frame count and in the time.
        content->SetAnchoredPosition({0.0f, 0.0f});
        engine::PlayerLoop::RunFrame(1.0 / 30.0);
        ++frames;
        // The speed scales with the distance to cover, so it follows the length of the list:
        // roughly 118,600 for an end near 53,900.
        screen.sc->SetVelocity({0.0f, 2.2f * screen.end()});
        // The loop ends when the velocity is exactly zero. The limit of 600 frames, 20 simulated
        // seconds, keeps a fling that never settles from hanging the benchmark.
        for (int i = 0; i < 600 && screen.sc->velocity() != engine::Vector2::zero(); ++i) {
            engine::PlayerLoop::RunFrame(1.0 / 30.0);
            ++frames;
        }
    }
    state.counters["frames_per_fling"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["cells_rebound_per_frame"] = static_cast<double>(rebinds - before) / static_cast<double>(frames);
    // The rate flag divides frames by elapsed time and the invert flag turns that over, giving
    // seconds per frame.
    state.counters["seconds_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecyclingListFling)->Unit(benchmark::kMillisecond);

}  // namespace
