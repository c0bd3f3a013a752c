#include "game/photo/album/scene/AlbumSceneInstall.h"

#include "game/care/book/BookPhotoHooks.h"
#include "game/photo/album/scene/AlbumSceneBuilder.h"
#include "game/photo/album/views/Album.h"
#include "game/photo/album/views/AlbumViewsInstall.h"

namespace AlbumSceneInstall {

void Install() {
    using namespace LocalApplication;
    AlbumSceneBuilder::Register();
    // The views' photo cells, which the scene's albums show.
    AlbumViewsInstall::Register();
    // The book makes the kind's album view before it loads "Album", which
    // then opens just that view.
    BookPhotoHooks::makeCharaAlbum = [](int charaId) { CharaAlbum::Make(charaId); };
    BookPhotoHooks::isAlbumCurrent = [] { return Album::CurrentAlbum() != nullptr; };
}

}  // namespace AlbumSceneInstall
