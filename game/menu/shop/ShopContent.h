#pragma once
// One shelf cell of the shop's buy tabs: a row's icon, its gold and silver
// price plates, the sold-out mark, goods type icons and event dates, and the
// new mark. A graded tool item shows the next grade the player does not own
// yet; a seed out of season shows grey except on Sundays (local day of the
// game clock), when it sells at its doubled price.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/data/master/IShopOds.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace LocalApplication {

class ShopContent : public ContentChanger<const IShopOds*> {
public:
    static constexpr const char* SundayNotice = "この種は毎週日曜日に\n購入可能になります";
    // The icon's size when its sprite is missing.
    static constexpr engine::Vector2 defaultIconSize{100.0f, 100.0f};

    // Parts of the cell template, set by its factory.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> goldPlate;
    engine::Ref<engine::Image> silverPlate;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> silverText;
    engine::Ref<engine::GameObject> soldOut;
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::Text> dateText;
    // The goods type icons, shown from the first as there are icons.
    std::vector<engine::Ref<engine::Image>> typeIcons;
    // Cancels the new-mark wait of the current binding.
    std::shared_ptr<engine::CancellationTokenSource> cancelSource;

    // The cell's button: the Sunday notice or the buy dialog.
    void Click();

    // "-" for a price of 0 or less, else the price with digit grouping.
    static std::string GetPriceString(int price);
    // A seed out of season on a day other than Sunday.
    static bool IsOutSeasonSeed(const IShopOds* row);
    // The row a cell bound to row shows: for a graded tool item the first
    // grade above the count held (the row itself when there is none).
    static const IShopOds* ShownGrade(const IShopOds* row);
    // The next grade after row (a later row of the same item id), or null.
    static const IShopOds* NextGrade(const IShopOds* row);
    // The player holds the row's item at its maximum.
    static bool IsSoldOut(const IShopOds* row);
    // The sprites of a goods row's type icons, in showing order.
    static std::vector<std::string> TypeIconSprites(const IShopOds* row);

    // The purchase callback of the buy dialog.
    void OnBought(int count);

protected:
    void ChangeContent() override;
    void OnDestroy() override;

private:
    void ShowPrices(bool outOfSeason);
    void CheckSoldOut();
    void ShowGoodsParts();
    void CancelNewWait();
    engine::Task<void> WaitNewMark(std::shared_ptr<engine::CancellationTokenSource> source);
};

}  // namespace LocalApplication
