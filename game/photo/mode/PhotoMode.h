#pragma once
// Photo mode: the camera overlay of the garden and the rooms. The player
// frames one creature and saves the shot into an album, or shoots the whole
// screen or the whole stage into the device gallery. While it exists the
// stage scene rests (PhotoServices::isPhotoModeOpen); closing it (back
// button or back key) gives the scene back everything it changed.
//
// The flows it starts (select-button followers, shots, album saves, gallery
// copies) run on after it closes; they hold it by a weak handle and drop
// what they carry when they find it gone.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/ObjectDestruction.h"
#include "game/core/Singleton.h"
#include "game/core/State.h"
#include "game/core/StateManager.h"
#include "game/creatures/body/IPhotoTarget.h"
#include "game/data/save/PhotoData.h"

namespace LocalApplication {

class IField;

class PhotoMode : public Singleton<PhotoMode> {
public:
    // The mode toggles: creature, one screen, whole stage.
    static constexpr std::array<const char*, 3> togglePaths{"home_btn_camera_chara_off", "home_btn_camera_screen_off",
                                                            "home_btn_camera_wide_off"};
    static constexpr const char* kBackSprite = "back_button";
    static constexpr const char* kTargetSprite = "home_btn_camera_target";
    static constexpr const char* kFrameSprite = "camera_shutter";
    static constexpr const char* kShutterSprite = "home_camera_shutter";
    static constexpr const char* kLandscapeSprite = "photo_landscape";
    static constexpr const char* kPortraitSprite = "photo_portrait";
    static constexpr const char* kPictureFrameSprite = "picture_frame";
    static constexpr const char* kAlbumChoiceSprite = "icon_off_waku";
    static constexpr const char* kFavoriteOffSprite = "favorite_icon_off";
    static constexpr const char* kFavoriteOnSprite = "favorite_icon";
    static constexpr const char* kShareSaveSprite = "sns_save";
    static constexpr const char* kShareSprite = "snsicon";
    static constexpr const char* kBoxSprite = "toggle_box";
    static constexpr const char* kTickSprite = "toggle_check";

    static constexpr const char* kSaveFreeText = "フリーアルバムに保存しますか?";
    static constexpr const char* kSaveCharaText = "{0}の\nアルバムに保存しますか?";
    static constexpr const char* kAlbumChoiceText = "アルバム選択";
    static constexpr const char* kChooseAlbumText = "保存先のアルバムを選んでください";
    static constexpr const char* kDiscardText = "撮影した写真は保存されず消えてしまいます\nよろしいですか？";
    static constexpr const char* kNeverAgainText = "以後、表示しない";
    static constexpr const char* kAlbumFullText = "アルバムがいっぱいです\n入れ替える写真を選んでください";
    static constexpr const char* kDeletePhotoText = "この写真をさくじょしますか?";
    static constexpr const char* kSavedFreeText = "フリーアルバムに保存しました";
    static constexpr const char* kSavedCharaText = "{0}の\nアルバムに保存しました";
    static constexpr const char* kFavoriteText = "おきにいり写真に登録";
    static constexpr const char* kGalleryDoneText = "端末に保存しました";

    // Progress flags photo mode reads and writes.
    static constexpr int ExpandGardenFlag = 0;
    static constexpr int DiscardWarningFlag = 27;
    static constexpr int CameraTutorialFlag = 33;

    // Tap and move limits of the frame and the screen states.
    static constexpr float MoveLimitPixels = 30.0f;

    enum class Mode { None, CharaSelect, CharaPhoto, OneScreen, AllStage };

    // Builds the overlay; called once, right after the object is made.
    void Create();

    // What the overlay shows now (for the scene and for checks).
    Mode mode() const;
    bool isShoting() const { return isShoting_; }
    engine::GameObject* parent() const { return parent_.get(); }
    const engine::Rect& photoRect() const { return photoRect_; }
    bool portrait() const { return portrait_; }
    IPhotoTarget* target() const { return target_; }
    engine::Image* rectImage() const { return rectImage_.get(); }
    engine::Toggle* orientationToggle() const { return orientationToggle_.get(); }
    // The select buttons of creature select, in creature order.
    std::vector<engine::GameObject*> selectButtons() const;
    // The mode toggles in the order of togglePaths (two before expansion).
    const std::vector<engine::Ref<engine::Toggle>>& modeToggles() const { return modeToggles_; }

