#pragma once
// The window in which the player picks the album photos move to. It lists
// the free album (unless the photos come from it) and every collected kind
// but the one they come from; onRow replaces the rows' tap while it is open.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/photo/album/rows/AlbumSelectContent.h"

namespace LocalApplication {

class AlbumChoiceWindow {
public:
    // Returns the window's panel (tagged "UiPanel"); destroying it closes the
    // window and restores the previous tap action.
    static engine::GameObject* Open(int fromAlbumId, std::function<void(AlbumSelectContent& row)> onRow);
};

}  // namespace LocalApplication
