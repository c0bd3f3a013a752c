#pragma once
// One cell of the layout screens' background and parts lists, bound to a
// scenery row. It shows whether the row is the chosen one, locked (before
// the garden's expansion), still to be bought or new; a tap applies an owned
// row to the scene, offers an unowned one for sale, or, before the
// expansion, offers the expansion itself on the default background's cell.
//
// The statics belong to the list on show: the layout screen sets them when
// it switches tabs.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/data/master/IBackgroundOds.h"
#include "game/data/master/SpriteName.h"
#include "game/garden/stage/IBackgroundList.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Sprite;
}

namespace LocalApplication {

class BackgroundContentHelper;
class GardenPartsOds;
class IBackground;

class BackgroundContent : public ContentChanger<const IBackgroundOds*> {
public:
    static constexpr const char* kExpandQuestionText = "金の花びら{0}枚で\n庭を拡張しますか?";
    static constexpr const char* kExpandFirstText = "背景を変更するには、\n【庭の拡張】を行ってください";
    static constexpr const char* kEventGoodsVisitedText =
        "お庭に食べ物グッズがあります\n食べ物グッズに\nぽめりん達が来ている間は\nお庭の変更はできません";
    static constexpr const char* kEventGoodsText =
        "お庭に食べ物グッズがあります\n食べ物グッズをかたづけてから\nお庭を変更してください";
    static constexpr const char* kBoughtText = "購入しました";
    static constexpr const char* kGoldShortText = "金の花びらが足りません";
    static constexpr const char* kSilverShortText = "銀の花びらが足りません";
    static constexpr float kFadeSeconds = 0.5f;
    // The wall family used while a room's wall slot holds no choice.
    static constexpr int kDefaultWall = 1000;

    engine::Ref<BackgroundContentHelper> helper;
    // Stops the new-mark wait; present only while one runs.
    std::shared_ptr<engine::CancellationTokenSource> cancelSource;

    // Apply a choice behind a fade.
    static inline bool doFade = false;
    // When set, decides whether a row is the chosen one from the stored id.
    static inline BackgroundComparer comparer;
    // When set, gives a row's icon in place of its own.
    static inline std::function<std::optional<SpriteName>(const IBackgroundOds&)> iconFunc;

    std::optional<SpriteName> itemIcon() const;
    // The sprite itemIcon names; null when there is none.
    std::shared_ptr<engine::Sprite> itemIconSprite() const;

    bool IsSelecting() const;
    void Select();
    void Buy();
    engine::Task<void> ChangeAsync(IBackground* background);
    void Change(IBackground* background);
    engine::Task<void> ExpandGardenAsync();
    // Yes on the expansion offer: pays the default background's gold price,
    // sets the expansion flag and lays the garden out anew.
    void BuyExpansion();
    engine::Task<void> CheckNew();
    void CancelTask();
    // The family of the current room's wall.
    static int GetRoomWallKind();
    // "-" for 0 or less, else grouped thousands.
    static std::string GetPriceString(int price);
    // What buying a garden part set gives: the other rows of its family,
    // slot and group that are neither default rows nor sets.
    static std::vector<const GardenPartsOds*> SetMembers(const GardenPartsOds& set);

protected:
    void InitContent() override;
    void ChangeContent() override;
    void OnDestroy() override;

private:
    // A background change waits while event goods stand in the garden;
    // true when it was refused (and the player told why).
    bool RefuseForEventGoods();
    // The cell overlaps its list's viewport.
    bool IsVisible() const;
    static void Restyle(IBackground* background, int rowId);
};

}  // namespace LocalApplication
