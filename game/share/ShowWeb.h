#pragma once
// A web page over the whole game (the terms of use, the privacy policy) with
// a close button in a white bar at the top; the back key steps back through
// the page's history and then closes it. It goes with its scene. While a
// page is shown the resume loader rests, so coming back from the system's
// browser does not reload the game under the page, and the scene
// controllers leave the back key alone (IsShowing).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/web/IWebView.h"
#include "game/core/Singleton.h"

namespace LocalApplication {

class ShowWeb : public Singleton<ShowWeb> {
public:
    static constexpr const char* kNetworkText = "通信に失敗しました\n電波環境や端末オプションを\nご確認ください";
    static constexpr const char* kCloseText = "閉じる";
    static constexpr const char* kCloseSprite = "window_white";
    static constexpr const char* kUserAgentPrefix = "Stagio_";
    // The white bar above the page that carries the close button.
    static constexpr float TopBarHeight = 60.0f;
    static constexpr float CloseButtonWidth = 120.0f;
    static constexpr float CloseButtonHeight = 50.0f;
    static constexpr int CloseFontSize = 20;
    static constexpr float CloseOutlineWidth = 3.0f;

    // Offline: the network dialog and nothing else. A second address while a
    // page is shown replaces the page.
    static void Show(const std::string& url);
    // Nothing when no page is shown.
    static void Close();
    // A live ShowWeb whose view is up; makes none.
    static bool IsShowing();

    // Screen pixels the page leaves free, from the safe area (origin lower
    // left), the screen's size and the main canvas's scale.
    static engine::WebViewMargins Margins(float safeX, float safeY, float safeWidth, float safeHeight,
                                          float screenWidth, float screenHeight, float canvasScale);

    engine::IWebView* view() const { return view_.get(); }
    engine::GameObject* panel() const { return panel_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Open(const std::string& url);
    void Hide();
    void BuildPanel();

    std::unique_ptr<engine::IWebView> view_;
    engine::Ref<engine::GameObject> panel_;
};

}  // namespace LocalApplication
