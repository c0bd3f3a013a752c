#pragma once
// The controller of "Title": the season's art with the logo in the chosen
// language, petals falling over it, the version and the support ID with a
// copy button, and the language button. A tap on the title opens "Loading"
// once the player has agreed to the terms of use; until then each tap shows
// the terms dialog. The back key closes the newest window and nothing
// else: the title never quits.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/scenes/FlowerFaller.h"
#include "game/core/scenes/TitleSeason.h"
#include "game/ui/LocalizationText.h"

namespace LocalApplication {

class TitleScene : public engine::Behaviour {
public:
    // The petals' horizontal offsets from the centre, used in shuffled turns
    // on alternating sides.
    static constexpr std::array<float, 12> kFallOffsets{20, 50, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260};

    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<engine::RectTransform> flowersParent;
    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> topFrame;
    engine::Ref<engine::Image> bottomFrame;
    engine::Ref<engine::Text> versionText;
    engine::Ref<LocalizationText> supportIdText;

    // The title creatures, each as the restart of its current animation at a
    // random frame; made by makeCharacters when the scene is built.
    std::vector<std::function<void()>> characters;
    // Makes the title creatures under parent, in front of the title's
    // creature camera; the creatures fill it at start-up (none until then).
    static inline std::function<std::vector<std::function<void()>>(engine::Transform* parent)> makeCharacters;

    std::vector<FlowerFaller> fallers;
    std::vector<std::shared_ptr<engine::Sprite>> fallFlowers;

    // The title tap.
    void Click();
    void OpenNextScene();
    void OpenLanguageWindow();
    // Puts the support ID on the clipboard.
    static void CopySupportId();

    // Forgets what scenes keep across visits, in the order the resets were
    // added: the garden, creatures, care and decorating add theirs, the data
    // transfer the support caches, and its flows call this.
    static void ResetCaches();
    static void AddCacheReset(std::function<void()> reset);

    // The season's art with every missing picture taken from the spring
    // art; null when neither exists.
    static std::shared_ptr<TitleSeason> SeasonArt(Season season);
    // The petal flow: the screen filled with petals from 0.6 of the main
    // canvas's height above the centre down to as far below it, then one
    // more at the top every second while the token holds.
    engine::Task<void> FallFlowers(engine::CancellationToken token);
    // One petal at that height over the centre line: a finished one again
    // when there is one, else a new one.
    void CreateFlower(float height);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowArt(const TitleSeason& art, engine::Vector2 canvasSize);
    // One frame later, so that figures made together don't move in step.
    static engine::Task<void> RestartCharacter(std::function<void()> restart, engine::CancellationToken token);
    engine::Task<void> UpdateLogo(std::shared_ptr<TitleSeason> art, engine::Vector2 canvasSize,
                                  engine::CancellationToken token);

    std::array<float, 12> offsets_ = kFallOffsets;
    std::size_t offsetIndex_ = 0;
    float side_ = -1.0f;
    static inline std::vector<std::function<void()>> cacheResets_;
};

}  // namespace LocalApplication
