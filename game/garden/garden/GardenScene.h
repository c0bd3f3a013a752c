#pragma once
// The controller of the scene "Garden". At start it opens in one of three
// ways, decided again each time from the save: into the opening tutorial,
// into the room tutorial that follows the expansion, or as the everyday
// garden, which places the wandering creatures, reopens a survey window the
// player had left, takes a waiting gift link or runs the daily dialogs,
// shows the present button, may place an advert ticket, seats the guests
// and picks the music.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/save/CharaHash.h"
#include "game/garden/services/GardenLayoutMode.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/garden/scenery/IGardenStage.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {

class Field;
class IGoodsPlace;

class GardenScene : public HedgehogScene, public IGardenStage {
public:
    // The player preference a gift link arrives in.
    static constexpr const char* kDeepLinkKey = "DeepLinkUrl";
    // A gift link longer than this is not a link of ours.
    static constexpr std::size_t kMaxDeepLinkBytes = 4096;
    static constexpr int kAdTicketPercent = 30;
    // The present button's picture rises this far and back every cycle.
    static constexpr float kPresentBob = 25.0f;
    static constexpr float kPresentBobSeconds = 2.0f;

    // The present box's button (its first child is the picture); may be
    // absent.
    engine::Ref<engine::GameObject> presentButton;

    // The garden's remembered camera, for the whole run.
    static inline CameraMove beforeCameraMove;
    // True while the creature picker waits for a choice: taps on fields,
    // goods and the advert ticket do nothing meanwhile.
    static inline bool CharaSelecting = false;

    CameraMove BeforeCameraMove() const override { return beforeCameraMove; }
    void SetBeforeCameraMove(const CameraMove& move) override { beforeCameraMove = move; }
    void Init() override;
    void MoveCharacter(INormalChara* chara) override;
    std::string fieldIcon() const override { return "menu_garden"; }

    // The title's cache reset: the next garden starts at the camera's home.
    static void ResetCameraMove() { beforeCameraMove.Reset(); }
    // The wandering visitor (see GardenVisitor).
    static std::shared_ptr<Save::CharaHash> freeChara() { return GardenVisitor::freeChara; }
    static void ChoiceFreeChara() { GardenVisitor::ChoiceFreeChara(); }
    static void RemoveFreeChara() { GardenVisitor::RemoveFreeChara(); }

    // Starts the garden's music for the guests that are here.
    static void SetBgm(bool enableMivi, bool enableGaruno);
    static std::string_view BgmName(bool enableMivi, bool enableGaruno);

    // The menu's request for a layout screen of the garden: the goods or
    // the background screen opens once the garden is there; None ends
    // layout mode (and forgets a request still waiting).
    static void SetLayoutMode(GardenLayoutMode mode);

    // The goods place under the finger; false (and null) when the finger
    // touches nothing or something else.
    static bool GetTouchingGoodsPlace(IGoodsPlace*& place);

    // Shows the present button exactly while a present waits in the box,
    // and sets its picture bobbing.
    void CheckPresentButton();
    // The present button's action.
    void OpenPresent();
    // The door button's action: the room chooser.
    void OpenDoor();

    // The creature picker (see GardenCharaPicker).
    using CharaDecision = std::function<bool(ICharacter* chara, engine::Transform* parent)>;
    static engine::Task<void> SelectGardenCharaAsync(CharaDecision func);
    static engine::Task<void> SelectGardenCharaAsync(std::string text, CharaDecision func);

    // The opening tutorial and the room tutorial: the lessons fill these.
    engine::Task<void> CheckTutorialAsync();
    engine::Task<void> RoomTutorial();
    void StartRoomTutorial() override;

    // The steps of the opening lesson (game/garden/tutorial/scripts). Each
    // starts at once, runs guarded, ends silently with the scene and starts
    // the step after it as its last act.
    enum class TutorialStep { Mix, Sow1, Entry, Weed, Cut, MoveShop, Sow2, End };
    // The step the saved game is at, read from the pattern, the lesson's
    // fields, the clover's record and the small seed.
    static TutorialStep ChooseTutorialStep(const std::vector<Field*>& fields);
    engine::Task<void> StartTutorialStep(TutorialStep step);
    engine::Task<void> MixTutorial();
    engine::Task<void> SowTutorial1();
    engine::Task<void> SowTutorial2();
    engine::Task<void> EntryTutorial();
    engine::Task<void> WeedTutorial();
    engine::Task<void> CutTutorial();
    engine::Task<void> MoveShopTutorial();
    engine::Task<void> EndTutorial();
    // The fields' centres on the main canvas, grown by 300 each way.
    static engine::Rect GetFieldRect(const std::vector<Field*>& fields);
    // Reopens the survey window the player left, two frames in.
    engine::Task<void> CheckSurvey();
    // The daily garden dialogs (see GardenDailyDialogs).
    engine::Task<void> CheckDialogsAsync();

protected:
    void Awake() override;

private:
    // The bodies of the lesson's steps, run inside the guard.
    engine::Task<void> MixTutorialSteps();
    engine::Task<void> SowTutorialSteps(bool smallSeed);
    engine::Task<void> EntryTutorialSteps();
    engine::Task<void> WeedTutorialSteps();
    engine::Task<void> CutTutorialSteps();
    // Shows the rows, then lights the menu button up again each time the
    // menu has taken the light, until the scene ends; with waitForPanels
    // only once no panel opened from the menu is left.
    engine::Task<void> MenuGuidanceSteps(std::vector<int> rows, bool waitForPanels);
    engine::Task<void> EndTutorialSteps();

    // Places the visitor and the lost creatures as wanderers.
    void PlaceWanderers();
    // The gift link, or the daily dialogs.
    void CheckNews();
};

}  // namespace LocalApplication
