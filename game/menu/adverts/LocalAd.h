#pragma once
// The held house advert: its entry, its picture once it has arrived, and the
// full-screen panel while it is shown. Main thread only.
//
// The panel is black over the whole screen with the picture (fitted into
// 640 x 700, its proportions kept) that opens the entry's link when tapped,
// and a "×" in the upper right corner that closes it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/device/TimeSpan.h"
#include "game/menu/adverts/IAdData.h"

namespace LocalApplication {

class LocalAd {
public:
    static constexpr engine::Vector2 kPictureBox{640.0f, 700.0f};
    static constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
    static constexpr int kCloseFontSize = 200;
    // Object names on the panel, for whoever looks for them (tests, scripts).
    static constexpr const char* kPanelName = "LocalAdPanel";
    static constexpr const char* kCloseName = "LocalAdClose";
    static constexpr const char* kPictureName = "LocalAdPicture";

    explicit LocalAd(std::shared_ptr<IAdData> adData);
    // Stops a loading still under way; a shown panel stays (the manager
    // removes it when it means to).
    ~LocalAd();
    LocalAd(const LocalAd&) = delete;
    LocalAd& operator=(const LocalAd&) = delete;

    const std::shared_ptr<IAdData>& adData() const { return adData_; }
    const std::shared_ptr<engine::Texture2D>& texture() const { return state_->texture; }
    bool isLoaded() const { return state_->texture != nullptr; }
    // The shown panel (its root), or null.
    engine::GameObject* panel() const { return panel_.get(); }
    // Tells this advert apart from a later one at the same address.
    std::uint64_t id() const { return id_; }

    // Fetches the picture; a timeout of zero or less waits as long as it
    // takes. onLoaded runs once the picture is stored, never inside the
    // call; a failure or the time-out stores nothing and calls nothing.
    void Load(engine::TimeSpan timeout, std::function<void()> onLoaded);

    // Builds the panel over the main canvas. onPanelGone runs once when the
    // panel is destroyed while its scene lives, whoever destroyed it.
    void Show(std::function<void()> onPanelGone);
    void DestroyPanel();

    // The picture's size on the panel: scaled so it just fits the box.
    static engine::Vector2 FitPicture(engine::Vector2 picture);

private:
    struct State {
        std::shared_ptr<engine::Texture2D> texture;
    };

    std::shared_ptr<IAdData> adData_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    engine::CancellationTokenSource lifetime_;
    engine::Ref<engine::GameObject> panel_;
    std::uint64_t id_;
};

}  // namespace LocalApplication
