#pragma once
// Builds every button of the game on its PressButton: a sprite (with
// language versions or not, possibly looked up only at Show), a label, a
// click sound, a click action, actions while held and on release,
// automatic clicks while held, and destroying itself (and what it belongs
// to) when clicked.
//
// A click plays the sound, runs the action and then destroys, in that
// order. The sound and the destroy settings are read from the builder at
// each click while the builder is alive (later settings count), else as
// they were at Show; the action is the one held at Show.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "game/ui/builders/CallSignature.h"
#include "game/ui/builders/PressButton.h"
#include "game/ui/builders/SelectableBuilder.h"
#include "game/ui/builders/UiSound.h"

namespace LocalApplication {

class ButtonBuilder : public SelectableBuilder {
public:
    using UIBuilder::Show;
    using ClickAction = std::function<void(PressButton*)>;
    using HoldAction = PressButton::HoldAction;

    ClickAction action;
    HoldAction pressAction;
    HoldAction releaseAction;
    std::shared_ptr<engine::Sprite> sprite;
    bool imageLocalize = false;
    bool interactable = true;
    bool willDestoryOnClick = false;
    // Destroyed with the button (the popup or panel it belongs to).
    engine::Ref<engine::GameObject> destroyObject;
    int autoClickStartTime = -1;
    // Below 0: no automatic clicks.
    int autoClickFrequency = -1;
    engine::Color color = engine::Color::white();
    std::optional<std::string> spritePath;
    bool willResizeBySprite = false;
    // Unset: the default click; empty: silent.
    std::optional<std::string> soundId;
    engine::Selectable::Transition transition = engine::Selectable::Transition::ColorTint;

    // A size every button without its own takes while enabled.
    static inline bool enableDefaultSize = false;
    static inline engine::Vector2 defaultSize;
    static inline const std::string& defaultSoundId = UiSound::defaultSoundId;

    // None means "DefaultButton".
    explicit ButtonBuilder(Template buttonPrefab = {});

    // The current language's sprite of that name (with language versions,
    // named so), else the default atlas's; nothing for an empty name.
    void SetImage(const std::string& resourcePath);
    void SetImage(std::shared_ptr<engine::Sprite> s, bool localize);
    void SetImageLazy(const std::string& resourcePath) { spritePath = resourcePath; }
    // Kept for the callers that name a sound after the picture; does nothing.
    void SetSoundByImage(const std::string&) {}
    // As the image builder's: the sprite's pixel size (with a lazy name, the
    // size found at Show), or fitted into a box, or the box itself.
    void SetSizeBySprite();
    void SetSizeBySprite(float w, float h) { SetSizeBySprite(engine::Vector2(w, h)); }
    void SetSizeBySprite(engine::Vector2 box);
    void SetColor(engine::Color c) { color = c; }
    void SetTransition(engine::Selectable::Transition t) { transition = t; }
    void SetInteractable(bool on) { interactable = on; }
    void DisInteractable() { interactable = false; }
    void SetSound(std::string id) { soundId = std::move(id); }
    void NoSound() { soundId = std::string(); }

    // The click action, taking the button or nothing.
    template <typename F>
    void SetAction(F f) {
        if constexpr (std::is_invocable_v<F, PressButton*>) {
            action = std::move(f);
        } else {
            action = [f = std::move(f)](PressButton*) { f(); };
        }
    }
    void ClearAction() { action = nullptr; }
    // The hold and release actions take (count, seconds), count only,
    // seconds only, or nothing.
    template <typename F>
    void SetPressAction(F f) {
        pressAction = AsHoldAction(std::move(f));
    }
    template <typename F>
    void SetReleaseAction(F f) {
        releaseAction = AsHoldAction(std::move(f));
    }
    void ClearPressAction() { pressAction = nullptr; }
    void ClearReleaseAction() { releaseAction = nullptr; }
    void SetAutoClickByPress(int startTime, int frequency);
    void ResetAutoClick() { SetAutoClickByPress(-1, -1); }
    void WillDestroyOnClick(engine::GameObject* extra);

    // Forwarded to the label; nothing without one.
    void LabelResizeForBestFit();
    void SetLabelOutline(OutlineType type, engine::Color c, engine::Vector2 distance);
    void SetLabelOutline(OutlineType type, engine::Color c, float distance);
    void SetLabelOffset(float l, float t, float r, float b);
    void SetLabelOffset(engine::Vector2 min, engine::Vector2 max);
    void SetLabelColor(engine::Color c);
    void SetLabelColor(float r, float g, float b, float a);
    void SetLabelColor32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void SetLabelFont(const engine::Font* font);

    static void SetDefaultSize(float w, float h) { SetDefaultSize(engine::Vector2(w, h)); }
    static void SetDefaultSize(engine::Vector2 s);

    // Null when "DefaultButton" is missing.
    engine::GameObject* Show() override;

private:
    template <typename F>
    static HoldAction AsHoldAction(F f) {
        if constexpr (TakesExactly<F, int, float>) {
            return f;
        } else if constexpr (TakesExactly<F, int>) {
            return [f = std::move(f)](int count, float) { f(count); };
        } else if constexpr (TakesExactly<F, float>) {
            return [f = std::move(f)](int, float seconds) { f(seconds); };
        } else {
            static_assert(TakesExactly<F>, "a hold action takes (int, float), (int), (float) or nothing");
            return [f = std::move(f)](int, float) { f(); };
        }
    }

    // What a click reads when the builder is gone.
    struct ClickSettings {
        std::optional<std::string> soundId;
        bool willDestroy = false;
        engine::Ref<engine::GameObject> destroyObject;
    };
    ClickSettings CurrentClickSettings() const;
    static void OnClick(const std::weak_ptr<const UIBuilder>& builder, const ClickSettings& atShow,
                        const ClickAction& clickAction, PressButton* button);
};

}  // namespace LocalApplication
