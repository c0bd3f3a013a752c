/*
 * Supplies the pieces of an album row window: a popup with a back button, a list of rows, and a
 * tap action that lasts as long as the popup. Open comes first, since the other steps need its
 * window. The panel root ties the lifetimes together: the back button destroys it, and its
 * destruction triggers the restoring of the tap action. As that action is one static shared by all
 * rows, each window saves what it finds and hands it back at the end.
 */
#include "game/photo/album/rows/AlbumRowWindow.h"

#include <string>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/UtilScene.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/RxUtil.h"
#include "game/core/SoundId.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {

namespace {

constexpr float kDesignHeight = 1334.0f;

// Both parameters are taken by value so that they live in the coroutine's own frame across the
// wait; the panel whose destruction started it does not have to exist any more.
engine::Task<void> RestoreNextFrame(AlbumRowWindow::RowAction previous, std::function<void()> after) {
    co_await engine::NextFrame();
    AlbumSelectContent::clickAction = std::move(previous);
    if (after) after();
}

}  // namespace

// Divides the safe area's height by the canvas scale to get canvas units: 2400 at a factor of 2
// gives 1200. Without a canvas or scaler the factor stays 1. A factor or height that is not
// positive yields the design height, so callers can subtract margins from a usable number.
float AlbumRowWindow::SafeAreaHeight() {
    SafeAreaResize* safe = Util::GetSafeArea();
    if (!safe) return kDesignHeight;
    // From the scaler's own formula rather than the canvas's present scale,
    // which a canvas built this frame has not received yet.
    float factor = 1.0f;
    if (engine::GameObject* canvas = Util::GetMainCanvasObject(false)) {
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
            factor = scaler->ComputeScaleFactor({static_cast<float>(engine::RenderDevice::screenWidth()),
                                                 static_cast<float>(engine::RenderDevice::screenHeight())});
        }
    }
    const float height = factor > 0.0f ? safe->safeArea.height / factor : 0.0f;
    return height > 0.0f ? height : kDesignHeight;
}

engine::GameObject* AlbumRowWindow::PanelOf(engine::RectTransform* window) {
    if (!window || !window->parent()) return nullptr;
    return PanelBuilder::PanelRoot(window->parent()->gameObject());
}

engine::RectTransform* AlbumRowWindow::Open(const char* sprite, engine::Vector2 size) {
    engine::RectTransform* window = UIUtil::CreatePopupWindow(sprite, size, false);
    if (!window || !window->parent()) return nullptr;
    engine::GameObject* content = window->parent()->gameObject();
    // The button's action holds a Ref instead of a raw pointer, so it does nothing if the panel
    // has been destroyed some other way.
    const engine::Ref<engine::GameObject> panel(PanelBuilder::PanelRoot(content));
    ButtonBuilder back;
    // The button hangs on the window's parent, beside the window, so its position is measured from
    // the panel content's corner and not the window's.
    back.SetParent(content);
    back.SetImage(kBackSprite);
    back.SetSizeBySprite();
    back.SetOrigin(engine::TextAnchor::LowerLeft);
    back.SetPosition(10.0f, 10.0f);
    back.SetSound(std::string(SoundId::se04_cancel));
    back.SetAction([panel] {
        if (engine::GameObject* root = panel.get()) engine::Object::Destroy(root);
    });
    back.Show();
    return window;
}

std::shared_ptr<AlbumRowWindow::RowList> AlbumRowWindow::ShowRows(engine::RectTransform* window,
                                                                 std::vector<AlbumChoice> choices,
                                                                 engine::Vector2 listSize, engine::Vector2 offset,
                                                                 float rowWidth, float spacing) {
    auto list = std::make_shared<RowList>(ResourceManager::GetPrefab(PrefabId::AlbumSelectContent), std::move(choices));
    list->SetSize(listSize);
    list->SetPosition(offset);
    list->DisableBg(true);
    list->SetUiSize(rowWidth, kRowHeight);
    list->SetUiSpacing(spacing);
    // The rows take the list's width; a bar beside them would cover their
    // counts.
    list->ScrollBarHide(true);
    list->SetParent(window);
    list->Show();
    return list;
}

// If action A is set and a window brings B, destroying the panel brings A back. Nested windows
// must therefore close innermost first: an inner one closing last would put back the action of an
// outer window that is already gone.
void AlbumRowWindow::ReplaceClickAction(engine::RectTransform* window, RowAction action, bool delayed,
                                        std::function<void()> after) {
    RowAction previous = AlbumSelectContent::clickAction;
    AlbumSelectContent::clickAction = std::move(action);
    engine::GameObject* panel = PanelOf(window);
    // Without a panel there is no destruction to wait for, so the swap is undone and after runs at
    // once.
    if (!panel) {
        AlbumSelectContent::clickAction = std::move(previous);
        if (after) after();
        return;
    }
    // The lambda is mutable because it moves its captures out; it relies on running once.
    RxUtil::DoOnDestroy(panel, [previous = std::move(previous), after = std::move(after), delayed]() mutable {
        if (delayed) {
            RestoreNextFrame(std::move(previous), std::move(after)).Forget();
            return;
        }
        AlbumSelectContent::clickAction = std::move(previous);
        if (after) after();
    });
}

}  // namespace LocalApplication
