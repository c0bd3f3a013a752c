/*
 * Clones a container and turns each stored image builder into a tab beneath it by adding a toggle
 * to the image. Images and actions sit in two lists matched by index, and the append methods
 * extend both together. Show wires each tab's listener before setting its starting state, so the
 * starting tab's action runs and can style it. A flag shared by the listeners tells that phase
 * from later changes.
 */
#include "game/ui/builders/TogglemenuBuilder.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"

namespace LocalApplication {

std::shared_ptr<ImageBuilder> TogglemenuBuilder::TabImage(const std::string& toggleImage, engine::Vector2 position) {
    auto image = std::make_shared<ImageBuilder>(toggleImage, false);
    image->SetSizeBySprite();
    image->SetPosition(position);
    return image;
}

void TogglemenuBuilder::AppendToggle(std::shared_ptr<ImageBuilder> toggle) {
    // The empty action keeps both lists the same length, so SetAction finds a slot at this tab's
    // index.
    AppendToggle(std::move(toggle), [](bool) {});
}

void TogglemenuBuilder::AppendToggle(const std::string& toggleImage, engine::Vector2 position) {
    AppendToggle(TabImage(toggleImage, position));
}

void TogglemenuBuilder::AppendToggle(const std::string& toggleImage) { AppendToggle(toggleImage, engine::Vector2()); }

void TogglemenuBuilder::SetToggle(int index, std::shared_ptr<ImageBuilder> toggle) {
    // Only the image changes; the action at this index stays. A negative index becomes a huge
    // unsigned value, so at() throws for it too.
    toggles.at(static_cast<std::size_t>(index)) = std::move(toggle);
}

void TogglemenuBuilder::SetToggle(int index, const std::string& toggleImage, engine::Vector2 position) {
    SetToggle(index, TabImage(toggleImage, position));
}

engine::GameObject* TogglemenuBuilder::Show(int init) {
    engine::GameObject* made = UIBuilder::Show();
    if (!made) return nullptr;
    // A lone tab switches on and off freely.
    engine::ToggleGroup* group = nullptr;
    if (toggles.size() > 1) {
        group = made->AddComponent<engine::ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
    }
    if (!soundId) soundId = defaultSoundId;
    // Shared through a pointer because each listener holds its own copy of what it captures: a
    // plain bool would stay true in them after the loop.
    auto settingUp = std::make_shared<bool>(true);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const std::shared_ptr<ImageBuilder>& tab = toggles[i];
        // A skipped tab still uses up its index, so the actions and init keep matching the others.
        if (!tab) continue;
        tab->SetParent(made);
        engine::GameObject* image = tab->Show();
        if (!image) continue;
        auto* toggle = image->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(image->GetComponent<engine::Image>());
        toggle->SetTransition(engine::Selectable::Transition::None);
        if (group) toggle->SetGroup(group);
        // Both lists are public and may differ in length; a tab beyond the actions gets an empty
        // one.
        const TabAction tabAction = i < actions.size() ? actions[i] : TabAction();
        engine::Ref<engine::Toggle> self = toggle;
        toggle->onValueChanged().Add(
            [tabAction, settingUp, grouped = group != nullptr, sound = soundId, self](bool on) {
                if (tabAction) tabAction(on, *settingUp ? nullptr : self.get());
                if (*settingUp) return;
                // The tab turning on plays the row's one sound.
                if (grouped && !on) return;
                // Going from tab 0 to tab 2 reports one tab off and one on, and only the second
                // gets this far.
                UiSound::Play(sound);
            });
        // Toggles start off, so only the starting tab changes here.
        toggle->SetIsOn(static_cast<int>(i) == init);
    }
    *settingUp = false;
    return made;
}

}  // namespace LocalApplication
