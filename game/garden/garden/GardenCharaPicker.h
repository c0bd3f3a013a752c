#pragma once
// The creature picker: brings up the garden (always loaded anew), hides its
// UI, puts a target button over every creature (following it while it
// walks) and hands the tapped creature to the caller's decision, which
// returns true to close the picker. The back button and the back key close
// it too. However it ends, the selecting mark, the UI and the empty-field
// marks come back.
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/garden/services/CreatureServices.h"

namespace LocalApplication {

class GardenCharaPicker {
public:
    using Decision = std::function<bool(ICharacter* chara, engine::Transform* parent)>;

    static constexpr const char* kDefaultPrompt = "おくりたいぽめりんを\n選んでください";
    static constexpr const char* kNoCharaText = "お庭にあそびにきている\nぽめりんがいません";
    static constexpr const char* kBackSprite = "back_button";
    static constexpr const char* kTargetSprite = "home_btn_camera_target";
    static constexpr float kBackMargin = 10.0f;

    // text: the prompt's Japanese source.
    static engine::Task<void> SelectGardenCharaAsync(std::string text, Decision func);
    // Keeps the button over the centre of the creature's drawn bounds while
    // both live; the button goes when the creature does.
    static engine::Task<void> FollowCharaAsync(engine::GameObject* button, ICharacter* chara);

private:
    // Once the garden is up: the prompt, the buttons, the wait.
    static engine::Task<void> RunPickerAsync(std::string text, Decision func);
};

}  // namespace LocalApplication
