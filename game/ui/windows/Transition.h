#pragma once
// The full-screen overlay of scene changes and other cuts, above everything
// on its own canvas, for the whole run. A fade steps once a frame on
// unscaled time; at most one runs, and a newer fade, Set, Clear or Stop
// cancels the running one where it stands (its task ends as cancelled).
//
// A new overlay covers the screen in opaque black until a fade-in or Clear.
// A fade-out that runs its course ends fully covered, whatever the frame
// times, so a scene switch never shows the old scene through the overlay.
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"
#include "game/ui/windows/TransitionType.h"

namespace LocalApplication {

class Transition : public Singleton<Transition> {
public:
    static constexpr int kSortingOrder = 32767;
    static constexpr const char* kImageName = "Transition Image";
    static constexpr const char* kSpriteName = "TranstionName";

    bool isRunning() const { return isRunning_; }
    void SetIsRunning(bool running) { isRunning_ = running; }
    // The overlay image exists and is shown.
    bool isActive() const;
    // Red, green and blue are drawn; the fades drive alpha.
    engine::Color color() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }
    // The running fade's token; a new source when none is held.
    engine::CancellationToken cancelToken();
    TransitionType type() const { return transitionType_; }
    // Stores the pattern and prepares the image for it.
    void SetType(TransitionType type);
    engine::GameObject* transImageObj() const { return transImageObj_.get(); }
    engine::Image* transImage() const { return transImage_.get(); }

    // Stops a running fade; 0 or less hides the overlay, else shows it at
    // that progress.
    void Set(float progress);
    void Clear() { Set(0.0f); }
    void Stop();
    // Covers the screen over time seconds; the overlay stays shown.
    engine::Task<void> FadeoutTask(float time);
    // Uncovers the screen over time seconds, then hides the overlay.
    engine::Task<void> FadeinTask(float time);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp();
    void InitTransition();
    void UpdateTransition(float progress);
    void ShowImage(bool show);
    engine::Task<void> Fade(float time, bool fadeIn);

    bool isRunning_ = false;
    engine::Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> transImageObj_;
    engine::Ref<engine::Image> transImage_;
    std::optional<engine::CancellationTokenSource> cancelSource_;
    TransitionType transitionType_ = TransitionType::Fade;
};

}  // namespace LocalApplication
