/*
 * Starts the stroking mode on a creature through CharaOperate::Start, runs its tutorial check and
 * supplies the mode's icon.
 */
#include "game/creatures/Skinship.h"

#include "game/core/ResourceManager.h"
#include "game/menu/dialogs/TutorialIds.h"

namespace LocalApplication {

Skinship* Skinship::Create(NormalChara* target, Action callback) {
    auto* mode = static_cast<Skinship*>(Start(std::shared_ptr<Skinship>(new Skinship(target, std::move(callback))), target));
    mode->CheckTutorial(TutorialFlag, TutorialIds::SkinshipTutorial());
    return mode;
}

std::shared_ptr<engine::Sprite> Skinship::operateIcon() const {
    // Kept across all stroking modes, so the sprite is fetched once; a failed fetch is tried again
    // on the next call.
    static std::shared_ptr<engine::Sprite> sprite;
    if (!sprite) sprite = ResourceManager::GetSprite("chara_naderu");
    return sprite;
}

}  // namespace LocalApplication
