/*
 * Assembles the album picker from the shared row window: it opens the window, swaps in the
 * caller's tap action and then lists the albums. Destroying the returned panel undoes the swap.
 */
#include "game/photo/album/rows/AlbumChoiceWindow.h"

#include <utility>

#include "game/photo/album/rows/AlbumRowWindow.h"

namespace LocalApplication {

namespace {

constexpr const char* kWindowSprite = "window_white";
constexpr float kWindowWidth = 600.0f;

}  // namespace

engine::GameObject* AlbumChoiceWindow::Open(int fromAlbumId, std::function<void(AlbumSelectContent& row)> onRow) {
    const engine::Vector2 size{kWindowWidth, AlbumRowWindow::SafeAreaHeight() - 300.0f};
    engine::RectTransform* window = AlbumRowWindow::Open(kWindowSprite, size);
    if (!window) return nullptr;
    AlbumRowWindow::ReplaceClickAction(window, std::move(onRow), false);
    // At the fallback height of 1334 the window is 600 x 1034, its list 500 x 984 and a row 480
    // wide.
    AlbumRowWindow::ShowRows(window, CharaChoices(fromAlbumId, false), size - engine::Vector2(100.0f, 50.0f),
                             {-20.0f, 0.0f}, size.x - 120.0f, 20.0f);
    return AlbumRowWindow::PanelOf(window);
}

}  // namespace LocalApplication
