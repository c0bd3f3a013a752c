#pragma once
// The buy tabs' common part: two shelf strips, the paged list of shop cells
// (two rows of four a page, endless paging) and the page counter below it,
// which follows the list while the tab shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/master/IShopOds.h"
#include "game/menu/shop/ShopContent.h"
#include "game/menu/shop/ShopScene.h"
#include "game/ui/lists/CollectionBuilder.h"

namespace engine {
class Text;
}  // namespace engine

namespace LocalApplication {

class ScrollController;

class ShopScene::BuyListActivator : public ShopScene::ListActivator {
public:
    using Rows = std::vector<const IShopOds*>;
    using Cells = CollectionBuilder<ShopContent, const IShopOds*>;

    static constexpr int CellsPerPage = 4;
    static constexpr float CellSize = 250.0f;

    std::shared_ptr<Cells> cb;
    std::shared_ptr<engine::CancellationTokenSource> cancelSource;
    engine::Ref<ScrollController> sc;
    engine::Ref<engine::Text> pageText;
    int page = 1;
    int maxPage = 0;

    // The sprite of the shelf strips.
    virtual std::string counterImageId() const = 0;

    void Activate() override;
    void Deactivate() override;

    // Builds the shelves, the paged list over rows and the page counter.
    void CreateCounter(engine::GameObject* parent, const Rows& rows);
    // Replaces the list's rows; the counter follows.
    void SetData(const Rows& rows);
    // Keeps the counter current until cancelled.
    engine::Task<void> CheckPageAsync(engine::CancellationToken token);
    // Shows "page/maxPage" in the counter.
    void ShowPageText();

    // Pages for a row count: rows over 4, rounded up.
    static int PageCount(int rows);
    // "1/ 3": both with digit grouping, the page count padded on the left
    // with no-break spaces to two characters.
    static std::string PageText(int page, int maxPage);

    // The shelf geometry for a tab content of width W and height H.
    struct Layout {
        float width = 0.0f;         // w = W - 100
        float spaceX = 0.0f;        // a = (w - 465) / 3
        float spaceY = 0.0f;        // H/2 - 250
        int paddingSide = 0;        // b/2, b = round-half-even(2a - 35)
        int paddingBottom = 0;      // floor(H/2 - 250)
    };
    static Layout LayoutFor(float contentWidth, float contentHeight);

protected:
    void RewindList() override;
    // The list's current page, from 1.
    int CurrentPage() const;
};

}  // namespace LocalApplication
