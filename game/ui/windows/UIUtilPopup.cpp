/*
 * Builds popup windows in two kinds, and title bars to put on them. In both kinds the panel is
 * shown first, the window image goes on its content object, and the close button goes on the
 * window. The CreatePopupWindow forms end in the first of them, where closing destroys the popup
 * directly. The OpenPopupWindow forms end in their own first one, where the panel's click and the
 * close button share one callback that shrinks the window before destroying the content.
 */
#include "game/ui/windows/UIUtilPopup.h"

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundId.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/UiSound.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication::UIUtil {
namespace {

// Used for both the growing and the shrinking.
constexpr float kOpenSeconds = 0.2f;
constexpr float kStartScale = 0.01f;
// Gap between the window's bottom edge and the button's, as the button is anchored and pivoted at
// its bottom centre.
constexpr float kCloseY = 25.0f;
constexpr float kTitleHeight = 50.0f;

// For closes that no button sounds for itself: the panel click of a Create popup, and each
// accepted close of an Open one.
void PlayCancel() { UiSound::Play(std::string(SoundId::se04_cancel)); }

engine::RectTransform* AsRect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// Shared by both kinds of popup. The caller sets what is special to its kind, such as tiling or
// scale, on the builder beforehand, because the image is shown here.
engine::GameObject* ShowWindow(ImageBuilder& ib, engine::GameObject* content, engine::Vector2 pos,
                               engine::Vector2 size) {
    ib.SetSize(size);
    ib.SetPosition(pos);
    // Presses on the window stop there and never reach the panel behind.
    ib.SetEventTrigger(true);
    ib.SetParent(content);
    return ib.Show();
}

// The close button at the bottom centre of the window.
void ShowCloseButton(ButtonBuilder& close, engine::GameObject* window) {
    close.SetImage(kCloseSprite);
    // Needs the image set just before, as the size is taken from it.
    close.SetSizeBySprite();
    close.SetPivot(0.5f, 0.0f);
    close.SetAnchor(0.5f, 0.0f);
    close.SetPosition(0.0f, kCloseY);
    close.SetParent(window);
    close.Show();
}

// The animated popup's close: ignored while the window grows or shrinks.
void CloseAnimated(const engine::Ref<engine::RectTransform>& window, const engine::Ref<engine::GameObject>& content) {
    engine::RectTransform* rt = window.get();
    // The reference is empty until OpenPopupWindow has filled it in. Without the tween test, a
    // second click during the shrinking would play the sound again and start another tween on the
    // same window.
    if (!rt || engine::Tweens::IsTweening(rt)) return;
    PlayCancel();
    engine::Tweens::Scale(rt, engine::Vector3(0.0f, 0.0f, 0.0f), kOpenSeconds)
        ->SetEase(engine::Ease::OutQuart)
        ->SetUpdate(true)
        ->OnComplete([content] {
            // Tested again because the content may have been removed while the window was
            // shrinking, for instance by the back key. The reference is captured by value, as this
            // runs after the function has returned.
            if (content) engine::Object::Destroy(content.get());
        });
}

}  // namespace

engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Vector2 pos, engine::Vector2 size,
                                         bool showClose) {
    PanelBuilder pb;
    // The panel removes itself on a click, so the action below only has to add the sound.
    pb.WillDestroyOnClick(true);
    pb.SetAction(&PlayCancel);
    engine::GameObject* content = pb.Show();
    if (!content) return nullptr;
    ImageBuilder ib(imagePath, false);
    engine::GameObject* window = ShowWindow(ib, content, pos, size);
    if (!window) return nullptr;
    if (showClose) {
        ButtonBuilder close;
        // The button plays its own sound, so its action only destroys the panel.
        close.SetSound(std::string(SoundId::se04_cancel));
        // Held as a reference and tested when the button is pressed, not as a bare pointer that
        // could outlive the panel.
        const engine::Ref<engine::GameObject> panel = PanelBuilder::PanelRoot(content);
        close.SetAction([panel] {
            if (panel) engine::Object::Destroy(panel.get());
        });
        ShowCloseButton(close, window);
    }
    return AsRect(window);
}

engine::RectTransform* CreatePopupWindow(const std::string& imagePath, float x, float y, float width, float height,
                                         bool showClose) {
    return CreatePopupWindow(imagePath, {x, y}, {width, height}, showClose);
}

// A rectangle from (0, 0) to (200, 100) gives position (100, 50) and size (200, 100).
engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Rect rect, bool showClose) {
    return CreatePopupWindow(imagePath, rect.center(), rect.size(), showClose);
}

engine::RectTransform* CreatePopupWindow(const std::string& imagePath, engine::Vector2 size, bool showClose) {
    return CreatePopupWindow(imagePath, engine::Vector2::zero(), size, showClose);
}

engine::RectTransform* CreatePopupWindow(const std::string& imagePath, float width, float height, bool showClose) {
    return CreatePopupWindow(imagePath, engine::Vector2::zero(), {width, height}, showClose);
}

engine::RectTransform* CreatePopupWindow(engine::Vector2 pos, engine::Vector2 size, bool, bool showClose) {
    return CreatePopupWindow(kPopupWindowSprite, pos, size, showClose);
}

engine::RectTransform* CreatePopupWindow(engine::Rect rect, bool, bool showClose) {
    return CreatePopupWindow(kPopupWindowSprite, rect, showClose);
}

engine::RectTransform* CreatePopupWindow(float x, float y, float width, float height, bool, bool showClose) {
    return CreatePopupWindow(kPopupWindowSprite, {x, y}, {width, height}, showClose);
}

engine::RectTransform* CreatePopupWindow(engine::Vector2 size, bool, bool showClose) {
    return CreatePopupWindow(kPopupWindowSprite, engine::Vector2::zero(), size, showClose);
}

