#pragma once
// The controller base of the two stage scenes, the garden and a room, on the
// scene's object tagged "Main". When it starts it gives the camera back the
// pan and zoom this kind of scene had when it was last left (and records
// every later change), runs the scene's own start-up, warns when the clock
// went back and marks the camera button until the photo tutorial was seen.
// Each frame, unless the web view, photo mode or an advert owns the screen,
// it dispatches the finger to the touched stage object, steps layout mode
// and answers the back key.
//
// The statics are the stage's shared state: the room on show (roomNumber,
// -1 in the garden), and layout mode's state machine, of which there is one
// for the whole run, so at most one scene decorates at a time.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/device/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectDestruction.h"
#include "game/core/Season.h"
#include "game/core/StateBase.h"
#include "game/core/StateManager.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/stage/CameraMove.h"
#include "game/garden/stage/IBackgroundList.h"

namespace LocalApplication {

class CameraController;

// The four seasons' shares of a stage, Spring to Winter, summing to 100.
using SeasonPercents = std::unordered_map<Season, float>;

class HedgehogScene : public engine::Behaviour {
public:
    // A screen of layout mode. The statics carry the layout window from one
    // state to the next; a new state object is made for every request.
    class LayoutStateBase : public StateBase {
    public:
        // The stage a request is for: the garden, or a room's number.
        static constexpr int GardenStage = -1;

        // Destroys what the state registered in the release pool's key 0.
        void Exit() override;
        // The back key and the field button: ends layout mode; the
        // background screens step back first.
        virtual void Back();
        // Writes the season wheel's texts; nothing while no window is up.
        virtual void CheckPercentText();
        // Ends layout mode from this state: the window goes, the camera and
        // the scene's UI come back, layoutStatus is dropped.
        void Finish();

        // The state is the one layout mode shows. A state's buttons outlive
        // it until the end of the frame, so they ask first (by address: the
        // state may be gone).
        static bool IsCurrent(const LayoutStateBase* state);

        // What the background screens answer; the other screens ignore them.
        // Re-reads the list on show (after a purchase).
        virtual void Reload() {}
        // Opens an item list from the list of lists.
        virtual void SetList(const IBackgroundList& list, BackgroundComparer comparer) {
            (void)list;
            (void)comparer;
        }
        // Switches to the parts tab.
        virtual void OpenPartsTab() {}

        // Builds the layout window when there is none (background, frame,
        // field button, season wheel, in that order; the camera shows the
        // whole ground above it) and returns a new empty content root inside
        // the frame, released with the state.
        engine::RectTransform* CreateWindow();
        // One of the wheel's four texts, anchored at a point of it.
        static engine::Text* CreateSeasonText(engine::Vector2 anchor, engine::Transform* parent);

        // Opens this screen on the stage it is for (GardenStage or a room
        // number), once that stage's scene is there; fire and forget. A
        // request waiting for its stage gives way to a newer one and is
        // dropped when another scene finishes loading first. With the stage
        // there: a screen of the open kind is not opened again, and of two
        // requests in one frame the later one is dropped.
        static engine::Task<void> SetLayoutAsync(std::shared_ptr<LayoutStateBase> state, int stage);
        // Forgets a request still waiting for its stage, or not yet entered.
        static void DropLayoutRequest();
        // A request waits for its stage.
        static bool hasLayoutRequest() { return pendingRequest_ != nullptr; }

        // The stage scene the states work on: set by a stage scene when it
        // is created, cleared when it goes.
        static HedgehogScene* scene() { return scene_.get(); }
        static void SetScene(HedgehogScene* s) { scene_ = s; }
        // Root of the layout window; null while there is none.
        static engine::RectTransform* parent() { return parent_.get(); }
        static void SetParent(engine::RectTransform* p) { parent_ = p; }
        // The wheel's four texts; empty while no window exists.
        static std::unordered_map<Season, engine::Ref<engine::Text>>& percentTexts() { return percentTexts_; }
        // Canvas units of the window's top edge above the screen's bottom.
        static inline float windowTop = 0.0f;
        static inline engine::Ref<engine::GameObject> fieldButton;
        // What the current state built; made on first use.
        static ObjectDestruction& releasePool();
        static bool hasReleasePool() { return pool_ != nullptr; }

    private:
        struct Request;
        static void ForgetWaitingRequest();

