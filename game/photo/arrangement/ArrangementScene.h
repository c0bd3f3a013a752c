#pragma once
// The controller of the scene "Arrangement": a theme chosen by the calendar,
// a creature kind the player picks for it, a temporary creature of that kind
// dressed in the care view, and its score. Nothing of an arrangement is
// kept: autosave is off from the start of an arrangement, and both ways out
// (the back key's discard and the submit after the result) read the save
// file again, keeping only the care view's lessons seen meanwhile.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/care/CareViewScene.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace LocalApplication {

class ArragementResult;
class ArrangementThemeOds;

class ArrangementScene : public CareViewScene {
public:
    static constexpr const char* ExitScene = "Garden";
    static constexpr const char* RandomQuestion = "コーディネートするぽめるを\nおまかせで決めますか?";
    static constexpr const char* BackQuestion = "コーディネートを\n終了しますか？\n\n※保存されません";
    static constexpr const char* RandomLabel = "Random";

    // Set in the scene, beside the care view's objects.
    engine::Ref<engine::RectTransform> mainWindow;
    std::vector<engine::Ref<engine::Text>> themeTexts;
    engine::Ref<ArragementResult> result;

    // At run time.
    engine::Ref<engine::GameObject> charaPanel;
    const ArrangementThemeOds* arrangementTheme = nullptr;

    // The scene's controls.
    void OpenCharaList();
    void Submit();
    void Back();
    // A temporary creature of the kind, dressed in the care view.
    void StartArrengement(int kind);
    // The temporary creature is the care view's key (charaHash()): null
    // before an arrangement starts and after it ends.
    bool IsArranging() const;

    // The save file read again, autosave on, and the flower-frame and
    // flower-count lessons kept when they were seen meanwhile.
    static void ReloadSaveData();

protected:
    void Start() override;
    void OnDestroy() override;
    // Not while the result shows; the newest panel first, then the way out.
    void OnBackKey() override;

private:
    void Discard();
    engine::Task<void> SubmitAsync();
};

}  // namespace LocalApplication
