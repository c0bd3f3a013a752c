#pragma once
// The survey window of one creature: its picture, a button on every hole
// showing the stage of the flower in it, the growth timers, hole frames and
// size marks (the display toggles shared with the care screen), marks on
// the free holes, and its name (renamed here for own creatures; received
// ones show their arrival day). A hole tap selects its flower and opens a
// name label, from which the picture book (bloomed) or the ampoule choice
// (growing) opens; the ampoule mode lets a second tap open the choice.
//
// One object per opened window, kept alive by its flows and its panel; the
// statics are the ampoule choice and the rollback warning that the care
// flowers and watering share, and the remembered creature the garden
// reopens the window for.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/data/save/CharaHash.h"
#include "game/creatures/body/CharacterBase.h"

namespace engine {
class Text;
}

namespace LocalApplication {

class FlowerBase;
class ItemOds;

class CharaSurvey : public std::enable_shared_from_this<CharaSurvey> {
public:
    using CharaHashPtr = std::shared_ptr<Save::CharaHash>;
    using AmpouleAction = std::function<void(const ItemOds& ampoule)>;

    // A name holds at most this many UTF-16 code units, as the save's other
    // readers count them.
    static constexpr int MaxNameLength = 10;
    // A second tap opens the ampoule choice only with more than this left.
    static constexpr double AmpouleMinSeconds = 2.0;
    static constexpr float FadeTime = 0.2f;

    static constexpr const char* NoAmpouleText = "アンプルがありません\nショップにいどうしますか?";
    static constexpr const char* NoGrowingText = "アンプルを使用できる\n植物がありません";
    static constexpr const char* ChoiceText = "アンプルを1本消費して\n植物が育つ時間を早めます";
    static constexpr const char* ConfirmText = "{0}に\n「{1}」をつかいます";
    static constexpr const char* InstantNoteText = "※一気に植物を開花させます※";
    static constexpr const char* HoursNoteText = "※開花時間を{0}時間早めます※";
    static constexpr const char* RollbackText =
        "前回から時計が戻っています\nつぎの更新時刻までアンプルや\n水やりは効果が無くなりますので\n使用の際はご注意ください";

    // The flower whose hole is selected.
    engine::Ref<FlowerBase> selectingFlower;
    // The open name label.
    engine::Ref<engine::GameObject> flowerName;
    // Only own creatures have it.
    engine::Ref<engine::Toggle> ampouleToggle;
    // Each flower's hole button image, in the order the holes were made.
    std::vector<std::pair<engine::Ref<FlowerBase>, engine::Ref<engine::Image>>> holesDic;
    // The dim panel: destroying it closes the whole window.
    engine::Ref<engine::GameObject> panel;

    // Builds and shows the window. charaId is the identity copied out of the
    // creature's record; the flowers are its live flower objects, so the
    // window follows their growth.
    void CreateDetail(CharaHashPtr charaHash, const CharaIdentity& charaId,
                      const std::vector<FlowerBase*>& flowers);

    // The creature menu's survey button: a new window for the creature on
    // that object (its key, identity and live flowers); none for an object
    // without a creature record.
    static std::shared_ptr<CharaSurvey> Open(engine::GameObject* chara);

    // The survey's use of a chosen ampoule: consumed only when the flower
    // takes it; the ampoule mode then switches off.
    void UseAmpoule(const ItemOds* ampoule, FlowerBase* flower);
    // The name label of a flower at (x, y) on the UI root.
    void CreateName(FlowerBase* flower, float x, float y);
    // The rename window's confirmation: an empty text or the kind's default
    // name clears the given name (which belongs to the kind id).
    void ApplyName(const std::string& entered);

    // The creature whose window was opened last and not yet forgotten.
    static CharaHashPtr currentChara();
    static void currentChara(CharaHashPtr value);
    static void UnsetCurrentChara();

    // The ampoule choice for a flower; action runs with the confirmed one.
    static void ChoiceAmpoule(FlowerBase* flower, AmpouleAction action);
    // The clock-rollback warning.
    static void ShowRollbackDialog();
    // A countdown text under parent at (x, y); panel closes once the flower
    // blooms. Ticks on the fixed step.
    static engine::Task<void> CheckFlowerTimerAsync(engine::Ref<engine::GameObject> panel,
                                                    engine::Transform* parent, FlowerBase* flower, float x,
                                                    float y);
    // After a jump to the shop or the book: forgets the creature unless the
    // scene the player goes to from there is the garden, which reopens it.
    static engine::Task<void> CheckSceneAsync();
    // Removes the first image below parent that is not parent's own (the
    // help mark on a toggle).
    static void DestroyHelpIcon(engine::GameObject* parent);

    // The rules behind the window, shared with the tests.
    // Remaining seconds shown as hours (at least two digits, days folded
    // in), minutes and seconds with the culture's separator.
    static std::string FormatCountdown(long long seconds, const std::string& separator);
    // The time separator of the chosen language's culture.
    static std::string TimeSeparator();
    // An edit of a name: at most MaxNameLength UTF-16 code units, never
    // ending in half a surrogate pair.
    static std::string ClampName(const std::string& text);
    // The name to store for an entered text: none when it is empty or the
    // kind's default name.
    static std::optional<std::string> NameToStore(const std::string& entered, const std::string& defaultName);
    // x of ampoule button i of count.
    static float AmpouleButtonX(int index, int count);
    // Whether a slot's frame turns upside down: fewer than half of its
    // holes lie above the slot position.
    static bool IsFrameRotated(engine::Vector2 slot, const std::vector<engine::Vector2>& holes);

private:
    CharaHashPtr charaHash_;
    int charaId_ = 0;
    bool isMix_ = false;
    bool isMine_ = false;
    std::vector<engine::Ref<FlowerBase>> flowers_;
    std::vector<engine::Ref<engine::GameObject>> timers_;
    engine::Ref<engine::GameObject> frames_;
    engine::Ref<engine::GameObject> sizeMarks_;
    engine::Ref<engine::Text> nameText_;
    engine::Vector2 selectingPos_;

    void BuildNamePlate(engine::GameObject* window);
    void BuildHoles(engine::GameObject* window, const CharaIdentity& charaId);
    void BuildDisplayToggles(engine::GameObject* window);
    // Shows or hides what display toggle 0 (timers), 1 (frames) or 2 (size
    // marks) stands for.
    void ShowDisplay(int toggle, bool on);
    void OnHoleTap(FlowerBase* flower, engine::Vector2 pos);
    void Rename();

    static engine::Task<void> ForgetOnCloseAsync(engine::Ref<engine::GameObject> panel);
    engine::Task<void> SelectAmpouleAsync(engine::Ref<engine::Toggle> toggle);
    engine::Task<void> CheckSpriteAsync(engine::Ref<engine::Image> image, engine::Ref<FlowerBase> flower);
    engine::Task<void> CheckSelectingHoleAsync();
    engine::Task<void> CheckWindowAsync(engine::Ref<engine::GameObject> label, engine::Ref<FlowerBase> flower);

    static CharaHashPtr currentChara_;
};

}  // namespace LocalApplication
