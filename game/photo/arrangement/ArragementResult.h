#pragma once
// The arrangement's result screen: a 400 x 300 photo of the creature, a drum
// roll of random numbers under a wandering spotlight and a rising curtain,
// then the score for the theme, its stars and the share and end buttons.
// Nothing of the result is kept: the scene discards the arrangement after it.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "game/data/save/CharaHash.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace LocalApplication {

class ArrangementScene;
class CarePreview;

class ArragementResult : public engine::Behaviour {
public:
    static constexpr int PhotoWidth = 400;
    static constexpr int PhotoHeight = 300;
    static constexpr float FadeTime = 0.2f;
    static constexpr const char* PhotoAnimation = "ひくひく";
    static constexpr const char* DownloadText = "アプリのDLはこちらから↓";
    static constexpr const char* ContestSubject = "ぽめりん コンテスト ";
    static constexpr float CurtainHeight = 0.7f;
    static constexpr float CurtainSeconds = 1.5f;

    // Set in the scene.
    engine::Ref<engine::RectTransform> curtain;
    engine::Ref<engine::Camera> charaCamera;
    engine::Ref<CarePreview> charaAnime;
    engine::Ref<engine::RawImage> charaImage;
    engine::Ref<engine::Text> pointText;
    std::vector<engine::Ref<engine::GameObject>> starImages;
    engine::Ref<engine::GameObject> buttonsParent;

    // From the first submit on; the scene is reloaded rather than reset.
    bool IsShowing = false;
    engine::Ref<ArrangementScene> scene;
    bool changePointText = false;
    std::shared_ptr<engine::Texture2D> photo;
    bool savedPhoto = false;

    // The whole sequence for the creature under charaHash.
    engine::Task<void> ShowResultAsync(std::shared_ptr<Save::CharaHash> charaHash);
    // The buttons.
    void End();
    void Share();
    // The contest button has no action in this version.
    void Contest() {}
    // The photo mailed to the contest address with the theme's name.
    engine::Task<void> ContestMailAsync();

private:
    engine::Task<void> TakePhotoAsync();
    engine::Task<void> DrumRollAsync();
    engine::Task<void> ShareAsync();
    // Writes the photo for the share sheet once; false when it could not.
    engine::Task<bool> SavePhotoAsync();
    void PlaceCurtain();
};

}  // namespace LocalApplication
