#pragma once
// The controller of the re-colouring scene "Mix": five samples in a still
// copy of the first garden, re-drawn as often as the player likes, some kept
// out of the re-draw, and one chosen: after two questions its pattern becomes
// the player's own creature's and one mix ticket is used.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace LocalApplication {

class AnimeController;
class MixPartsOds;
class MixSample;

class MixScene : public engine::Behaviour {
public:
    static const engine::AnimationCurve arrowCurve;
    // The still copy of the first garden behind the samples.
    static constexpr const char* kLayoutName = "Garden_00";
    // The view's half height per unit of the screen's aspect (height over
    // width times 0.667): the garden's own zoom on a phone, so the samples
    // stand as large as garden creatures.
    static constexpr float kCameraSize = 8.5f;
    static constexpr float kGroundWidth = 30.0f;
    // The chosen look's picture in the selection dialog.
    static constexpr float kPictureSize = 280.0f;
    // Where the feet stand in the standing pose's cell, from its bottom.
    static constexpr float kPictureFeet = 0.08f;

    std::vector<MixSample*> mixSamples;
    AnimeController* beforeSample = nullptr;
    AnimeController* afterSample = nullptr;
    engine::GameObject* mainCanvas = nullptr;
    engine::GameObject* cameraCanvas = nullptr;
    engine::Transform* backgroundParent = nullptr;
    std::vector<engine::GameObject*> keepIcons;
    std::vector<engine::RectTransform*> arrows;
    engine::GameObject* panel = nullptr;
    std::vector<int> keepIndices;
    std::shared_ptr<engine::Texture2D> beforeTexture;
    std::shared_ptr<engine::Texture2D> afterTexture;

    // Any sample is diving or coming back.
    bool IsChanging() const;

    // A tap on a sample: its selection view.
    void Select(MixSample* sample);
    // The change button: re-draws every sample that is not kept.
    void ReGenerate();
    // The back button and the back key: asks whether to leave.
    void Back();
    void CancelSelect(bool playSe);

    // Image i shows the icon of the sample's part of type i.
    static void SetIcons(const std::vector<engine::GameObject*>& icons, const MixSample* sample);
    // A container under parent holding the pattern's part icons stacked at
    // (x, y), type 0 at the bottom.
    static engine::GameObject* CreateIcons(const std::vector<const MixPartsOds*>& partsList, engine::Transform* parent,
                                           float x, float y);

    // The five icon images of a keep slot.
    static std::vector<engine::GameObject*> SlotImages(engine::GameObject* slot);

    // The keep toggle of the selection dialog.
    void ChangeKeep(MixSample* sample, bool on);
    // Dialog 2's Yes: saves the pattern and uses one ticket.
    void Commit(MixSample* sample);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<void> ShowDialogAsync();
    engine::Task<void> ReGenerateAsync();
    engine::Task<void> ChangeTexture(std::shared_ptr<engine::Texture2D> texture);
    void OpenConfirm(MixSample* sample);
    void SetUpCamera();
    void SetUpBackground();
    void SetUpArrows();
    engine::Task<void> PlaceArrowsAsync();
    int IndexOf(const MixSample* sample) const;
};

}  // namespace LocalApplication
