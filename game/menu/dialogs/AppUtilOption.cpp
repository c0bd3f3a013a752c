/*
 * Builds the options popup and the display options popup that opens from it, both out of the same
 * row pieces: a label on the left and a slider, an on/off pair or a button on the right, set at a
 * height given as a fraction of the window. Controls take their starting value from Settings while
 * the window is built and write each change back through their callbacks, with no confirming step.
 * One options window is remembered at a time, and asking for it again closes it. The menu is
 * carried into callbacks as a handle, since it may be destroyed before they run.
 */
#include "game/menu/dialogs/AppUtilOption.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/LocalizableLanguage.h"
#include "game/core/ResourceManager.h"
#include "game/core/Settings.h"
#include "game/core/SoundId.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/menu/dialogs/AppUtilColors.h"
#include "game/menu/dialogs/DialogHooks.h"
#include "game/menu/dialogs/IOptionMenu.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/OutlineType.h"
#include "game/ui/builders/SliderBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/builders/TogglemenuBuilder.h"
#include "game/ui/builders/UiSound.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilLanguage.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication::AppUtil {
namespace {

constexpr float kCloseSeconds = 0.2f;
constexpr const char* kRowButtonSprite = "icon_off_waku";
constexpr const char* kLanguageFont = "Arial.ttf";
constexpr const char* kFieldTag = "Field";
constexpr const char* kGoodsPlaceTag = "GoodsPlace";

// The one options window; the handle reads null once it is destroyed.
engine::Ref<engine::RectTransform>& OpenOptions() {
    static engine::Ref<engine::RectTransform> window;
    return window;
}

void PlaySound(std::string_view id) { UiSound::Play(std::string(id)); }

void CloseOptions(engine::RectTransform* window) {
    // Ignored while the window is still opening or already shrinking, so repeated calls cannot
    // start a second shrink or play the sound again.
    if (engine::Tweens::IsTweening(window)) return;
    PlaySound(SoundId::se04_cancel);
    engine::Transform* content = window->parent();
    // The whole panel is destroyed in the end, not just the window inside it. Its handle is taken
    // now and tested when the shrink completes, because the panel may have gone by then.
    const engine::Ref<engine::GameObject> panel = content ? PanelBuilder::PanelRoot(content->gameObject()) : nullptr;
    engine::Tweens::Scale(window, engine::Vector3(0.0f, 0.0f, 0.0f), kCloseSeconds)
        ->SetEase(engine::Ease::OutQuart)
        ->SetUpdate(true)
        ->OnComplete([panel] {
            if (panel) engine::Object::Destroy(panel.get());
        });
}

// A row's button: "icon_off_waku" at the right of the row.
void PlaceRowButton(ButtonBuilder& button, float anchor) {
    button.SetImage(kRowButtonSprite);
    button.SetSize(160.0f, 70.0f);
    button.SetAnchor(1.0f, anchor);
    button.SetPosition(-110.0f, 0.0f);
}

void ShowLabelledButton(float anchor, const std::string& label, std::function<void()> action,
                        engine::Transform* parent, bool interactable = true) {
    ButtonBuilder button;
    PlaceRowButton(button, anchor);
    button.SetLabel(label, 30, engine::HorizontalWrapMode::Wrap);
    button.LabelResizeForBestFit();
    // Insets of 10 on each side leave the label 140 x 50 in the 160 x 70 button.
    button.SetLabelOffset(10.0f, -10.0f, -10.0f, 10.0f);
    button.SetLabelColor(textColor);
    button.SetAction(std::move(action));
    button.SetInteractable(interactable);
    button.SetParent(parent);
    button.Show();
}

void ShowLanguageButton(float anchor, engine::Transform* parent) {
    ButtonBuilder button;
    PlaceRowButton(button, anchor);
    // The name follows a language change made in the window it opens.
    auto name = std::make_shared<TextBuilder>(LocalizableLanguage::Instance());
    name->SetFont(ResourceManager::GetBuiltinFont(kLanguageFont));
    // The button stretches its label: insets leave the name 125 x 45 in the
    // 160 x 70 button.
    name->SetOffset(17.5f, -12.5f, -17.5f, 12.5f);
    name->SetAlignment(engine::TextAnchor::MiddleCenter);
    name->ResizeForBestFit();
    name->SetColor(textColor);
    button.SetText(name);
    button.SetAction([] { UIUtil::OpenLanguageWindow(); });
    button.SetParent(parent);
    button.Show();
}

// The menu button as a handle, so that a change made after the menu is
// gone calls nothing.
engine::Ref<engine::Component> MenuHandle(IOptionMenu* menu) { return dynamic_cast<engine::Component*>(menu); }

// Casts the component back to the menu interface. A destroyed menu, or one that was null from the
// start, gives null and the call does nothing.
void SetCameraButton(const engine::Ref<engine::Component>& menu) {
    if (auto* target = dynamic_cast<IOptionMenu*>(menu.get())) target->SetCameraButton();
}

}  // namespace

