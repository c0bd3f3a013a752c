#pragma once
// The controller of the scene "Arrangement": a theme chosen by the calendar,
// a creature kind the player picks for it, a temporary creature of that kind
// dressed in the care view, and its score. Nothing of an arrangement is
// kept: autosave is off from the start of an arrangement, and both ways out
// (the back key's discard and the submit after the result) read the save
// file again, keeping only the care view's lessons seen meanwhile.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/save/CharaHash.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace LocalApplication {

class ArragementResult;
class ArrangementThemeOds;

class ArrangementScene : public engine::Behaviour {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;

    static constexpr float FadeTime = 0.2f;
    static constexpr const char* ExitScene = "Garden";
    static constexpr const char* RandomQuestion = "コーディネートするぽめるを\nおまかせで決めますか?";
    static constexpr const char* BackQuestion = "コーディネートを\n終了しますか？\n\n※保存されません";
    static constexpr const char* RandomLabel = "Random";

    // Set in the scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> chara;
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::Image> background;
    // The background as the creature's camera draws it.
    engine::Ref<engine::SpriteRenderer> backdrop;
    engine::Ref<engine::RectTransform> mainWindow;
    std::vector<engine::Ref<engine::Text>> themeTexts;
    engine::Ref<ArragementResult> result;

    // At run time.
    engine::Ref<engine::GameObject> charaPanel;
    const ArrangementThemeOds* arrangementTheme = nullptr;

    // The temporary creature (the care view's key); null before an
    // arrangement starts and after it ends.
    static CharaHashPtr charaHash();

    // The scene's controls.
    void OpenCharaList();
    void PullAllFlowers();
    void Submit();
    void Back();
    // A temporary creature of the kind, dressed in the care view.
    void StartArrengement(int kind);
    bool IsArranging() const;

    // The save file read again, autosave on, and the flower-frame and
    // flower-count lessons kept when they were seen meanwhile.
    static void ReloadSaveData();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckBackKey();
    void Discard();
    engine::Task<void> CheckViewAsync();
    engine::Task<void> SubmitAsync();
};

}  // namespace LocalApplication
