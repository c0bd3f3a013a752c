/*
 * Starts the cutting mode on a creature through the shared operate base and supplies its icon,
 * which is kept for later calls once found.
 */
#include "game/creatures/Cutting.h"

#include "game/core/ResourceManager.h"

namespace LocalApplication {

Cutting* Cutting::Create(NormalChara* target, Action callback) {
    return static_cast<Cutting*>(Start(std::shared_ptr<Cutting>(new Cutting(target, std::move(callback))), target));
}

std::shared_ptr<engine::Sprite> Cutting::operateIcon() const {
    static std::shared_ptr<engine::Sprite> sprite;
    if (!sprite) sprite = ResourceManager::GetSprite("chara_hasami");
    return sprite;
}

}  // namespace LocalApplication