engine::RectTransform* optionWindow() { return OpenOptions().get(); }

// isOffToggle set to true picks the icon_on pictures, which CreateOptionToggle uses for the tab
// that switches a setting on. The ending _0 marks the tab that is not selected: a setting that is
// on shows icon_on beside icon_off_0, and one that is off shows icon_on_0 beside icon_off.
std::string GetToggleSpriteName(bool isOffToggle, bool isOn) {
    if (isOffToggle) return isOn ? "icon_on" : "icon_on_0";
    return isOn ? "icon_off" : "icon_off_0";
}

void CreateOptionLabel(float anchor, const std::string& text, bool localize, float width,
                       engine::Transform* parent) {
    TextBuilder label(text, localize);
    label.SetSize(width, 70.0f);
    label.SetWordWrap(engine::HorizontalWrapMode::Wrap);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    // The pivot on the left edge makes labels of different widths start at the same 40 from the
    // window's left side.
    label.SetPivot(0.0f, 0.5f);
    label.SetAnchor(0.0f, anchor);
    label.SetPosition(40.0f, 0.0f);
    label.SetColor(engine::Color::white());
    label.SetOutline(OutlineType::RichOutline, textColor, 2.0f);
    label.SetParent(parent);
    label.Show();
}

// The rows of both windows come through this overload, so their texts are localized.
void CreateOptionLabel(float anchor, const std::string& text, float width, engine::Transform* parent) {
    CreateOptionLabel(anchor, text, true, width, parent);
}

// init and the values handed to callback lie between 0 and 1.
void CreateVolumeSlider(float anchor, float init, std::function<void(float)> callback, engine::Transform* parent) {
    SliderBuilder slider("VolumeSlider");
    slider.SetBg("sound_bar");
    slider.SetFill("sound_slider");
    slider.SetFillOffset(10.0f, 10.0f, 10.0f, 8.0f);
    slider.SetHandle("tumami");
    slider.SetSizeBySprite();
    slider.SetAnchor(1.0f, anchor);
    slider.SetPivot(1.0f, 0.5f);
    // The pivot on the right edge keeps the bar's end 40 from the window's right side whatever the
    // sprite's width, matching the 40 that labels keep on the left.
    slider.SetPosition(-40.0f, 0.0f);
    slider.SetValue(init, 0.0f, 1.0f);
    slider.SetAction(std::move(callback));
    slider.SetParent(parent);
    slider.Show();
}

// The setting is shown as two tabs, on at the left and off at the right. Only the left tab carries
// the callback: choosing it reports true, and choosing the other one deselects it and reports
// false. The right tab changes nothing but its own picture, so each change is reported once.
void CreateOptionToggle(float anchor, bool init, std::function<void(bool)> callback, engine::Transform* parent) {
    auto image = [](const std::string& sprite, float x) {
        auto tab = std::make_shared<ImageBuilder>(sprite, false);
        tab->SetSizeBySprite();
        tab->SetPosition(x, 0.0f);
        return tab;
    };
    // The tab rows's show runs the starting tab's action without a toggle;
    // the pictures are right already, and the setting has not changed.
    auto restyle = [](engine::Toggle* toggle, const std::string& sprite) {
        auto* picture = toggle->gameObject()->GetComponent<engine::Image>();
        if (!picture) return;
        picture->SetSprite(ResourceManager::GetSprite(sprite));
        // The selected and unselected pictures may differ in size, so the size is taken again
        // after each swap.
        picture->SetNativeSize();
    };
    TogglemenuBuilder pair;
    pair.AppendToggle(image(GetToggleSpriteName(true, init), -200.0f),
                      [restyle, callback = std::move(callback)](bool on, engine::Toggle* toggle) {
                          if (!toggle) return;
                          restyle(toggle, GetToggleSpriteName(true, on));
                          if (callback) callback(on);
                      });
    pair.AppendToggle(image(GetToggleSpriteName(false, !init), -80.0f), [restyle](bool on, engine::Toggle* toggle) {
        if (toggle) restyle(toggle, GetToggleSpriteName(false, on));
    });
    // A group of zero size at the window's right edge makes the tabs' offsets count from that
    // edge, which puts their positions 200 and 80 to the left of it.
    pair.SetSize(0.0f, 0.0f);
    pair.SetAnchor(1.0f, anchor);
    pair.SetParent(parent);
    // Tab 0 is the on tab, so the starting tab has to agree with the sprites chosen from init
    // above.
    pair.Show(init ? 0 : 1);
}

