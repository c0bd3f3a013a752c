#pragma once
// The feed box beside a place where a creature stays (the favourite space,
// a room). It owns the place's row of dishes (kept in the save) and feeds
// the creature there one dish after a random wait, again and again, while a
// dish holds feed that fits a free slot of its back. A flower is eaten with
// the next later flower of the same size. A tap opens a balloon that leads
// to the feed window, whose operations are members here too.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/creatures/IFeedBox.h"
#include "game/data/save/CharaHash.h"
#include "game/ui/lists/CollectionBuilder.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace LocalApplication {

class FeedContent;
class FlowerList;
class FlowerVariationOds;
class IFeedOds;

class FeedBox : public engine::Behaviour, public IFeedBox {
public:
    // The dish chosen for the next meal and its feed.
    using PendingFeed = std::optional<std::pair<int, const IFeedOds*>>;
    // A meal waits some frames or some seconds of game time.
    struct FrameWait {
        int frames;
    };
    struct SecondsWait {
        float seconds;
    };
    using Wait = std::variant<FrameWait, SecondsWait>;
    using FeedList = CollectionBuilder<FeedContent, const IFeedOds*>;

    static constexpr const char* SpritePrefix = "icon_esa_";
    static constexpr const char* EmptySuffix = "_kara";
    static constexpr int FirstMealFrames = 10;
    static constexpr float MinMealSeconds = 5.0f;
    static constexpr float MaxMealSeconds = 120.0f;
    static constexpr const char* FullText =
        "これ以上エサをあげることができません\nエサをあげる場合は\nおていれで植物を抜いてください";
    static constexpr const char* RecoveryText = "ここにいどうさせると回収";
    // Shared by the balloon and the window.
    static constexpr const char* SeedTabSprite = "icon_tane";
    static constexpr const char* FlowerTabSprite = "icon_hana";
    static constexpr const char* BookSprite = "menu_illust";
    static constexpr int PictureBookFlowerTab = 1;

    engine::Ref<engine::SpriteRenderer> renderer;
    // The creature object that eats here; null when none was found.
    engine::Ref<engine::GameObject> chara;
    PendingFeed feed;
    std::optional<engine::CancellationTokenSource> cancelSource;
    engine::Ref<engine::GameObject> feedPanel;
    engine::Ref<engine::GameObject> sortButton;
    std::shared_ptr<FeedList> cb;
    FlowerList* flowerList = nullptr;

    // Hands a meal to the creature object; the install step points it at
    // the creature, tests record it.
    static inline std::function<void(engine::GameObject* chara, const IFeedOds* feed,
                                      const FlowerVariationOds* second)>
        feedChara = [](engine::GameObject*, const IFeedOds*, const FlowerVariationOds*) {};

    std::shared_ptr<Save::CharaHash> charaHash() const;
    engine::CancellationToken cancelToken();
    static std::string spriteName();
    static std::shared_ptr<engine::Sprite> fullSprite();
    static std::shared_ptr<engine::Sprite> emptySprite();
    bool SettingFeed() const override { return feed.has_value(); }
    bool isFlower() const;
    void SetIsFlower(bool flower);

    // The live dish list of this scene's place (a room's in a room scene),
    // without ids that name no seed and no flower.
    static const std::vector<int>& GetFeedIds();
    // -1 in the garden.
    static int PlaceRoom();

    engine::Task<void> CheckCharaAsync();
    void CheckFeed(bool isFirst) override;
    engine::Task<void> WaitingEat(Wait wait);
    void EatFeed();
    const FlowerVariationOds* GetPairFeed(int startIndex, int size);
    std::vector<int> GetValidHoleCounts() const;
    void StopCheck() override;
    void RecoveryFeed(int index, const IFeedOds* feedData, bool consume);
    void RecoveryFeed(int index, const IFeedOds* feedData);
    void RecoveryAllFeed();

    // ---- the balloon and the feed window ----
    void Click();
    engine::Task<void> CheckWindowAsync(engine::Ref<engine::GameObject> window, std::function<void()> action = {});
    void CreateFeedWindow(bool isFlower, bool checkEmpty);
    engine::Task<void> CheckTutorialsAsync();
    std::vector<const IFeedOds*> GetFeedList();
    void ChangeFeedList();
    engine::Task<void> SortFlowerAsync();
    void SetRecoveryArea(bool isrecoveryMode);
    std::vector<std::pair<int, int>> GetPairFeeds() const;
    engine::GameObject* CreatePairStar(const std::shared_ptr<engine::Sprite>& sprite, engine::RectTransform* target,
                                       engine::Transform* parent);
    // Keeps the pair marks over the dish row up to date.
    engine::Task<void> CheckFeedAsync(engine::Ref<engine::RectTransform> parent);
    // When the tray goes (the window closed), re-checks the box.
    engine::Task<void> CheckFeedAsync(engine::Ref<engine::GameObject> target);

    // The three sprites of one pair mark.
    struct PairSprites {
        std::shared_ptr<engine::Sprite> parent, child, cord;
        // Set 0 or 1; null for any other index.
        static const PairSprites* Get(int i);
        static void Reset();
    };

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Ends the meal schedule and, while the scene runs on, gives the row
    // back: a box that goes with its scene keeps its dishes.
    void Leave();
    void BuildWindow(engine::Transform* panel, bool isFlower);
    // Keeps the open window's dish row and cells in step with a removal.
    void RefreshWindowAfterRemoval(int index, const IFeedOds* feedData);

    // Became active and has not given its row back since.
    bool entered_ = false;
    // The room it became active in (-1: the favourite space).
    int enteredRoom_ = -1;
    // The window closed and its re-check has not run yet.
    bool windowCheckPending_ = false;
};

}  // namespace LocalApplication