    // The canvas position of a world point: screen pixels from the screen's
    // centre divided by the main canvas's scale.
    static engine::Vector2 CanvasPosition(engine::Vector3 world);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Opening and closing.
    void CreateStates();
    void CreateBackButton();
    void CreateModeToggles();
    void HideEmptyMarks();
    void Close();
    void OnBackKey();
    void BackButton();
    engine::Vector2 SafeAreaOffset() const;

    // Creature select.
    void EnterCharaSelect();
    void ExitCharaSelect();
    static engine::Task<void> FollowAsync(engine::Ref<PhotoMode> self, engine::Ref<engine::GameObject> chara,
                                          engine::Ref<engine::GameObject> button);
    void Pick(IPhotoTarget* chara);

    // The creature frame.
    void EnterCharaPhoto();
    void UpdateCharaPhoto();
    void ExitCharaPhoto();
    void ClampPhotoRect(engine::Vector2 centre);
    void PlaceFrame();
    void ChangeOrientation(bool upright);
    void HandleFrameTouch();
    bool FingerOnFrame() const;
    void SetCameraControl(bool on);

    // The creature shot and its save.
    static engine::Task<void> ShotCharaAsync(engine::Ref<PhotoMode> self, float canvasScale);
    void CreateCheckWindow(std::shared_ptr<engine::Texture2D> texture);
    void CheckGaidanceWindow(std::function<void()> yes, std::function<void()> onClose);
    void OpenAlbumChoice(std::shared_ptr<engine::Texture2D> texture);
    static engine::Task<void> SaveAlbumAsync(engine::Ref<PhotoMode> self, int albumId,
                                             std::shared_ptr<engine::Texture2D> texture);
    static engine::Task<bool> MakeRoomAsync(engine::Ref<PhotoMode> self, int albumId,
                                            std::shared_ptr<engine::Texture2D> texture);
    static engine::GameObject* OpenSavedDialog(int albumId, const std::shared_ptr<Save::PhotoData>& photo,
                                               std::shared_ptr<bool> favourite);

    // The screen states.
    void EnterScreen(bool wholeStage);
    void UpdateScreen();
    static engine::Task<void> ShotOneScreenAsync(engine::Ref<PhotoMode> self);
    static engine::Task<void> ShotAllStageAsync(engine::Ref<PhotoMode> self);
    // The main camera's view at widthScale times the screen's width, then
    // one frame.
    static engine::Task<std::shared_ptr<engine::Texture2D>> ShotViewportAsync(engine::Ref<engine::Camera> camera,
                                                                          float widthScale);
    static engine::Task<void> SaveToCamerarollAsync(engine::Ref<PhotoMode> self,
                                                    std::shared_ptr<engine::Texture2D> texture);
    static engine::GameObject* CreateBlackPanel();

    // A capture of the main camera with the shutter sound.
    static engine::Task<std::shared_ptr<engine::Texture2D>> ShotScreen(int width, int height);

    std::unique_ptr<ObjectDestruction> releasePool_;
    engine::Ref<engine::GameObject> parent_;
    bool isShoting_ = false;
    bool closed_ = false;
    std::unique_ptr<StateManager<State>> states_;
    std::shared_ptr<State> charSelectState_;
    std::shared_ptr<State> charPhotoState_;
    std::shared_ptr<State> oneScreenState_;
    std::shared_ptr<State> allStageState_;
    std::vector<engine::Ref<engine::Toggle>> modeToggles_;
    // Fields whose empty marks are hidden, with their objects to tell
    // whether they still exist.
    std::vector<std::pair<engine::Ref<engine::GameObject>, IField*>> fields_;
    std::function<void()> backAction_;
    std::vector<IPhotoTarget*> chars_;
    std::vector<engine::Ref<engine::GameObject>> selectButtons_;
    IPhotoTarget* target_ = nullptr;
    engine::Ref<engine::GameObject> targetObject_;
    engine::Rect photoRect_;
    engine::Ref<engine::Image> rectImage_;
    engine::Ref<engine::Toggle> orientationToggle_;
    bool portrait_ = false;
    bool frameTouchable_ = true;
    bool pressedOnFrame_ = false;
    // Canvas scale and screen size in canvas units, taken on entering the
    // frame.
    float canvasScale_ = 1.0f;
    engine::Vector2 screenUnits_;
    bool wholeStage_ = false;
};

}  // namespace LocalApplication
