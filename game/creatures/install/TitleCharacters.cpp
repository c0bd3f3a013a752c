/*
 * Builds the title's creatures from a fixed table: for each row a root object, a body figure, an
 * animation controller, then the skin and the animation. Each finished creature adds one closure
 * to the returned list, through which the caller restarts its animation.
 */
#include "game/creatures/install/TitleCharacters.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/anim/CharaFigure.h"

namespace LocalApplication {
namespace {

struct TitleCharacter {
    const char* skin;
    const char* animation;
    engine::Vector3 position;  // on the meadow, in front of the art
    bool facingRight;
};

constexpr const char* kBody = "chara_normal";
// A body is about 96 figure units wide: some 200 canvas units on the title.
constexpr float kScale = 1.0f / 48.0f;
const std::array<TitleCharacter, 3> kCharacters{{
    {"anime00", "まばたき", {-2.2f, -4.7f, 0.0f}, true},
    {"anime02", "きょろきょろ", {-3.1f, -3.4f, 1.0f}, true},
    {"anime04", "るんるん", {2.3f, -4.9f, 0.0f}, false},
}};

}  // namespace

std::vector<std::function<void()>> TitleCharacters::Make(engine::Transform* parent) {
    std::vector<std::function<void()>> restarts;
    for (const TitleCharacter& character : kCharacters) {
        engine::GameObject* root = engine::GameObject::Create(std::string("TitleChara_") + character.skin, parent);
        root->transform()->SetLocalPosition(character.position);
        // A negative x scale mirrors the body, so the unmirrored figure is the one that faces
        // left.
        root->transform()->SetLocalScale({character.facingRight ? -kScale : kScale, kScale, kScale});
        // Without a figure the creature gets no controller and no restart entry, so the list can
        // be shorter than the table.
        if (!CharaFigure::Create(kBody, root->transform())) continue;
        auto* anime = root->AddComponent<AnimeController>();
        anime->Init();
        if (auto skin = ResourceManager::GetTexture(AssetBundleId::CharaTexture, character.skin))
            anime->ChangeTex(0, std::move(skin));
        anime->ChangeAnim(std::string(character.animation));
        // Holds a reference rather than the bare pointer, so a restart after the creature is
        // destroyed does nothing.
        restarts.push_back([held = engine::Ref<AnimeController>(anime)] {
            if (held) held->ChangeAnim(held->currentAnimName(), true);
        });
    }
    return restarts;
}

}  // namespace LocalApplication