// Called after the sowing guide setting changes, and makes the same request whether the guide was
// switched on or off. Without save data there is no telling which fields are empty, so nothing is
// done.
void CheckEmptyFieldMarks() {
    SaveDataManager* save = SaveDataManager::Instance();
    if (!save) return;
    // Garden fields carry their field themselves; planters carry theirs
    // below their goods place. Each is asked once.
    std::vector<IField*> fields;
    for (const char* tag : {kFieldTag, kGoodsPlaceTag}) {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            for (IField* field : go->GetComponentsInChildren<IField>()) {
                // The same field can turn up more than once, for instance below two tagged objects
                // where one contains the other.
                if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
            }
        }
    }
    for (IField* field : fields) {
        // Only fields that the save reports as empty are asked; the others keep their marks as
        // they are.
        if (save->IsEmptyField(field->fieldId())) field->CheckEmptyMark(true);
    }
}

// menu may be null: the camera setting is then still stored, but no menu button is updated.
engine::RectTransform* OpenDisplayOptionWindow(IOptionMenu* menu) {
    engine::RectTransform* window = UIUtil::OpenPopupWindow(0.0f, 30.0f, 550.0f, 450.0f, false, true);
    if (!window) return nullptr;
    UIUtil::CreateWindowTitle("表示オプション", 300.0f, -50.0f, window);
    Settings::SettingFlags& flags = Settings::Flags();

    CreateOptionLabel(0.7f, "カメラ", 250.0f, window);
    CreateOptionToggle(
        0.7f, flags[Settings::showCameraButton],
        [handle = MenuHandle(menu)](bool on) {
            // Stored before the menu is told, so that the new value is in place when the menu
            // updates its button.
            Settings::Flags().Set(Settings::showCameraButton, on);
            SetCameraButton(handle);
        },
        window);

    CreateOptionLabel(0.5f, "種まきガイド", 250.0f, window);
    CreateOptionToggle(
        0.5f, flags[Settings::showSowGuide],
        [](bool on) {
            // Stored first, so that whatever the check reads already has the new value.
            Settings::Flags().Set(Settings::showSowGuide, on);
            CheckEmptyFieldMarks();
        },
        window);

    CreateOptionLabel(0.3f, "スクロールガイド", 250.0f, window);
    CreateOptionToggle(
        0.3f, flags[Settings::showScrollGuide],
        [](bool on) { Settings::Flags().Set(Settings::showScrollGuide, on); }, window);
    return window;
}

// Works as a switch: the first call opens the window, and the next one shrinks it away. Once the
// panel is destroyed the handle reads null, and a further call builds a new window with values
// read afresh from Settings.
void OpenOptionWindow(IOptionMenu* menu) {
    if (engine::RectTransform* open = optionWindow()) {
        CloseOptions(open);
        return;
    }
    engine::RectTransform* window = UIUtil::OpenPopupWindow(0.0f, 30.0f, 550.0f, 650.0f, false, true);
    if (!window) return;
    // Remembered as soon as the popup exists; a popup that could not be made leaves the handle
    // untouched.
    OpenOptions() = window;
    UIUtil::CreateWindowTitle("オプション", 300.0f, -50.0f, window);

    // Heights are fractions of the 650-high window, counted from the bottom: 0.8 is 520 and 0.7 is
    // 455, so the two volume rows stand 65 apart.
    CreateOptionLabel(0.8f, "BGM", 150.0f, window);
    CreateVolumeSlider(0.8f, Settings::BgmVolume(), [](float value) { Settings::SetBgmVolume(value); }, window);
    CreateOptionLabel(0.7f, "SE", 150.0f, window);
    CreateVolumeSlider(0.7f, Settings::SeVolume(), [](float value) { Settings::SetSeVolume(value); }, window);

    CreateOptionLabel(0.58f, "通知", 250.0f, window);
    CreateOptionToggle(
        0.58f, Settings::Flags()[Settings::enabledWitherNotification],
        [](bool on) { Settings::Flags().Set(Settings::enabledWitherNotification, on); }, window);

    CreateOptionLabel(0.46f, "表示オプション", 310.0f, window);
    ShowLabelledButton(
        0.46f, "設定する", [handle = MenuHandle(menu)] {
            // When the menu has gone since this window was built, the cast gives null and the
            // display options open without one.
            OpenDisplayOptionWindow(dynamic_cast<IOptionMenu*>(handle.get()));
        },
        window);

    CreateOptionLabel(0.32f, "言語設定", 310.0f, window);
    ShowLanguageButton(0.32f, window);

    CreateOptionLabel(0.18f, "機種変更", 310.0f, window);
    // Shown disabled until the sharing screens provide the transfer window.
    ShowLabelledButton(
        0.18f, "引き継ぎ", [] {
            // The button's state is settled once, while the window is built, so the hook is tested
            // again on the press.
            if (DialogHooks::openTransferWindow) DialogHooks::openTransferWindow();
        },
        window, DialogHooks::hasTransferWindow && DialogHooks::hasTransferWindow());
}

// For callers without a menu at hand: it looks one up in the scene, and the window opens even when
// none is found. The selection sound plays on each call, including one that closes the window.
void OpenOptionWindow() {
    PlaySound(SoundId::se01_sentaku);
    OpenOptionWindow(engine::Object::FindObjectOfType<IOptionMenu>());
}

}  // namespace LocalApplication::AppUtil