engine::RectTransform* CreatePopupWindow(float width, float height, bool, bool showClose) {
    return CreatePopupWindow(kPopupWindowSprite, engine::Vector2::zero(), {width, height}, showClose);
}

// The full form of the animated popup. The close callback has to exist before the panel is shown,
// yet it acts on objects made only afterwards, hence the two shared holders.
engine::RectTransform* OpenPopupWindow(const std::string& imageId, engine::Vector2 pos, engine::Vector2 size,
                                       bool showClose) {
    // Filled in once the window exists; the panel's click needs it.
    auto window = std::make_shared<engine::Ref<engine::RectTransform>>();
    // Shared, not copied: the callback is made while both references are still empty, and a copy
    // of them would stay empty for good.
    auto content = std::make_shared<engine::Ref<engine::GameObject>>();
    // One callback for the panel and the button, so both obey the same tween test and play the
    // same sound.
    const std::function<void()> close = [window, content] { CloseAnimated(*window, *content); };

    PanelBuilder pb;
    pb.SetAction(close);
    engine::GameObject* made = pb.Show();
    if (!made) return nullptr;
    *content = made;
    ImageBuilder ib(imageId, false);
    ib.SetTiledType();
    // Set before the image is shown, so that the window does not appear at full size before it
    // grows.
    ib.SetScale(engine::Vector3(kStartScale, kStartScale, 1.0f));
    engine::RectTransform* rt = AsRect(ShowWindow(ib, made, pos, size));
    if (!rt) return nullptr;
    *window = rt;
    // Closing is refused while this runs: a click at 0.1 s is dropped, while one at 0.3 s starts
    // the shrinking and the content goes at about 0.5 s.
    engine::Tweens::Scale(rt, engine::Vector3(1.0f, 1.0f, 1.0f), kOpenSeconds)
        ->SetEase(engine::Ease::InQuart)
        ->SetUpdate(true);
    if (showClose) {
        ButtonBuilder button;
        // CloseAnimated plays the sound itself, and only for a close it accepts; a sound on the
        // button would double it and also be heard on ignored presses.
        button.NoSound();
        button.SetAction(close);
        ShowCloseButton(button, rt->gameObject());
    }
    return rt;
}

engine::RectTransform* OpenPopupWindow(const std::string& imageId, engine::Vector2 size, bool showClose) {
    return OpenPopupWindow(imageId, engine::Vector2::zero(), size, showClose);
}

engine::RectTransform* OpenPopupWindow(const std::string& imageId, float x, float y, float width, float height,
                                       bool showClose) {
    return OpenPopupWindow(imageId, {x, y}, {width, height}, showClose);
}

engine::RectTransform* OpenPopupWindow(const std::string& imageId, float width, float height, bool showClose) {
    return OpenPopupWindow(imageId, engine::Vector2::zero(), {width, height}, showClose);
}

engine::RectTransform* OpenPopupWindow(engine::Vector2 pos, engine::Vector2 size, bool, bool showClose) {
    return OpenPopupWindow(kPopupWindowSprite, pos, size, showClose);
}

engine::RectTransform* OpenPopupWindow(engine::Vector2 size, bool, bool showClose) {
    return OpenPopupWindow(kPopupWindowSprite, engine::Vector2::zero(), size, showClose);
}

engine::RectTransform* OpenPopupWindow(float x, float y, float width, float height, bool, bool showClose) {
    return OpenPopupWindow(kPopupWindowSprite, {x, y}, {width, height}, showClose);
}

engine::RectTransform* OpenPopupWindow(float width, float height, bool, bool showClose) {
    return OpenPopupWindow(kPopupWindowSprite, engine::Vector2::zero(), {width, height}, showClose);
}

namespace {

// Shared by the plain and the localized titles, which differ only in how their text builder is
// made. The bar must exist before the text, which is its child; without a bar no text is shown.
engine::RectTransform* ShowTitle(const std::string& imageId, TextBuilder& text, float width, float y,
                                 engine::RectTransform* window) {
    ImageBuilder bar(imageId, false);
    bar.SetSize(width, kTitleHeight);
    // Anchored to the window's top centre, so a negative y moves the bar down into the window.
    bar.SetAnchor(0.5f, 1.0f);
    bar.SetPosition(0.0f, y);
    bar.SetParent(window);
    engine::GameObject* made = bar.Show();
    if (!made) return nullptr;
    text.SetColor(UiColors::textColor);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Leaves 50 of the width and 10 of the height free: a bar of 400 by 50 gets a text box of 350
    // by 40, into which the title is then fitted.
    text.SetSize(width - 50.0f, 40.0f);
    text.ResizeForBestFit();
    text.SetParent(made);
    text.Show();
    return AsRect(made);
}

}  // namespace

engine::RectTransform* CreateWindowTitle(const std::string& imageId, const std::string& title, float width, float y,
                                         engine::RectTransform* window) {
    TextBuilder text(title, true);
    return ShowTitle(imageId, text, width, y, window);
}

engine::RectTransform* CreateWindowTitle(const std::string& imageId, const LocalizationHash& title, float width,
                                         float y, engine::RectTransform* window) {
    TextBuilder text(title);
    return ShowTitle(imageId, text, width, y, window);
}

engine::RectTransform* CreateWindowTitle(const std::string& title, float width, float y,
                                         engine::RectTransform* window) {
    return CreateWindowTitle(kTitleSprite, title, width, y, window);
}

engine::RectTransform* CreateWindowTitle(const LocalizationHash& title, float width, float y,
                                         engine::RectTransform* window) {
    return CreateWindowTitle(kTitleSprite, title, width, y, window);
}

}  // namespace LocalApplication::UIUtil
