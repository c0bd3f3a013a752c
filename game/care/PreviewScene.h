#pragma once
// The controller of the care scene "Preview": one creature shown large, its
// holes tended through the care controller. The scene is a sandbox: its save
// store keeps autosave off for the scene's whole life, so a change reaches
// the file only when something writes it on purpose (the end question's
// Yes, the care tutorial's end, an ampoule, the clock's pause write); the
// discard reloads the file, and any other way out leaves the unwritten
// changes behind with the store of this scene.
#include <string>

#include "engine/async/Task.h"
#include "game/care/CareViewScene.h"

namespace LocalApplication {

class PreviewScene : public CareViewScene {
public:
    static constexpr const char* EndQuestion = "保存しておていれを終了します\nよろしいですか?";
    static constexpr const char* BackQuestion = "保存せずに\nおていれを終了しますか?";

    // The creature tended here.
    static void SetCharaHash(CharaHashPtr key);

    // The end and back buttons.
    void End();
    void Back();
    // The save-and-end question, asked only when the care changed something.
    void EndCore();
    // Leaves for nextScene, or for the garden or room care was opened from.
    void ExitScene(const std::string& nextScene = {});

    engine::Task<void> TutorialAsync();
    engine::Task<void> CheckPreviewWindowAsync();

protected:
    void Start() override;
    void OnDestroy() override;
    // The back key: the newest panel first, then the end or discard question.
    void OnBackKey() override;

private:
    // The discard once confirmed: the file's state again, keeping the
    // tutorial flags the visit set, written, then out.
    void Discard();
};

}  // namespace LocalApplication
