/*
 * Shows a web page in a native view and, beside it, a game panel with the close button, and keeps
 * the two in step. Show opens or reuses both; the button, the back key, a vanished panel and the
 * scene's end all lead to Hide, which removes the panel and hides the view. Whether the view is
 * visible is the state that decides everything, including when PauseLoader is switched back on.
 */
#include "game/share/ShowWeb.h"

#include <cmath>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/device/AppInfo.h"
#include "engine/device/web/WebView.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/NetworkUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UiColors.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/DialogType.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

void ShowWeb::Show(const std::string& url) {
    if (!NetworkUtil::IsNetworkConnected()) {
        auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
        dialog->SetText(kNetworkText, true);
        dialog->Show();
        return;
    }
    if (ShowWeb* self = Instance()) self->Open(url);
}

void ShowWeb::Close() {
    // Asks without making one: with no ShowWeb there is no page to close.
    if (!Instantiated()) return;
    if (ShowWeb* self = Instance()) self->Hide();
}

bool ShowWeb::IsShowing() {
    if (!Instantiated()) return false;
    const ShowWeb* self = Instance();
    // Hide keeps the view object for the next page, so its existence alone does not mean a page is
    // up.
    return self != nullptr && self->view_ != nullptr && self->view_->visible();
}

engine::WebViewMargins ShowWeb::Margins(float safeX, float safeY, float safeWidth, float safeHeight, float screenWidth,
                                        float screenHeight, float canvasScale) {
    // The bar height is in canvas units and is scaled to pixels; a scale of zero or less counts as
    // 1. With a 1080x1920 screen, a safe area at (0, 60) of 1080x1740 and scale 1.5, the bar is
    // 90, bottom is 60 and top is 1920 - 1800 + 90 = 210.
    const float bar = TopBarHeight * (canvasScale > 0.0f ? canvasScale : 1.0f);
    // A safe area reaching past the screen gives a negative distance, which becomes 0.
    const auto whole = [](float pixels) { return pixels > 0.0f ? static_cast<int>(std::lround(pixels)) : 0; };
    engine::WebViewMargins margins;
    // The page stays inside the safe area and below the close button's bar
    // at its top.
    margins.left = whole(safeX);
    margins.bottom = whole(safeY);
    margins.right = whole(screenWidth - (safeX + safeWidth));
    margins.top = whole(screenHeight - (safeY + safeHeight) + bar);
    return margins;
}

void ShowWeb::Open(const std::string& url) {
    PauseLoader::SetEnabledIfExisting(false);
    if (!view_) view_ = engine::WebView::Make();
    view_->Init(std::string(kUserAgentPrefix) + engine::AppInfo::PackageId());
    view_->LoadURL(url);

    const float screenWidth = static_cast<float>(engine::RenderDevice::screenWidth());
    const float screenHeight = static_cast<float>(engine::RenderDevice::screenHeight());
    engine::Rect area(0.0f, 0.0f, screenWidth, screenHeight);
    float scale = 1.0f;
    if (SafeAreaResize* safe = Util::GetSafeArea()) {
        // Without reserved space the area stays the whole screen, and only the bar takes room.
        if (safe->ExistsSafeAreaSpace()) area = safe->safeArea;
        if (engine::Transform* canvas = safe->transform()->parent()) scale = canvas->localScale().x;
    } else if (engine::GameObject* canvas = Util::GetMainCanvasObject(false)) {
        scale = canvas->transform()->localScale().x;
    }
    view_->SetMargins(Margins(area.x, area.y, area.width, area.height, screenWidth, screenHeight, scale));

    // A second page goes into the view that is up, under the same close button.
    if (view_->visible()) {
        // The panel is built only if its reference is empty; building it every time would stack
        // panels, and Hide would destroy just the last.
        if (!panel_) BuildPanel();
        return;
    }
    // The panel comes before the view is shown, because Update closes a visible page that has no
    // panel.
    BuildPanel();
    view_->Show();
}

void ShowWeb::Hide() {
    if (engine::GameObject* panel = panel_.get()) engine::Object::Destroy(panel);
    // Cleared before the early return, so a repeated call finds nothing left to destroy.
    panel_ = nullptr;
    if (!view_ || !view_->visible()) return;
    view_->Hide();
    // Reached only when a visible page was closed. A Hide with no page up leaves the loader as it
    // is, in case another flow has switched it off.
    PauseLoader::SetEnabledIfExisting(true);
}

void ShowWeb::BuildPanel() {
    PanelBuilder pb;
    pb.SetColor(engine::Color::white());
    pb.SetName("ShowWebPanel");
    engine::GameObject* content = pb.Show();
    // panel_ then stays empty, and the next Update hides the page again.
    if (!content) return;
    // The root is kept rather than the content, so that Hide removes the whole panel.
    panel_ = PanelBuilder::PanelRoot(content);

    ButtonBuilder close;
    close.SetImage(kCloseSprite);
    close.SetSize(CloseButtonWidth, CloseButtonHeight);
    close.SetOrigin(engine::TextAnchor::UpperRight);
    close.SetPosition(0.0f, 0.0f);
    close.SetLabel(kCloseText, true, CloseFontSize, ButtonBuilder::Wrap::Wrap);
    // The label fills the button, which the template's text size would not.
    close.SetLabelOffset(4.0f, -4.0f, -4.0f, 4.0f);
    close.SetLabelColor(engine::Color::white());
    close.SetLabelOutline(OutlineType::RichOutline, UiColors::textColor, CloseOutlineWidth);
    close.SetName("CloseButton");
    close.SetParent(content);
    close.SetAction([] { ShowWeb::Close(); });
    close.Show();
}

void ShowWeb::Update() {
    if (!view_ || !view_->visible()) return;
    // A scene that closed the newest panel with the back key took the page with it.
    engine::GameObject* panel = panel_.get();
    // A destroyed object may still be reachable while its destruction is pending, so both states
    // count as gone.
    if (panel == nullptr || panel->IsBeingDestroyed()) {
        Hide();
        return;
    }
    if (!GameInput::IsDown("Cancel")) return;
    if (view_->CanGoBack()) {
        view_->GoBack();
    } else {
        Hide();
    }
}

void ShowWeb::OnDestroy() {
    // The page goes with its scene; the game resumes as usual again.
    Hide();
    // Hide has to come first: with view_ already empty it would return before switching the loader
    // back on.
    view_.reset();
    Singleton<ShowWeb>::OnDestroy();
}

}  // namespace LocalApplication
