#pragma once
// Builds a row of tabs from image builders: each tab image gets a toggle
// with no look of its own, the tabs of a row of two or more exclude each
// other (a toggle group), and each tab has its own action, which restyles
// the tab through the toggle it receives. During Show only the starting
// tab's action runs, with no toggle and no sound; afterwards a change runs
// the action and, for a tab turning on (or any change of a lone tab),
// plays the row's sound once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Toggle.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/builders/UiSound.h"

namespace LocalApplication {

class TogglemenuBuilder : public UIBuilder {
public:
    using UIBuilder::Show;
    using TabAction = ToggleBuilder::ChangeAction;

    std::vector<std::shared_ptr<ImageBuilder>> toggles;
    std::vector<TabAction> actions;
    bool allowSwitchOff = false;
    std::optional<std::string> soundId;

    static inline const std::string& defaultSoundId = UiSound::defaultSoundId;

    TogglemenuBuilder() = default;

    // A tab image and its action, taking (on, toggle) or (on).
    template <typename F>
    void AppendToggle(std::shared_ptr<ImageBuilder> toggle, F action) {
        toggles.push_back(std::move(toggle));
        actions.push_back(ToggleBuilder::AsChangeAction(std::move(action)));
    }
    // With an action that does nothing.
    void AppendToggle(std::shared_ptr<ImageBuilder> toggle);
    // A tab image of that sprite name (looked up now), sized by its sprite,
    // placed at the position.
    template <typename F>
    void AppendToggle(const std::string& toggleImage, engine::Vector2 position, F action) {
        AppendToggle(TabImage(toggleImage, position), std::move(action));
    }
    template <typename F>
    void AppendToggle(const std::string& toggleImage, F action) {
        AppendToggle(TabImage(toggleImage, {}), std::move(action));
    }
    void AppendToggle(const std::string& toggleImage, engine::Vector2 position);
    void AppendToggle(const std::string& toggleImage);

    // Out-of-range indexes throw std::out_of_range.
    void SetToggle(int index, std::shared_ptr<ImageBuilder> toggle);
    void SetToggle(int index, const std::string& toggleImage, engine::Vector2 position);
    void SetToggle(int index, const std::string& toggleImage) { SetToggle(index, toggleImage, {}); }
    template <typename F>
    void SetAction(int index, F action) {
        actions.at(static_cast<std::size_t>(index)) = ToggleBuilder::AsChangeAction(std::move(action));
    }
    void SetSound(std::string id) { soundId = std::move(id); }
    void NoSound() { soundId = std::string(); }
    void AllowSwitchOff(bool allow) { allowSwitchOff = allow; }

    engine::GameObject* Show() override { return Show(0); }
    // The tab numbered init starts on; none does for an index outside.
    engine::GameObject* Show(int init);

private:
    static std::shared_ptr<ImageBuilder> TabImage(const std::string& toggleImage, engine::Vector2 position);
};

}  // namespace LocalApplication
