#pragma once
// One tab of the picture book: its grid of cells over the tab's entries
// (built on first activation and kept for the scene's life), the page
// label that follows the grid, and the detail pages, one card a page over
// the entries already met, shown at a tapped entry.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/care/book/IllustrationScene.h"
#include "game/care/book/SelectIllustrationContent.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/lists/CollectionBuilder.h"

namespace LocalApplication {

template <class TData, class TContent>
class IllustrationScene::ListActivator : public IllustrationScene::ListActivator<> {
public:
    using Cells = CollectionBuilder<SelectIllustrationContent, const IIllustrationOds*>;
    using Cards = CollectionBuilder<TContent, typename TContent::Key>;

    // Cells a grid page holds down and across.
    static constexpr int columns = 2;
    static constexpr float cellWidth = 256.0f;
    static constexpr float cellSpaceX = 15.0f;
    // The width the two columns and their spacing take, with a little air.
    static constexpr float pageContentWidth = 527.0f;
    static constexpr int pageFontSize = 27;

    int row = 1;
    float listHeight = 0.0f;
    engine::Vector2 detailSize;
    // The tab's entries in book order; an entry not yet met is null.
    std::vector<const TData*> dataList;
    // The card's template.
    std::string contentTemplate;
    // The detail pages' settings, made on first use.
    std::shared_ptr<Cards> cb;
    engine::Ref<LocalizationText> pageText;
    std::shared_ptr<Cells> grid;

    ListActivator(int rows, float height, engine::Vector2 cardSize, std::vector<const TData*> entries,
                  std::string cardTemplate)
        : row(rows), listHeight(height), detailSize(cardSize), dataList(std::move(entries)),
          contentTemplate(std::move(cardTemplate)) {}

    void Activate() override;
    // Hides the grid and shows the detail pages at the entry.
    void OpenCollection(const TData* entry);
    // Keeps the page label current while the grid's scroller lives.
    engine::Task<void> CheckPageAsync();
    // The grid's page on show, from 1.
    static int ShownPage(const Cells& cells);

    // Down spacing of the grid's cells: a whole number, 0 for one row.
    static int CellSpaceY(int rows) { return rows > 1 ? 10 / (rows - 1) : 0; }
    float cellHeight() const { return (listHeight - 10.0f) / static_cast<float>(row); }
    int cellsPerPage() const { return row * columns; }

private:
    void BuildGrid();
};

}  // namespace LocalApplication
