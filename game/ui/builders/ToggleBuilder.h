#pragma once
// Builds one on/off toggle on the toggle template: its background sprite
// and colour, a label, a check mark made by another builder, an action on
// every change and a change sound (played after the action). The state
// given to Show is set before the listener exists: it runs no action and
// plays no sound.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/ui/builders/GraphicBuilder.h"
#include "game/ui/builders/SelectableBuilder.h"
#include "game/ui/builders/UiSound.h"

namespace LocalApplication {

class ToggleBuilder : public SelectableBuilder {
public:
    using UIBuilder::Show;
    using ChangeAction = std::function<void(bool on, engine::Toggle* toggle)>;

    std::shared_ptr<engine::Sprite> backSprite;
    bool imageLocalize = false;
    engine::Color color = engine::Color::white();
    ChangeAction action;
    // The check mark.
    std::shared_ptr<GraphicBuilder> target;
    bool interactable = true;
    std::optional<std::string> soundId;

    static inline bool enableDefaultSize = false;
    static inline engine::Vector2 defaultSize;
    static inline const std::string& defaultSoundId = UiSound::defaultSoundId;

    // None means "DefaultToggle".
    explicit ToggleBuilder(Template buttonPrefab = {});

    void SetImage(const std::string& backResourcePath);
    void SetImage(std::shared_ptr<engine::Sprite> s, bool localize);
    void SetColor(engine::Color c) { color = c; }
    // The background sprite's pixel size; fitted into a box; the box
    // without a sprite.
    void SetSizeBySprite();
    void SetSizeBySprite(float w, float h) { SetSizeBySprite(engine::Vector2(w, h)); }
    void SetSizeBySprite(engine::Vector2 box);
    // The change action takes (on, toggle), (on) or nothing.
    template <typename F>
    void SetAction(F f) {
        action = AsChangeAction(std::move(f));
    }
    void SetTarget(std::shared_ptr<GraphicBuilder> checkMark) { target = std::move(checkMark); }
    void SetInteractable(bool on) { interactable = on; }
    void DisInteractable() { interactable = false; }
    void SetSound(std::string id) { soundId = std::move(id); }
    void NoSound() { soundId = std::string(); }

    static void SetDefaultSize(float w, float h) { SetDefaultSize(engine::Vector2(w, h)); }
    static void SetDefaultSize(engine::Vector2 s);

    engine::GameObject* Show() override { return Show(false); }
    // Null when "DefaultToggle" is missing.
    engine::GameObject* Show(bool initial);

    // For a toggle that shows its state by its own pictures: the template's
    // check mark would cover them, so it goes, and leaves the toggle at once
    // (a later child is then the first one below it). The toggle, or null
    // when made is none.
    static engine::Toggle* DropCheckMark(engine::GameObject* made);

    template <typename F>
    static ChangeAction AsChangeAction(F f) {
        if constexpr (std::is_invocable_v<F, bool, engine::Toggle*>) {
            return f;
        } else if constexpr (std::is_invocable_v<F, bool>) {
            return [f = std::move(f)](bool on, engine::Toggle*) { f(on); };
        } else {
            return [f = std::move(f)](bool, engine::Toggle*) { f(); };
        }
    }
};

}  // namespace LocalApplication