        // Fills the wheel's texts. The shares are read from the scenery,
        // which stands above the scene base, so the window's builder hands
        // the writer in.
        static inline void (*wheelWriter_)() = nullptr;
        static inline engine::Ref<HedgehogScene> scene_;
        static inline engine::Ref<engine::RectTransform> parent_;
        static inline std::unordered_map<Season, engine::Ref<engine::Text>> percentTexts_;
        static inline std::unique_ptr<ObjectDestruction> pool_;
        static inline std::shared_ptr<Request> pendingRequest_;
    };

    using LayoutStatus = StateManager<LayoutStateBase>;

    // Sprite of the help mark on the camera button.
    static constexpr const char* kHelpMarkSprite = "icon_help";
    // Photo mode's tutorial has been shown.
    static constexpr int CameraTutorialFlag = 33;

    // The room on show or to be shown (0..4); -1 in the garden.
    static inline int roomNumber = -1;
    // "Garden" while roomNumber is below 0, else "Room".
    static std::string baseScene();
    static bool isRoomScene() { return roomNumber >= 0; }

    // Layout mode's state machine; null while no layout screen is open.
    static inline std::shared_ptr<LayoutStatus> layoutStatus;
    // The machine exists and has entered a state.
    static bool isLayoutMode();
    // Finishes the current layout state; nothing while layout mode is off.
    static void EndLayoutMode();
    // Refreshes the season wheel while layout mode is on.
    static void CheckSeasonPercent();
    // While a background screen is on: re-read its list, open an item list
    // from its list of lists, or switch to its parts tab. Nothing otherwise.
    static void StateRefresh();
    static void SetBackgroundList(const IBackgroundList& list);
    static void OpenPartsTab();

    // The stage's season shares in its present state: the ground's season
    // (the background under "BackGround"; all year without one) weighted
    // by the seasons of the goods, garden parts, wall and room parts.
    static SeasonPercents GetSeasonPercents();
    // The weights of Season::seasonList for the draw: a tenth of a percent,
    // rounded half to even; 0 for a season not among the candidates
    // (nullopt or empty: every season) and for all year.
    static std::array<std::int32_t, 5> CharaSeasonWeights(const SeasonPercents& percents,
                                                          const std::optional<std::vector<Season>>& candidates);
    // A season drawn by the stage's shares; all year when nothing weighs.
    static Season GenerateCharaSeason(const std::optional<std::vector<Season>>& candidates);

    // Set by the scene template; each may be absent.
    engine::Ref<engine::GameObject> sceneUi;
    engine::Ref<engine::GameObject> moneyFrames;
    engine::Ref<engine::GameObject> cameraButton;

    // The quit question and the clock warning.
    static constexpr const char* kQuitText = "ゲームを終了しますか?";
    static constexpr const char* kClockText = "前回から時計が戻っています\nつぎに更新されるのは\n[{0}]以降です";

    // The remembered camera state of this kind of scene.
    virtual CameraMove BeforeCameraMove() const = 0;
    virtual void SetBeforeCameraMove(const CameraMove& move) = 0;
    // The scene's own start-up.
    virtual void Init() = 0;
    // Sends a creature dropped on the move strip to the other stage.
    virtual void MoveCharacter(INormalChara* chara) = 0;
    // Sprite of the stage's icon on the layout window's button.
    virtual std::string fieldIcon() const = 0;

    void SetUiActive(bool active) { SetUiActive(active, active, active); }
    // The camera button shows only when asked and the camera-button option
    // is on.
    void SetUiActive(bool sceneUiActive, bool moneyFrameActive, bool cameraButtonActive);
    // The camera button's action.
    void OpenPhotoMode();
    // "MenuButton" among sceneUi's children; null without one.
    engine::RectTransform* menuButton() const;
    engine::GameObject* helpMark() const { return helpMark_.get(); }

    // Records the controller's state into BeforeCameraMove each time it
    // changes, while the controller lives.
    engine::Task<void> CheckCameraAsync(engine::Ref<CameraController> cc);

    // The back key's ladder: a panel, layout mode, the tutorial, a creature
    // operation, else the quit question.
    void OnBackKey();
    // The quit question; YES writes the stores and quits.
    engine::GameObject* OpenQuitDialog();
    // The clock warning when the game clock is not later than the last
    // save; the dialog, or null when none was due.
    engine::GameObject* CheckClock();
    // The last save time as the warning shows it: local short date, a
    // no-break space, local short time, in the current culture.
    static std::string ClockText(const engine::DateTime& lastSaveUtc);
    // YES of the quit question: every store with unwritten changes writes
    // now, then the app is asked to quit.
    static void Quit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddHelpMark();

    engine::Ref<engine::GameObject> helpMark_;
};

}  // namespace LocalApplication
